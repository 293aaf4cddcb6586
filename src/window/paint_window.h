// Painting of the main window. Minimized, its 36 x 36 client area is the icon, drawn afresh
// on every paint over a transparent picture. Restored, the client area is the information
// page with the icon's picture in its top-left corner; the page and the corner picture are
// then redrawn only when their flags in WindowState were cleared, and the date-and-time line
// on every paint.
#pragma once

#include "astro/daily_ephemeris.h"
#include "platform/handles.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"
#include "window/window_state.h"

// Answers WM_PAINT of the main window: paints its picture from the clock (DayFraction and
// the hand points), the day's Sun times and the Moon's OrbitPosition, the Moon state and the
// page texts, and sets state.PageDrawn and state.LayerDrawn for what it drew. With
// southernView the Moon is drawn as seen from the southern hemisphere.
void PaintWindow(HWND window, const Settings& settings, const ObserverLocation& location,
                 bool southernView, const ClockState& clock, const DailyEphemeris& ephemeris,
                 const SkyTexts& texts, WindowState& state);
