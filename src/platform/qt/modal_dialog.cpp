/*
 * Chooses the widget that owns a modal dialog and runs that dialog inside a ModalLoopScope, so the
 * program's queued messages keep being dispatched while it is open.
 */
#include "platform/qt/modal_dialog.h"

#include <QDialog>

#include "platform/qt/message_queue.h"
#include "platform/qt/platform_window.h"
#include "platform/qt/window_surfaces.h"

QWidget* ModalOwnerFor(HWND window) {
    PlatformWindow* record = LiveWindow(window);
    if (record == nullptr || record->Iconic || !record->Visible) {
        return nullptr;
    }
    return &record->Surfaces->Restored();
}

int RunModalDialog(QDialog& dialog) {
    const ModalLoopScope modal;
    return dialog.exec();
}
