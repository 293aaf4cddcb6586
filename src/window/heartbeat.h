// The heartbeat that keeps the icon and the information page current: one message timer,
// every 60 seconds while the main window is minimized and every second while it is restored,
// and the step run on each of its ticks.
#pragma once

#include <cstdint>

#include "window/application.h"

// The tick interval in seconds while minimized and while restored.
inline constexpr int16_t MinimizedTickSeconds = 60;
inline constexpr int16_t RestoredTickSeconds = 1;

// The id of the one timer, on the main window.
inline constexpr unsigned TickTimerId = 0;

// Sets TickSeconds to 60 while the main window is minimized, else to 1.
void RefreshTickInterval(WindowState& window);

// Starts (or restarts) the main window's timer with an interval of TickSeconds. Returns
// false when no timer could be had.
bool StartTickTimer(const WindowState& window);

// When RepaintPending is set: clears it, invalidates the main window's whole client area
// (erasing requested) and paints it at once.
void RepaintIfPending(WindowState& window);

// Clears PageDrawn and LayerDrawn, so that the next paint draws the background, the page,
// the clock face and the Moon again.
void ForgetDrawnPage(WindowState& window);

// One tick (local wall-clock time): the Moon now; a fresh clock read; the zone, summer time
// and date names; within the first five minutes after local midnight the whole day again; the
// icon title; the clock hands; the day segment; the repaint; and while restored, at second
// 59 of each minute, the Sun now and the Moon's age, with the whole page drawn again at the
// next paint; last, the sky events due now are announced on the desktop.
void ClockTick(Application& app);

// After settings changed: the clock read again, the zone and summer time, the whole day and
// the texts of the moment recomputed, and one tick that repaints the whole page or icon and
// sets the icon title at once.
void RefreshEverything(Application& app);
