// The information page of the restored window: the lines of the Sun and Moon page drawn at
// their points, in the colours of the background and text settings, each character cell
// filled with the background colour so that a line drawn again over itself leaves no trace.
#pragma once

#include "astro/daily_ephemeris.h"
#include "platform/handles.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// Draws the current date-and-time line (on every paint) and, when backgroundDrawn says the
// page background was drawn in this paint, all the other lines of the page, into client
// (client-area pixels; lines are cut at its edges). Leaves the system font selected and the
// text colour as it found it.
void DrawInfoPage(HDC context, const RECT& client, bool backgroundDrawn, const Settings& settings,
                  const ObserverLocation& location, const ClockState& clock,
                  const DailyEphemeris& ephemeris, const SkyTexts& texts);

// The client size the page's lines need (each line's cell from its point, with a margin as
// wide as the page's left one beyond the widest and the lowest), measured with context.
SIZE MeasureInfoPage(HDC context, const Settings& settings, const ObserverLocation& location,
                     const ClockState& clock, const DailyEphemeris& ephemeris,
                     const SkyTexts& texts);
