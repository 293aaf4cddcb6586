// The program's message queue with its Windows meaning. Messages posted to windows wait in
// one queue in the order they were posted; GetMessage takes them out, waiting in the
// desktop's event loop while the queue is empty. When nothing else waits, GetMessage
// delivers the quit message, then WM_PAINT for a window with an invalid part, then the
// timer messages.
#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "platform/window.h"

// One message: its window, number and parameters, and when it was posted (milliseconds
// since the program started).
struct MSG {
    HWND hwnd;
    unsigned message;
    WPARAM wParam;
    LPARAM lParam;
    std::uint32_t time;
};

// Takes the next message for window (any window when null) whose number lies in
// firstMessage to lastMessage (any when both are 0), waiting until there is one. Returns
// false when it is WM_QUIT (the exit code is in msg->wParam), true otherwise.
bool GetMessage(MSG* msg, HWND window, unsigned firstMessage, unsigned lastMessage);

// Keyboard messages do not pass through the queue here, so there is nothing to translate;
// returns false.
bool TranslateMessage(const MSG* msg);

// Hands the message to its window's procedure and returns the procedure's result; a timer
// message with a callback goes to the callback instead. A message whose window is gone is
// dropped (result 0).
LRESULT DispatchMessage(const MSG* msg);

// Queues a message for the window and returns at once; false for a dead window.
bool PostMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// Calls the window's procedure with the message at once and returns its result; 0 for a
// dead window.
LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// Asks the message loop to end: once the messages posted before have been taken, GetMessage
// returns false with exitCode in wParam.
void PostQuitMessage(int exitCode);
