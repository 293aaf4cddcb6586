// Implements DialogBox and EndDialog of dialog.h: builds the dialog's widget and controls
// from the template, runs the procedure's initialisation, shows the dialog and runs its modal
// loop until EndDialog.
#include <QAbstractButton>
#include <QComboBox>
#include <QEventLoop>
#include <QWidget>
#include <algorithm>

#include "drawing/page_fonts.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/dialog_records.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/platform_window.h"

namespace {

// The top-left corner a dialog's place counts from, screen pixels: the owner's client area
// (its picture while minimized), or the screen's corner without an owner.
QPoint OriginOf(HWND owner) {
    const PlatformWindow* window = LiveWindow(owner);
    if (window == nullptr) {
        return {};
    }
    return window->Iconic ? window->IconPosition : window->RestoredClient.topLeft();
}

// The smallest font a dialog is shrunk to, pixels.
constexpr int kSmallestDialogFontPixels = 8;

// The system font, made smaller while the dialog would not fit on the screen with its title
// bar (a small screen, or one scaled to 200 %), so that every control stays within reach.
QFont FittingDialogFont(const DialogTemplate& dialogTemplate) {
    QFont font = PageFont(PageLineFont::System);
    const QRect desk = AvailableScreenArea();
    const QSize room(desk.width(), desk.height() - kTitleBarRoom);
    while (font.pixelSize() > kSmallestDialogFontPixels) {
        const QSize needed = PixelBox(dialogTemplate.X, dialogTemplate.Y, dialogTemplate.Width,
                                      dialogTemplate.Height, BaseUnitsOf(font))
                                 .size();
        if (needed.width() <= room.width() && needed.height() <= room.height()) {
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Moves client back onto the screen where it sticks out, leaving room for the title bar.
QRect OnScreen(QRect client) {
    const QRect desk = AvailableScreenArea().adjusted(0, kTitleBarRoom, 0, 0);
    client.moveRight(std::min(client.right(), desk.right()));
    client.moveBottom(std::min(client.bottom(), desk.bottom()));
    client.moveLeft(std::max(client.left(), desk.left()));
    client.moveTop(std::max(client.top(), desk.top()));
    return client;
}

// A click on a radio button sets it and clears the others of its group.
void SetRadioOfGroup(OpenDialog& dialog, const DialogItem& clicked) {
    for (const auto& item : dialog.Items) {
        if (item->Group == clicked.Group && item->Template->Kind == ControlKind::RadioButton) {
            static_cast<QAbstractButton*>(item->Widget)->setChecked(item.get() == &clicked);
        }
    }
}

// Clicks on buttons, check boxes and radio buttons, and the user's choice of a list entry,
// reach the procedure as WM_COMMAND.
void ReportClicks(OpenDialog& dialog, DialogItem& item) {
    if (auto* list = qobject_cast<QComboBox*>(item.Widget)) {
        QObject::connect(list, &QComboBox::activated, [&dialog, &item] {
            SendDialogCommand(dialog, ItemId(item), CBN_SELCHANGE, HandleOf(item));
        });
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(item.Widget);
    if (button == nullptr) {
        return;
    }
    QObject::connect(button, &QAbstractButton::clicked, [&dialog, &item] {
        if (item.Template->Kind == ControlKind::RadioButton) {
            SetRadioOfGroup(dialog, item);
        }
        SendDialogCommand(dialog, ItemId(item), BN_CLICKED, HandleOf(item));
    });
}

void BuildDialog(OpenDialog& dialog, const DialogTemplate& dialogTemplate, HWND owner) {
    dialog.Widget = std::make_unique<DialogWidget>(dialog);
    DialogWidget& widget = *dialog.Widget;
    widget.setFont(FittingDialogFont(dialogTemplate));
    widget.setWindowTitle(AnsiToUnicode(dialogTemplate.Caption));
    dialog.Units = BaseUnitsOf(widget.font());
    int group = 0;
    for (const DialogControl& control : dialogTemplate.Controls) {
        group += (control.Style & WS_GROUP) != 0 ? 1 : 0;
        auto item = std::make_unique<DialogItem>(
            DialogItem{&control, CreateControlWidget(control, widget, dialog.Units), group});
        ReportClicks(dialog, *item);
        dialog.Items.push_back(std::move(item));
    }
    // A control lies above the controls after it in the template.
    for (auto item = dialog.Items.rbegin(); item != dialog.Items.rend(); ++item) {
        (*item)->Widget->raise();
    }
    const QRect client = PixelBox(dialogTemplate.X, dialogTemplate.Y, dialogTemplate.Width,
                                  dialogTemplate.Height, dialog.Units);
    widget.setFixedSize(client.size());
    widget.setGeometry(OnScreen(client.translated(OriginOf(owner))));
}

DialogItem* FirstTabStop(OpenDialog& dialog) {
    for (const auto& item : dialog.Items) {
        if ((item->Template->Style & WS_TABSTOP) != 0 &&
            item->Widget->focusPolicy() != Qt::NoFocus) {
            return item.get();
        }
    }
    return nullptr;
}

// Runs the modal loop, or the test's script in its place, until the dialog has ended.
void RunDialog(OpenDialog& dialog) {
    dialog.Widget->show();
    dialog.Widget->activateWindow();
    if (const DialogScript script = TakeDialogScript()) {
        script(HandleOf(dialog));
        if (!dialog.Ended) {
            EndDialog(HandleOf(dialog), -1);
        }
        return;
    }
    const ModalLoopScope modal;
    QEventLoop loop;
    dialog.Loop = &loop;
    loop.exec();
    dialog.Loop = nullptr;
}

} // namespace

int DialogBox(HINSTANCE /*instance*/, const char* templateName, HWND owner, DLGPROC procedure) {
    const DialogTemplate* dialogTemplate = TemplateForDialog(templateName);
    if (dialogTemplate == nullptr || procedure == nullptr) {
        return -1;
    }
    OpenDialog dialog;
    dialog.Procedure = procedure;
    BuildDialog(dialog, *dialogTemplate, owner);
    const OpenDialogRegistration registration(dialog);
    DialogItem* first = FirstTabStop(dialog);
    const HWND focus = first != nullptr ? HandleOf(*first) : nullptr;
    if (procedure(HandleOf(dialog), WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), 0) != 0 &&
        first != nullptr) {
        first->Widget->setFocus(Qt::OtherFocusReason);
    }
    if (!dialog.Ended) {
        RunDialog(dialog);
    }
    return dialog.Result;
}

bool EndDialog(HWND dialog, int result) {
    OpenDialog* open = FindOpenDialog(dialog);
    if (open == nullptr) {
        return false;
    }
    open->Ended = true;
    open->Result = result;
    open->Widget->Finish();
    return true;
}
