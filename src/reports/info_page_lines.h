// The information page as text: every line of the restored window's page, in drawing
// order, with the point it is drawn at and the font it is drawn in. The page painter draws
// these lines and the command-line report prints them, so both show the same words.
//
// Layout (client-area pixels, top-left corner of each text): the first line is the current
// date and time at (40, 10) in the system font, redrawn on every paint; the others are drawn
// in the fixed-pitch font, only together with the background: the long date and the zone at
// (237, 12),
// then at x = 5 the location (y 40), the Sun's twilight, rise, transit and set (70, 85,
// 100), the daylight (130), the Sun now (one or two lines from 160), the Moon's fraction,
// next phase and events (three lines 30 pixels further), the Moon now (one or two lines 30
// further), its phase, visibility and age (three lines 30 further), the phase list (three
// lines 30 further) and the next eclipse (the line after), with 15 pixels from line to
// line. All lines share one colour.
#pragma once

#include <cstdint>

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// Bytes of a line with its terminating NUL: the longest line, the daylight line with both of
// its texts at their full capacity, has 139 characters. A longer line (a location with
// absurd numbers from a damaged settings file) is cut.
inline constexpr int PageLineCapacity = 140;
// The date-and-time line and at most 20 page lines.
inline constexpr int MaxPageLines = 21;

enum class PageLineFont : uint8_t {
    System, // the system font: the date-and-time line, redrawn on every paint
    Fixed   // the fixed-pitch font: the page, drawn only together with the background
};

struct PageLine {
    int16_t X; // top-left corner of the text, pixels from the client area's top-left
    int16_t Y;
    PageLineFont Font;
    char Text[PageLineCapacity]; // Windows-1252, degree sign 0xB0
};

struct InfoPageLines {
    uint8_t Count; // lines in use, the date-and-time line first
    PageLine Lines[MaxPageLines];
};

// Builds the page from the records as they stand: the date and time of clock.LocalTime in
// the C library's asctime layout without its line feed ("Tue May 10 15:07:33 1994"), the
// long date from the date names followed by the zone in use (ZoneText, "Tuesday, May 10th,
// 1994   EST, US summer time (UT-4)"), the location from the settings (LLCity, degrees and
// minutes with the hemisphere letters, LLAltitudeNum with location.AltitudeUnit), the twilight
// kind of LLTwiCiv and LLTwiNau, and the Sun's and the Moon's texts and numbers. The
// position lines of the Sun and the Moon appear only while they are up.
void BuildInfoPageLines(const Settings& settings, const ObserverLocation& location,
                        const ClockState& clock, const DailyEphemeris& ephemeris,
                        const SkyTexts& texts, InfoPageLines& page);
