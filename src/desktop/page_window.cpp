#include "desktop/page_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "desktop/pictures.h"

PageWindow::PageWindow(const AppletRecords& records, QMenu* menu)
    : QWidget(nullptr, Qt::Window), records_(records), menu_(menu) {
    // Painted whole on every paint: nothing of an earlier size is kept.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents, false);
    setCursor(Qt::UpArrowCursor);
}

void PageWindow::FitToLines() {
    const QSize needed = PageSize(records_);
    setMinimumSize(needed);
    if (isMaximized() || isFullScreen()) {
        return;
    }
    const QRect place = geometry();
    if (place.width() >= needed.width() && place.height() >= needed.height()) {
        return;
    }
    // Grown about its centre, so that a page opened in the middle of the screen stays there.
    const QSize grown = place.size().expandedTo(needed);
    setGeometry(QRect(place.topLeft() - QPoint((grown.width() - place.width()) / 2,
                                               (grown.height() - place.height()) / 2),
                      grown));
}

void PageWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintPage(painter, size(), records_);
}

void PageWindow::closeEvent(QCloseEvent* event) {
    // The page's close button takes it back to the icon; quitting is the menu's Close.
    event->ignore();
    emit IconRequested();
}

void PageWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (windowState() & Qt::WindowMinimized) {
            // After the desktop has finished with this event.
            QTimer::singleShot(0, this, &PageWindow::IconRequested);
        } else if ((change->oldState() & Qt::WindowMaximized) &&
                   windowState() == Qt::WindowNoState) {
            QTimer::singleShot(0, this, [this] { resize(PageSize(records_)); });
        }
    }
    QWidget::changeEvent(event);
}

void PageWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

void PageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        menu_->popup(mapToGlobal(QPoint(0, 0)));
        return;
    }
    QWidget::keyPressEvent(event);
}

void PageWindow::moveEvent(QMoveEvent* /*event*/) {
    emit PlaceChanged();
}

void PageWindow::resizeEvent(QResizeEvent* /*event*/) {
    emit PlaceChanged();
}
