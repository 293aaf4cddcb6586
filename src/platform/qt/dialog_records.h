// The records behind dialog and control handles: every open dialog with its procedure, its
// widget and its controls in template order, found again from a handle. Qt-side only.
//
// A dialog's handle is the address of its OpenDialog record, a control's the address of its
// DialogItem record; a handle is only ever looked up among the open dialogs, never followed
// blindly, so a stale or foreign handle finds nothing.
#pragma once

#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_testing.h"
#include "platform/qt/dialog_units.h"

class QEventLoop;
class QWidget;
class DialogWidget;
struct DialogControl;
struct DialogTemplate;

// One control of an open dialog.
struct DialogItem {
    const DialogControl* Template;
    QWidget* Widget; // a child of the dialog's widget
    int Group;       // controls from one WS_GROUP control to the next share a number
};

// One open dialog, from DialogBox until it returns.
struct OpenDialog {
    DLGPROC Procedure = nullptr;
    DialogBaseUnits Units{};
    std::unique_ptr<DialogWidget> Widget;
    std::vector<std::unique_ptr<DialogItem>> Items; // template order
    bool Ended = false;                             // EndDialog was called
    int Result = 0;                                 // what DialogBox returns
    QEventLoop* Loop = nullptr;                     // the modal loop while it runs
};

HWND HandleOf(const OpenDialog& dialog);
HWND HandleOf(const DialogItem& item);

// Keeps a dialog among the open ones for the registration's lifetime.
class OpenDialogRegistration {
  public:
    explicit OpenDialogRegistration(OpenDialog& dialog);
    ~OpenDialogRegistration();
    OpenDialogRegistration(const OpenDialogRegistration&) = delete;
    OpenDialogRegistration& operator=(const OpenDialogRegistration&) = delete;

  private:
    OpenDialog& dialog_;
};

// The open dialog of a handle; null for any other handle.
OpenDialog* FindOpenDialog(HWND dialog);
// The control id of an open dialog; null when there is none.
DialogItem* FindDialogItem(HWND dialog, int id);
// The control of a handle, among all open dialogs; null for any other handle.
DialogItem* FindItemByHandle(HWND control);
// The control whose widget is widget (or holds it, as a list holds its parts); null when
// none does.
DialogItem* FindItemOfWidget(OpenDialog& dialog, const QWidget* widget);

// The id of a control.
int ItemId(const DialogItem& item);

// Sends WM_COMMAND (id, notification) from control (null for none) to the procedure.
void SendDialogCommand(OpenDialog& dialog, int id, unsigned notification, HWND control);

// The oldest test script waiting for a dialog, taken out of the queue; empty when none.
DialogScript TakeDialogScript();

// The template DialogBox runs for name: a test's template of that name, else the program's.
const DialogTemplate* TemplateForDialog(const char* name);
