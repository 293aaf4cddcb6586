// Reading the computer's clock into ClockState.
#pragma once

#include <cstdint>
#include <ctime>

#include "timekeeping/clock_state.h"

// The year of a broken-down time with all its digits (years since 1900 + 1900), wide
// enough for any year the C library can break down.
inline int64_t CalendarYear(const std::tm& wallClock) {
    return int64_t{wallClock.tm_year} + 1900;
}

// Reads the computer's clock (the platform's clock source) and refreshes the clock fields:
// Now (seconds since 1970, UT) and, from the computer's own zone, the local fields that
// SetLocalClock fills. The zone and summer-time settings play no part here: applying them
// (ApplyZoneOffsets) shows Now on the clock of the zone in use.
void ReadClock(ClockState& clock);

// Sets the local fields of the clock from a local wall-clock date and time: LocalTime,
// SecondsOfDay (seconds since local midnight), DayFraction (SecondsOfDay / 86400), Year,
// Month (1..12), Day, Hour and Minute.
void SetLocalClock(const std::tm& local, ClockState& clock);
