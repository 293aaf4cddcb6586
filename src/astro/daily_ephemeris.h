// Every computed Sun and Moon quantity of the current local day and of the present moment.
// Event times are fractions of the local day counted from local midnight (-99: the body
// never reaches the event altitude, +99: never goes below it); azimuths are degrees from
// north through east (-1: no event); altitudes are degrees.
#pragma once

#include <cstdint>

#include "astro/julian_day.h"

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
