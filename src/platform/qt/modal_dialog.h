// Running a modal Qt dialog over one of the program's windows while the program's own
// messages go on: the timers keep ticking behind it. Qt-side only.
#pragma once

#include "platform/handles.h"

class QDialog;
class QWidget;

// The widget that carries a dialog or box owned by window: its restored window while it is
// shown; null (the dialog stands on its own) for a minimized or hidden window, or none.
QWidget* ModalOwnerFor(HWND window);

// Runs the dialog modally until it is closed, dispatching the program's messages meanwhile,
// and returns what its exec returns (QDialog::Accepted or Rejected; a message box's button).
// The dialog also ends, rejected, when the application quits.
int RunModalDialog(QDialog& dialog);
