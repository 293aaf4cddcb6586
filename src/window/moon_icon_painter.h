// Painting of the main window. Minimized, its 36 x 36 client area is the icon: a background
// (none, a colour or hatch, or a sky that follows the Sun), an optional clock face, the Moon
// picture and the clock's hands and marks, all drawn afresh on every paint. Restored, the
// same picture sits in the top-left corner of the information page; the page and the
// picture are then redrawn only when their flags in WindowState were cleared, and the
// date-and-time line on every paint.
#pragma once

#include "astro/daily_ephemeris.h"
#include "platform/handles.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"
#include "window/drawing_objects.h"
#include "window/window_state.h"

// Answers WM_PAINT of the main window: begins painting, lets the default window procedure
// erase a minimized window's picture to transparent, paints the client area and ends
// painting. Reads the clock (DayFraction and the hand points), the day's Sun times and the
// Moon's OrbitPosition, the Moon state and the page texts; may change objects.SkyLevel and
// then rebuild the drawing objects; sets state.PageDrawn and state.LayerDrawn for what it
// drew. With southernView the Moon is drawn as seen from the southern hemisphere.
void PaintWindow(HWND window, const Settings& settings, const ObserverLocation& location,
                 bool southernView, const ClockState& clock, const DailyEphemeris& ephemeris,
                 const SkyTexts& texts, DrawingObjects& objects, WindowState& state);

// Paints a client area of the given rectangle (pixels, origin at its top-left) into an open
// paint context, as the minimized icon or as the restored page; PaintWindow's work after
// the erase, for a context that is not a window's (an image to be saved). A minimized
// picture shows what the context held where nothing is drawn.
void PaintClientArea(HDC context, const RECT& client, bool minimized, const Settings& settings,
                     const ObserverLocation& location, bool southernView, const ClockState& clock,
                     const DailyEphemeris& ephemeris, const SkyTexts& texts,
                     DrawingObjects& objects, WindowState& state);
