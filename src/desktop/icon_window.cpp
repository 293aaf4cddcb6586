/*
 * A frameless tool window paints the Moon picture and, beneath it, a translucent box holding the
 * title. layout_ keeps both rectangles in screen pixels, and the window's geometry is always their
 * union. Lay is the one path that moves anything: SetTitle, PlaceAt and a drag all go through it,
 * and it recomputes the layout, the geometry, the mask and the painting in that order. Press, move
 * and release together make a drag that starts only past the desktop's drag distance and reports
 * the new place once, on release.
 */
#include "desktop/icon_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTransform>
#include <algorithm>

#include "desktop/pictures.h"
#include "platform/qt/picture_icon.h"

namespace {

// The title beneath the picture: white on a dark translucent box, wrapped at word breaks to
// at most this width, so it reads on any desktop background.
constexpr int kTitleMaxWidth = 128;  // pixels
// Only a bound for boundingRect; the real height comes from the wrapped text.
constexpr int kTitleMaxHeight = 512; // pixels, a bound for the layout only
constexpr int kTitlePadding = 2;     // pixels between the box's edge and the text
constexpr qreal kTitleCornerRadius = 3.0;
constexpr int kTitleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
// An alpha of 160 out of 255 lets the desktop show faintly through the box.
const QColor kTitleBoxColor(0, 0, 0, 160);
const QColor kTitleTextColor(255, 255, 255);

QRect ScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, for instance while screens are being changed, layout uses a 640 x
    // 480 area at the origin.
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The painted (not fully transparent) pixels of picture, in its logical pixels.
QRegion PaintedPixels(const QImage& picture) {
    QRegion painted;
    // Each row's runs of non-transparent pixels become one rectangle of height 1; a row with
    // alphas 0, 0, 255, 255, 0 adds QRect(2, y, 2, 1). Rows are read as QRgb, so the picture must
    // be in a 32-bit format.
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int x = 0;
        while (x < picture.width()) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width() && qAlpha(row[x]) != 0) {
                ++x;
            }
            painted += QRect(start, y, x - start, 1);
        }
    }
    const qreal scale = picture.devicePixelRatio();
    // At a pixel ratio of 2, a 72-pixel-wide picture covers 36 logical pixels, so the region is
    // scaled by one half to match window pixels.
    return QTransform::fromScale(1 / scale, 1 / scale).map(painted);
}

} // namespace

IconWindow::IconWindow(QMenu* menu)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      menu_(menu) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::UpArrowCursor);
    // Until the first Lay the picture stands at the origin with no title box.
    layout_.Picture = QRect(0, 0, IconSide, IconSide);
}

void IconWindow::SetPicture(const QImage& picture) {
    picture_ = picture;
    setWindowIcon(PictureIcon(picture));
    UpdateShape();
    update();
}

void IconWindow::SetTitle(const QString& title) {
    // An unchanged title skips the new layout, which runs on every tick that sets it.
    if (title == title_) {
        return;
    }
    title_ = title;
    setWindowTitle(title);
    setToolTip(title);
    // The new layout uses the picture's present place, so a title that grows or shrinks moves only
    // the box.
    Lay(PicturePosition());
}

void IconWindow::PlaceAt(QPoint wanted) {
    Lay(wanted);
}

QSize IconWindow::TitleBoxSize() const {
    if (title_.isEmpty()) {
        return QSize();
    }
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, kTitleMaxWidth, kTitleMaxHeight),
                                                  kTitleFlags, title_);
    // The box is never narrower than the picture; a title measuring 100 x 28 pixels gives a box of
    // 104 x 32 when that exceeds IconSide.
    return QSize(std::max(IconSide, text.width() + 2 * kTitlePadding),
                 text.height() + 2 * kTitlePadding);
}

// The picture's place is the one thing kept: the window's own corner follows from it and
// from the title's box, which may reach further left than the picture.
void IconWindow::Lay(QPoint wanted) {
    layout_ = LayOutIcon(wanted, TitleBoxSize(), ScreenArea());
    // The geometry must be set before UpdateShape, because the shape is measured from Area's
    // top-left corner.
    setGeometry(Area());
    UpdateShape();
    update();
}

void IconWindow::UpdateShape() {
    const QPoint origin = Area().topLeft();
    // The painted pixels are moved from the picture's own corner to its offset inside the window.
    QRegion shape = PaintedPixels(picture_).translated(layout_.Picture.topLeft() - origin);
    if (!layout_.TitleBox.isNull()) {
        shape += layout_.TitleBox.translated(-origin);
    }
    // Skipped when equal, so a tick that redraws the picture with the same painted pixels does not
    // set the mask again.
    if (shape == shape_) {
        return;
    }
    shape_ = shape;
    // With no painted pixel and no title, the window is left without a mask.
    if (shape.isEmpty()) {
        clearMask();
    } else {
        setMask(shape);
    }
}

void IconWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Source mode wipes the translucent backing to fully transparent, and SourceOver then blends
    // the picture and the box onto it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPoint origin = Area().topLeft();
    painter.drawImage(layout_.Picture.topLeft() - origin, picture_);
    if (layout_.TitleBox.isNull()) {
        return;
    }
    const QRect box = layout_.TitleBox.translated(-origin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTitleBoxColor);
    painter.drawRoundedRect(box, kTitleCornerRadius, kTitleCornerRadius);
    painter.setPen(kTitleTextColor);
    // The text is inset by the same padding TitleBoxSize added, so it wraps at the same width it
    // was measured at.
    painter.drawText(box.adjusted(kTitlePadding, kTitlePadding, -kTitlePadding, -kTitlePadding),
                     kTitleFlags, title_);
}

void IconWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        dragging_ = false;
        // Kept in screen pixels, because the window itself moves under the cursor while dragging.
        pressPosition_ = event->globalPosition().toPoint();
        pressPicturePosition_ = PicturePosition();
    }
}

void IconWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    const QPoint travelled = event->globalPosition().toPoint() - pressPosition_;
    // The Manhattan distance is used; e.g. moving 3 right and 2 down counts as 5.
    if (!dragging_ && travelled.manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    dragging_ = true;
    // With the press at (500, 300) and the picture then at (480, 280), the cursor at (520, 310)
    // moves the picture to (500, 290), or as near as the layout allows.
    Lay(pressPicturePosition_ + travelled);
}

void IconWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    // Moved is emitted once per drag, at release; a plain click emits nothing.
    if (dragging_) {
        dragging_ = false;
        emit Moved(PicturePosition());
    }
}

void IconWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit PageRequested();
    }
}

void IconWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu opens at the cursor's place on the screen.
    menu_->popup(event->globalPos());
}

void IconWindow::keyPressEvent(QKeyEvent* event) {
    // Only Alt with no other modifier opens the menu; every other key goes to QWidget.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        menu_->popup(mapToGlobal(QPoint(0, 0)));
        return;
    }
    QWidget::keyPressEvent(event);
}
