// The two fixed sequences that keep the Sun and Moon records current: the daily work, and
// the texts of the present moment. The shell and the command-line report both run them.
#pragma once

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// The daily recomputation for the local date of `clock` (Year, Month, Day, UtOffsetHours,
// and DayFraction for the Moon's fraction and orbit position): ComputeDayBasics,
// ComputePreviousDaySun, ComputeSunDay, ComputeMoonDay (ending with the age classification)
// and ComputeDaylightTexts, in this order. The solver runs of neighbouring days kept in
// ephemeris.Runs are reused.
void RecomputeDay(const Settings& settings, const ClockState& clock,
                  const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts);

// The current-state texts at the local time of day DayFraction: DescribeSunNow, then
// DescribeMoonNow. Needs RecomputeDay of the same day.
void DescribeSkyNow(const Settings& settings, const ClockState& clock,
                    const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts);
