// Message timers with their Windows meaning: a timer posts WM_TIMER to its window every
// interval; while one WM_TIMER of a timer waits in the queue, the timer posts no other.
#pragma once

#include "platform/handles.h"

// Called instead of the window procedure for the ticks of a timer that has one: window,
// WM_TIMER, timer id, milliseconds since the program started.
using TIMERPROC = void (*)(HWND window, unsigned message, unsigned timerId, unsigned long time);

// Starts (or restarts with the new interval) timer timerId of the window, ticking every
// milliseconds. Returns a nonzero value on success, 0 when no timer can be had (a dead
// window).
unsigned SetTimer(HWND window, unsigned timerId, unsigned milliseconds, TIMERPROC callback);

// Stops the timer and removes its tick waiting in the queue. Returns false when the window
// has no such timer.
bool KillTimer(HWND window, unsigned timerId);
