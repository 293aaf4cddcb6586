// What the Moon is doing now for a person outside: up, set, not yet risen or too close to
// the Sun; a sentence counting to or from its rise or set; where it stands; and whether it
// is waxing or waning. Times are fractions of the local day counted from local midnight;
// angles are degrees, azimuths from north through east.
#pragma once

#include <cstdint>

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// MoonState codes.
inline constexpr uint8_t MoonHasSet = 0;
inline constexpr uint8_t MoonIsUp = 1;
inline constexpr uint8_t MoonNotRisen = 2;
inline constexpr uint8_t MoonNearSun = 3;

// Sentences of a day on which the Moon does not rise (it stays below its rising altitude)
// or does not set (it stays above).
inline constexpr const char* MoonStaysDownSentence = "The Moon does not rise today";
inline constexpr const char* MoonStaysUpSentence = "The Moon does not set today";

// The Moon's state at the local time of day now, from the day's age index (MoonAgeIndex)
// and its events within the day (day fractions or no-event markers, and MoonEventOrder): too
// close to the Sun at ages 0 and 29 whatever the events; otherwise by the rows of the event
// order, the Moon counting as set up to two hours after a set that precedes the rise. On a
// day without a rise or a set: up all day when neither happens because the Moon stays above
// the horizon, set all day when it stays below; up before a set without a rise and set
// after it; not yet risen before a rise without a set and up after it.
uint8_t ChooseMoonState(uint8_t ageIndex, uint8_t order, double rise, double transit, double set,
                        double now);

// Describes the Moon at the local time of day DayFraction (needs ComputeMoonDay of the same
// day): writes SiderealDegrees (now), MoonAzimuthNow, MoonAltitudeNow (refracted when
// LLAtRefrac is set), MoonState, MoonStateText, MoonSentenceText with MoonSentenceHours and
// MoonSentenceMinutes (kept as they were while the Moon is too close to the Sun; 0 for the
// sentence of a day without rise or set), MoonPositionText ("Low in the Southwest" while the
// Moon is up, else a copy of the sentence), and while it is up MoonCoordinatesText and
// MoonTravelText ("Ascending" before the transit of the pass it is on, "Descending" after
// it, empty up to 10 degrees high); then MoonFraction, OrbitPosition, MoonAgeDays (the time
// since the last New Moon, see MoonAgeAt) and WaxWaneText ("Waxing" up to 180 degrees of
// OrbitPosition, "Waning" beyond).
//
// While the Moon is up the sentence counts to the set after the transit and from the rise
// up to it; when that event is on the other side of now or does not happen today (the Moon
// up in the morning before the day's set while the day's rise is still to come, or up in the
// evening after the day's set), it counts the other one.
void DescribeMoonNow(const Settings& settings, const ClockState& clock,
                     const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts);
