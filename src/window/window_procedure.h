// The main window's procedure: what the applet does with each message its window receives.
#pragma once

#include "platform/window.h"
#include "window/application.h"

// The window procedure of the class "Tidewell": hands the message to
// HandleMainWindowMessage with the served application (served_application.h), or to the
// default window procedure while none is bound.
LRESULT MainWindowProcedure(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// WM_CREATE edits the system menu; WM_PAINT paints; WM_TIMER ticks; WM_MOVE and WM_ACTIVATE
// have the whole page drawn again; WM_SIZE restarts the timer with the interval of the new
// state (and freshens the Sun and Moon texts when restored); WM_TIMECHANGE takes up the new
// clock and recomputes the day; WM_SYSCOMMAND opens the option dialogs and the help index;
// WM_DESTROY and WM_ENDSESSION (whatever its flag) end the program. Everything else goes to
// the default window procedure.
LRESULT HandleMainWindowMessage(Application& app, HWND window, unsigned message, WPARAM wParam,
                                LPARAM lParam);
