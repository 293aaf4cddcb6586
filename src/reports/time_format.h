// Clock times and dates as the reports show them. A clock time is a double in hours since
// local midnight (24 x a day fraction); values below 0 and above LastClockHour are the
// solver's no-event codes and print as dashes or plus signs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/settings.h"

// The largest hour still shown as a time (times of the following days print as 24 and up).
inline constexpr double LastClockHour = 239;

// Texts of a time that is not an event of the day: the body never reaches the altitude
// (below 0 hours) or never goes below it (beyond LastClockHour).
inline constexpr const char* NeverShortTimeText = "--:--  ";
inline constexpr const char* AlwaysShortTimeText = "++:++  ";
inline constexpr const char* NeverLongTimeText = "--:--:--  ";
inline constexpr const char* AlwaysLongTimeText = "++:++:++  ";

// A clock time rounded as shown: hour 0..239 in the 24-hour form, minute and second 0..59.
struct ClockParts {
    uint8_t Hour;
    uint8_t Minute;
    uint8_t Second;
};

// True when hours (since local midnight) is a time of an event, 0 to LastClockHour
// inclusive; false for the no-event codes.
bool IsClockTime(double hours);

// Rounds a clock time in hours to the nearest second. Returns false, leaving parts
// untouched, for a no-event value.
bool RoundClockTime(double hours, ClockParts& parts);

// Clock time in hours rounded to the minute: "06:05  " with LL24Hour set, " 6:05am"
// otherwise; "--:--  " below 0 and "++:++  " beyond LastClockHour. Hours of the following
// days keep counting in the 24-hour form ("25:30  ") and show their clock time in the
// 12-hour form (" 1:30am").
void FormatShortTime(const Settings& settings, double hours, char* text, size_t capacity);

// Clock time in hours rounded to the second: "18:45:13" with LL24Hour set, " 6:45:13pm"
// otherwise; "--:--:--  " below 0 and "++:++:++  " beyond LastClockHour. Returns true and
// fills parts with the rounded time for a real time; returns false and leaves parts
// untouched for a no-event value.
bool FormatLongTime(const Settings& settings, double hours, char* text, size_t capacity,
                    ClockParts& parts);

// Date as month/day/two-digit year, "05/10/94" (needs DateTextCapacity bytes).
void FormatDate(int16_t month, int16_t day, int16_t year, char* text, size_t capacity);
