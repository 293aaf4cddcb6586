// The Moon's age, from its elongation in longitude from the Sun (OrbitPosition, degrees
// 0..360, 0 at New Moon, 180 at Full Moon): the age in words, and the whole-day age that
// names the phase and the part of the day in which the Moon can be seen.
#pragma once

#include <cstdint>

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"

// Rows of the age tables: ages 0 to 29 whole days.
inline constexpr int MoonAgeRows = 30;

// The Moon's age in days at a UT instant from the New Moons around the day (LunationPhases):
// the time since the last of them at or before it.
double MoonAgeAt(const DailyEphemeris& ephemeris, JulianDay instant);

// Writes MoonAgeText from MoonAgeDays: "12 days, 5 hours, 3 minutes" (empty at New Moon).
void FormatMoonAge(const DailyEphemeris& ephemeris, SkyTexts& texts);

// The Moon's age in whole days, 0..29, for an elongation in degrees: the age to the nearest
// day, halves going up, with ages from 29.5 days on counted as 29.
uint8_t MoonAgeIndexOf(double orbitPosition);

// Writes MoonAgeIndex, PhaseNameText ("Waxing Crescent") and VisibilityText ("Mid Afternoon
// to Evening") from OrbitPosition.
void ClassifyMoonAge(const DailyEphemeris& ephemeris, SkyTexts& texts);
