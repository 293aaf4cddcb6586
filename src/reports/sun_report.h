// The Sun report: the day's twilight, rise, transit and set with their texts, where the Sun
// stands now with a sentence counting to or from its nearest event, and the length of the
// day with its change since the day before. Event times are fractions of the local day
// counted from local midnight; angles are degrees, azimuths from north through east.
#pragma once

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// The local day's own sunrise, transit, sunset and twilight of the kind the settings select
// (ComputeDayBasics first): only events within the day, picked from the solver runs of the
// previous, the same and the next day, with the horizon obstructions LLEastOb and LLWestOb
// (seconds) added to the morning events and taken off the evening ones. Writes
// SiderealDegrees (local midnight), SunRise, SunTransit, SunSet, SunSetAfterRise,
// TwilightStart, TwilightEnd, SunRiseAzimuth, SunSetAzimuth and SunTransitAltitude
// (refracted when LLAtRefrac is set). Writes no text.
void ComputeSunEvents(const Settings& settings, const ClockState& clock,
                      const ObserverLocation& location, DailyEphemeris& ephemeris);

// ComputeSunEvents, then the texts of twilight, rise, transit and set with their directions,
// height word and the evening twilight length (from the sunset that ends the day's daylight
// to the end of twilight after it, also after the following midnight).
void ComputeSunDay(const Settings& settings, const ClockState& clock,
                   const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts);

// Where the Sun is at the local time of day DayFraction: writes SiderealDegrees (now),
// SunAzimuthNow, SunAltitudeNow (refracted when LLAtRefrac is set), SunState, SunStateText,
// SunSentenceText, and while the Sun is up SunPositionText, SunCoordinatesText and
// SunTravelText (SunPositionText is empty while it is not up). Needs ComputeSunDay of the
// same day.
void DescribeSunNow(const Settings& settings, const ClockState& clock,
                    const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts);

// Writes DaylightText, the length of the day from the sunrise to the sunset that ends its
// daylight (SunSetAfterRise, also after the following midnight) as displayed, and
// DaylightChangeText, its change since the previous day (PrevSunRise, PrevSunSet). Needs
// ComputeSunDay of the same day.
void ComputeDaylightTexts(const DailyEphemeris& ephemeris, SkyTexts& texts);
