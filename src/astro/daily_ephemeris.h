// Every computed Sun and Moon quantity of the current local day and of the present moment.
// Event times are fractions of the local day counted from local midnight (-99: the body
// never reaches the event altitude, +99: never goes below it); azimuths are degrees from
// north through east (-1: no event); altitudes are degrees.
#pragma once

#include <cstdint>

#include "astro/julian_day.h"
#include "astro/rise_transit_set.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// Standard altitude of the Sun's centre at sunrise and sunset: -50 arcminutes, in degrees.
inline constexpr double SunStandardAltitude = -0.8333333333333333;
// The Moon's standard altitude is MoonParallaxFactor x parallax - HorizonRefraction degrees.
inline constexpr double MoonParallaxFactor = 0.7275;
inline constexpr double HorizonRefraction = 0.5666666666666667; // 34 arcminutes, in degrees
// One second of time in days, for the horizon obstructions LLEastOb and LLWestOb.
inline constexpr double SecondInDays = 0.000011574074074074073;

struct DailyEphemeris {
    JulianDay DateJulianDay;     // the local date at 0 h taken as a UT date (ends in .5)
    JulianDay MidnightJulianDay; // UT instant of local midnight
    double HorizonDip;           // dip of the horizon for the observer's altitude, <= 0
    double SiderealDegrees;      // 15 x apparent sidereal hours of the last computation

    double PrevSunRise, PrevSunSet;      // previous day's, with the horizon obstructions
    double PrevMoonTransit, PrevMoonSet; // previous day's

    double SunRise, SunTransit, SunSet; // rise plus LLEastOb, set minus LLWestOb seconds
    double TwilightStart, TwilightEnd;  // of the selected twilight kind
    double SunRiseAzimuth, SunTransitAltitude, SunSetAzimuth;
    double SunAzimuthNow, SunAltitudeNow;

    double MoonRise, MoonTransit, MoonSet;
    uint8_t MoonEventOrder; // order of the three Moon events
    double MoonRiseAzimuth, MoonTransitAltitude, MoonSetAzimuth;
    double MoonAzimuthNow, MoonAltitudeNow;

    double MoonFraction;  // illuminated fraction, 0..1
    double OrbitPosition; // the Moon's elongation in longitude, 0..360 degrees
    JulianDay NextPhaseJulianDay;
    int16_t NextPhaseKind; // a PhaseKind
};

// Right ascensions and declinations (degrees) of a body, and for the Moon its horizontal
// parallax (degrees; 0 for the Sun), at three UT instants one day apart: the local
// midnights before, of and after the day to solve.
struct DayPositions {
    double RightAscension[3];
    double Declination[3];
    double Parallax[3];
};

// The Sun's apparent positions at firstInstant, firstInstant + 1 and firstInstant + 2 (UT).
DayPositions SunDayPositions(JulianDay firstInstant);

// The Moon's apparent positions and parallaxes at firstInstant, firstInstant + 1 and
// firstInstant + 2 (UT).
DayPositions MoonDayPositions(JulianDay firstInstant);

// Standard altitude in degrees of the Moon's centre at moonrise and moonset, for its
// horizontal parallax in degrees (without the horizon dip).
double MoonStandardAltitude(double parallax);

// Apparent Greenwich sidereal time in degrees at local midnight of a date: dateJulianDay is
// the date at 0 h as a UT date, utOffsetHours the hours to add to local time to get UT.
double LocalMidnightSiderealDegrees(JulianDay dateJulianDay, double utOffsetHours);

// Rise, transit and set for the altitude h0 (degrees) of a body at the three positions,
// for the observer, with the sidereal time in degrees at the day's local midnight.
RiseTransitSet SolveDay(double h0, double siderealDegrees, const ObserverLocation& location,
                        const DayPositions& positions);

// Writes HorizonDip (degrees, <= 0) from the observer's altitude in feet, and
// DateJulianDay and MidnightJulianDay from the local date and UtOffsetHours.
void ComputeDayBasics(const ClockState& clock, const ObserverLocation& location,
                      DailyEphemeris& ephemeris);

// Writes PrevSunRise (plus LLEastOb seconds) and PrevSunSet (minus LLWestOb seconds),
// fractions of the previous local day. Needs ComputeDayBasics first.
void ComputePreviousDaySun(const Settings& settings, const ClockState& clock,
                           const ObserverLocation& location, DailyEphemeris& ephemeris);

// Writes PrevMoonTransit and PrevMoonSet (minus LLWestOb seconds), fractions of the
// previous local day. Needs ComputeDayBasics first.
void ComputePreviousDayMoon(const Settings& settings, const ClockState& clock,
                            const ObserverLocation& location, DailyEphemeris& ephemeris);
