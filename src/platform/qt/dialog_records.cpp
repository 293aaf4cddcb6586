// Implements dialog_records.h.
#include "platform/qt/dialog_records.h"

#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "platform/dialog_template.h"

namespace {

// The open dialogs, the oldest first (a dialog can open another).
std::vector<OpenDialog*>& OpenDialogs() {
    static std::vector<OpenDialog*> dialogs;
    return dialogs;
}

} // namespace

// The handle is the record's own address, so it stays the same for as long as the record lives and
// two open records never share one.
HWND HandleOf(const OpenDialog& dialog) {
    return reinterpret_cast<HWND>(const_cast<OpenDialog*>(&dialog));
}

HWND HandleOf(const DialogItem& item) {
    return reinterpret_cast<HWND>(const_cast<DialogItem*>(&item));
}

OpenDialogRegistration::OpenDialogRegistration(OpenDialog& dialog) : dialog_(dialog) {
    // Appending keeps the list oldest first, so a dialog opened from another comes after it.
    OpenDialogs().push_back(&dialog_);
}

OpenDialogRegistration::~OpenDialogRegistration() {
    // std::erase removes every entry holding this address, leaving the other dialogs in order.
    std::erase(OpenDialogs(), &dialog_);
}

OpenDialog* FindOpenDialog(HWND dialog) {
    for (OpenDialog* open : OpenDialogs()) {
        // Handles are compared, not dereferenced, so an unknown handle is never read.
        if (HandleOf(*open) == dialog) {
            return open;
        }
    }
    return nullptr;
}

DialogItem* FindDialogItem(HWND dialog, int id) {
    OpenDialog* open = FindOpenDialog(dialog);
    if (open == nullptr) {
        return nullptr;
    }
    for (const auto& item : open->Items) {
        // With duplicate ids the first control in template order wins.
        if (item->Template->Id == id) {
            return item.get();
        }
    }
    return nullptr;
}

DialogItem* FindItemByHandle(HWND control) {
    for (OpenDialog* open : OpenDialogs()) {
        for (const auto& item : open->Items) {
            // Every open dialog is searched, oldest first, since a control handle does not say
            // which dialog it belongs to.
            if (HandleOf(*item) == control) {
                return item.get();
            }
        }
    }
    return nullptr;
}

DialogItem* FindItemOfWidget(OpenDialog& dialog, const QWidget* widget) {
    for (const auto& item : dialog.Items) {
        // isAncestorOf maps focus on an inner part, such as a combo box's line edit, to its
        // control; a null widget matches nothing.
        if (widget != nullptr && (item->Widget == widget || item->Widget->isAncestorOf(widget))) {
            return item.get();
        }
    }
    return nullptr;
}

int ItemId(const DialogItem& item) {
    return item.Template->Id;
}

void SendDialogCommand(OpenDialog& dialog, int id, unsigned notification, HWND control) {
    // The low word is the id cut to 16 bits and the high word the notification: id 2 with
    // notification 0 gives 0x00000002.
    const auto command = static_cast<WPARAM>(static_cast<std::uint16_t>(id)) |
                         static_cast<WPARAM>(notification) << 16;
    dialog.Procedure(HandleOf(dialog), WM_COMMAND, command, reinterpret_cast<LPARAM>(control));
}
