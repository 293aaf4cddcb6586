// What the icon and the page show, read from the options and the sky's records: the colours
// of the colour table, the background or the sky that follows the Sun, the Moon's colours
// and size, the clock's look and hands. The painters of icon_picture.h and page_picture.h
// draw the result.
#pragma once

#include <cstdint>

#include <QColor>

#include "astro/daily_ephemeris.h"
#include "drawing/icon_picture.h"
#include "drawing/page_picture.h"
#include "settings/options.h"
#include "timekeeping/clock_state.h"

// Where the icon's picture is shown: on the desktop (the minimized window, the window and
// tray icon, a notification) or in the top-left corner of the restored window's page,
// whose background is the page's own.
enum class IconPlace { Desktop, PageCorner };

// The colour of a colour-table index; black for an index outside the table and for 0,
// "Transparent".
QColor ColourOfIndex(ColorListIndex index);

// The picture for the options at the moment of clock (its DayFraction and hand points), with
// the day's Sun times and the Moon's OrbitPosition from ephemeris and moonState (1: the Moon
// is up). On the desktop the background is transparent for "Transparent", and the sky that
// follows the Sun (the twilight effect, or the in-sky effect while the Moon is up) replaces
// the chosen background; in the page corner the background is the page's: black for
// "Transparent".
IconScene IconSceneFor(const Options& options, const ClockState& clock,
                       const DailyEphemeris& ephemeris, uint8_t moonState, bool southernView,
                       IconPlace place);

// The page's colours: the cells in the background colour (black for "Transparent"), the text
// white unless a text colour other than the background's is chosen.
PageLook PageLookFor(const Options& options);
