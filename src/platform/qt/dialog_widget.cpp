// Implements dialog_widget.h.
#include "platform/qt/dialog_widget.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/message_box.h"
#include "platform/qt/dialog_records.h"

namespace {

// The sculpted grey of the dialog class's background.
const QColor kDialogGrey(192, 192, 192);

} // namespace

DialogWidget::DialogWidget(OpenDialog& dialog)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      dialog_(dialog) {
    setWindowModality(Qt::ApplicationModal);
    // One fixed palette for every role, text included: the grey of the dialog class with
    // black text on white fields, whatever colours the desktop's theme uses.
    setPalette(QPalette(kDialogGrey, kDialogGrey));
    setAutoFillBackground(true);
}

void DialogWidget::Finish() {
    hide();
    if (dialog_.Loop != nullptr) {
        dialog_.Loop->quit();
    }
}

void DialogWidget::reject() {}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        SendDialogCommand(dialog_, IDCANCEL, BN_CLICKED, nullptr);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused != nullptr && focused->isEnabled()) {
            focused->click();
            return;
        }
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled()) {
                button->click();
                return;
            }
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    SendDialogCommand(dialog_, IDCANCEL, BN_CLICKED, nullptr);
}
