// The message queue's inner side, for the rest of the Qt layer. Qt-side only.
#pragma once

#include "platform/message_loop.h"

// While a modal loop of the desktop runs (a message box, a dialog), messages posted to the
// program's windows are dispatched from inside that loop, as Windows' own modal loops do,
// so timers keep ticking behind a dialog. Create one of these around each modal loop.
class ModalLoopScope {
  public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

// Whether a modal loop of the desktop (a message box, a dialog) runs now.
bool ModalLoopRunning();

// Something became available to GetMessage (a posted message, a quit request, a part to
// paint): wakes the waiting loop.
void WakeMessageLoop();

// Removes every queued message of the window (when it is destroyed).
void ForgetMessagesOf(HWND window);

// Whether a WM_TIMER of the window's timer waits in the queue, and removing it.
bool TimerMessageQueued(HWND window, unsigned timerId);
void ForgetTimerMessage(HWND window, unsigned timerId);

// Posts message to every live window.
void PostToAllWindows(unsigned message, WPARAM wParam, LPARAM lParam);

// Milliseconds since the layer started, for MSG::time and timer callbacks.
unsigned long MessageClock();

// The message GetMessage would take next, taken out of the queue; false when there is
// none. WM_QUIT is only reported (and stays) unless takeQuit is set.
bool TakeNextMessage(MSG& msg, HWND window, unsigned firstMessage, unsigned lastMessage,
                     bool takeQuit);

// Waits in the desktop's event loop until something is posted or timeoutMilliseconds
// passed (a negative timeout waits without limit).
void WaitForMessage(int timeoutMilliseconds);

// Forgets every queued message and the quit request.
void ClearMessageQueue();
