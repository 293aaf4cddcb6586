// SkyTexts: every text the Sun and Moon reports write and the information page and the icon
// title read, with the three 8-bit state codes and counts that go with them, and what the
// phase list was written from (so that the next day can keep it). Texts are
// NUL-terminated Windows-1252 bytes (degree sign 0xB0) in fixed fields; each capacity below
// counts the terminating NUL, and no text ever exceeds it.
#pragma once

#include <cstdint>

// Capacities in bytes including the terminating NUL.
inline constexpr int ClockTimeCapacity = 16;        // short or long clock time
inline constexpr int TwilightDurationCapacity = 13; // always exactly 12 characters
inline constexpr int CompassWordCapacity = 10;      // longest compass word has 9 characters
inline constexpr int HeightWordCapacity = 11;       // longest height or travel word has 10
inline constexpr int DurationTextCapacity = 61;     // day length, change, Moon age
inline constexpr int SentenceCapacity = 61;         // the counting sentences
inline constexpr int SunStateTextCapacity = 26;
inline constexpr int MoonStateTextCapacity = 41;
inline constexpr int PositionTextCapacity = 81;    // "Mid-Sky in the Southeast"
inline constexpr int CoordinatesTextCapacity = 31; // "Azi: 151.3°, Alt: 42.0°"
inline constexpr int MoonEventLineCount = 3;
inline constexpr int MoonEventLineCapacity = 51;
inline constexpr int NextPhaseTextCapacity = 31;
// "Penumbral lunar eclipse on 03/14/25 at 12:59am, Moon down" has 57 characters.
inline constexpr int NextEclipseTextCapacity = 64;
// "First Quarter in 29 days" has 24 characters.
inline constexpr int PhaseCountdownTextCapacity = 32;
inline constexpr int PhaseListLineCount = 5;
inline constexpr int PhaseListLineCapacity = 41;
inline constexpr int PhaseNameCapacity = 21;
inline constexpr int VisibilityTextCapacity = 41;
inline constexpr int WaxWaneTextCapacity = 11;
inline constexpr int DateTextCapacity = 9; // "05/10/94"

// What PhaseListLines were written from: the quarter number of the lunation's New Moon, the
// clock's offset at each phase and the clock format. A day with the same source keeps the
// lines (the phases change about once a week).
struct PhaseListSource {
    bool Written;
    int16_t TwentyFourHour;
    double LunationQuarter;
    double UtOffsetHours[PhaseListLineCount];

    bool operator==(const PhaseListSource&) const = default;
};

struct SkyTexts {
    // The Sun's day.
    char TwilightStartText[ClockTimeCapacity];           // short time of morning twilight start
    char TwilightEndText[ClockTimeCapacity];             // short time of evening twilight end
    char TwilightDurationText[TwilightDurationCapacity]; // evening twilight, "2 hrs, 15 mn"
    char SunRiseText[ClockTimeCapacity];                 // long clock times
    char SunTransitText[ClockTimeCapacity];
    char SunSetText[ClockTimeCapacity];
    char SunRiseDirectionText[CompassWordCapacity]; // compass word of the rise azimuth
    char SunSetDirectionText[CompassWordCapacity];  // compass word of the set azimuth
    char SunTransitHeightText[HeightWordCapacity];  // east-list height word of the transit
    char DaylightText[DurationTextCapacity];        // "13 hours, 33 minutes, 8 seconds"

    uint8_t SunState;  // 0 Sun down, 1 Sun up, 2 Sun not yet risen
    uint8_t MoonState; // 0 Moon set, 1 Moon up, 2 Moon not yet risen, 3 too close to the Sun

    char DaylightChangeText[DurationTextCapacity]; // "Gained 2 minutes, 13 sec"

    // The Sun now.
    char SunStateText[SunStateTextCapacity];          // "Sun's up!" and its siblings
    char SunSentenceText[SentenceCapacity];           // "The Sun rises in 2 hours, 3 minutes"
    char SunPositionText[PositionTextCapacity];       // empty while the Sun is not up
    char SunCoordinatesText[CoordinatesTextCapacity]; // "Azi: 151.3°, Alt: 42.0°"
    char SunTravelText[HeightWordCapacity];           // "Ascending", "Descending" or empty

    // The Moon's day.
    char MoonEventLines[MoonEventLineCount][MoonEventLineCapacity]; // in the order they occur
    char MoonRiseShortText[ClockTimeCapacity];
    char MoonSetShortText[ClockTimeCapacity];
    char NextPhaseNameText[NextPhaseTextCapacity];
    char NextPhaseWhenText[NextPhaseTextCapacity];
    char PhaseListLines[PhaseListLineCount][PhaseListLineCapacity];
    // "Total lunar eclipse on 03/14/25 at  2:59am, Moon up": the next eclipse, local time
    char NextEclipseText[NextEclipseTextCapacity];
    // "Full Moon in 5 days", "Full Moon tomorrow", "Full Moon today": the next principal phase
    char PhaseCountdownText[PhaseCountdownTextCapacity];
    PhaseListSource PhaseListWrittenFrom;
    char PhaseNameText[PhaseNameCapacity];       // phase name by age
    char VisibilityText[VisibilityTextCapacity]; // visibility period by age
    uint8_t MoonAgeIndex;                        // row 0..29 of the age tables

    // The Moon now.
    char MoonStateText[MoonStateTextCapacity];
    char MoonSentenceText[SentenceCapacity];
    uint8_t MoonSentenceHours;   // whole hours behind the last Moon sentence
    uint8_t MoonSentenceMinutes; // remaining minutes behind the last Moon sentence
    char MoonPositionText[PositionTextCapacity];
    char MoonCoordinatesText[CoordinatesTextCapacity];
    char MoonTravelText[HeightWordCapacity];
    char WaxWaneText[WaxWaneTextCapacity];  // "Waxing" or "Waning"
    char MoonAgeText[DurationTextCapacity]; // "12 days, 5 hours, 3 minutes"
};
