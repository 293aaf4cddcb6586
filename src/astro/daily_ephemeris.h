// Every computed Sun and Moon quantity of the current local day and of the present moment.
// Event times are fractions of the local day counted from local midnight, in [0, 1): only
// events that happen within the day are shown (-99: the body stays below the event altitude
// all day, +99: above it all day, -1: the event falls on other days); azimuths are degrees
// from north through east (-1: no event); altitudes are degrees.
#pragma once

#include <cstdint>

#include "astro/day_events.h"
#include "astro/eclipses.h"
#include "astro/julian_day.h"
#include "astro/rise_transit_set.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// A lunation's principal phases from its New Moon to the next one.
inline constexpr int LunationPhaseCount = 5;

// One second of time in days, for the horizon obstructions LLEastOb and LLWestOb.
inline constexpr double SecondInDays = 0.000011574074074074073;

struct DailyEphemeris {
    JulianDay DateJulianDay;     // the local (proleptic Gregorian) date at 0 h as a UT date
    JulianDay MidnightJulianDay; // UT instant of local midnight
    double HorizonDip;           // dip of the horizon for the observer's altitude, <= 0
    double SiderealDegrees;      // 15 x apparent sidereal hours of the last computation

    // The previous day's sunrise and the sunset that ends its daylight (a fraction of the
    // previous day, 1 or more when it falls after its following midnight), with the
    // horizon obstructions.
    double PrevSunRise, PrevSunSet;

    double SunRise, SunTransit, SunSet; // rise plus LLEastOb, set minus LLWestOb seconds
    double SunSetAfterRise; // the sunset ending the daylight that begins at SunRise (may be >= 1)
    double TwilightStart, TwilightEnd; // of the selected twilight kind
    double SunRiseAzimuth, SunTransitAltitude, SunSetAzimuth;
    double SunAzimuthNow, SunAltitudeNow;

    double MoonRise, MoonTransit, MoonSet;
    uint8_t MoonEventOrder; // order of the three Moon events
    double MoonRiseAzimuth, MoonTransitAltitude, MoonSetAzimuth;
    double MoonAzimuthNow, MoonAltitudeNow;

    double MoonFraction;  // illuminated fraction, 0..1
    double OrbitPosition; // the Moon's elongation in longitude, 0..360 degrees
    JulianDay NextPhaseJulianDay;
    int16_t NextPhaseKind;      // a PhaseKind
    double NextPhaseDistanceKm; // the Moon's distance at a New or Full Moon, 0 at a quarter
    // The first eclipse whose greatest eclipse is not earlier than local midnight, the instant
    // it was sought from (it serves every midnight from then to its greatest eclipse), and
    // whether the Moon is up at the place at a lunar eclipse's greatest eclipse.
    Eclipse NextEclipse;
    JulianDay NextEclipseSoughtFrom;
    bool NextEclipseMoonUp;
    ObserverLocation NextEclipseSeenFrom; // the place NextEclipseMoonUp was found for
    // The principal phases from the New Moon that began the lunation in progress at local
    // midnight to the next New Moon (UT), and the number of the first (see PrincipalPhaseAt).
    JulianDay LunationPhases[LunationPhaseCount];
    double LunationQuarter;
    double MoonAgeDays; // since the last New Moon, at the moment of the last description

    // The solver's runs of the days around the current one, kept for the next day's work.
    DayRunCache Runs;
};

// The UT instant of the present moment: the local date and time of day of clock with the
// offset in force now (ComputeDayBasics first).
inline JulianDay NowJulianDay(const ClockState& clock, const DailyEphemeris& ephemeris) {
    constexpr double HoursPerDay = 24;
    return ephemeris.DateJulianDay + clock.DayFraction + clock.UtOffsetHours / HoursPerDay;
}

// The twilight altitude the settings select (degrees): civil, nautical or astronomical.
double TwilightAltitude(const Settings& settings);

// What the day's solver runs depend on: the observer, the horizon dip (ComputeDayBasics
// first) and the twilight altitude of the settings.
DayRunKey DayRunKeyOf(const Settings& settings, const ObserverLocation& location,
                      const DailyEphemeris& ephemeris);

// The current local day (ComputeDayBasics first), or with daysLater the one so many days
// after it, with the offsets of clock: on a day the clocks change, the days before it keep
// DayStartUtOffsetHours and the days after it DayEndUtOffsetHours.
LocalDay LocalDayOf(const ClockState& clock, const DailyEphemeris& ephemeris, int daysLater = 0);

// One body's events within the current local day (ComputeDayBasics first), from the
// solver runs kept in ephemeris.Runs, with LLEastOb seconds added to rises and LLWestOb
// seconds taken off sets.
DayEvents ComputeDayEvents(const Settings& settings, const ClockState& clock,
                           const ObserverLocation& location, RunEvents events,
                           DailyEphemeris& ephemeris, int daysLater = 0);

// Writes HorizonDip (degrees, <= 0) from the observer's altitude in feet, and
// DateJulianDay and MidnightJulianDay from the local date and the offset in force at its
// midnight (DayStartUtOffsetHours on a day the clocks change, else UtOffsetHours).
void ComputeDayBasics(const ClockState& clock, const ObserverLocation& location,
                      DailyEphemeris& ephemeris);

// Makes LunationPhases and LunationQuarter those of the lunation in progress at local
// midnight (ComputeDayBasics first); they are computed only when the day is in another
// lunation than the one they hold.
void UpdateLunation(DailyEphemeris& ephemeris);

// Writes NextPhaseJulianDay, NextPhaseKind and NextPhaseDistanceKm: the first principal
// phase from local midnight on (UpdateLunation first).
void FindNextPhase(DailyEphemeris& ephemeris);

// Writes NextEclipse (sought again only when local midnight lies outside the span the one it
// holds serves) and NextEclipseMoonUp for the observer (ComputeDayBasics first).
void FindNextEclipse(const ObserverLocation& location, DailyEphemeris& ephemeris);

// Writes PrevSunRise (plus LLEastOb seconds) and PrevSunSet (minus LLWestOb seconds): the
// previous local day's sunrise and the sunset that ends its daylight, as fractions of that
// day. Needs ComputeDayBasics first.
void ComputePreviousDaySun(const Settings& settings, const ClockState& clock,
                           const ObserverLocation& location, DailyEphemeris& ephemeris);
