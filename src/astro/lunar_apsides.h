// The Moon's perigees and apogees (Meeus, Astronomical Algorithms, 2nd ed., ch. 50): the
// mean apsis of number k from (50.1) and (50.2) with the periodic terms of Table 50.A for
// the instant and Table 50.B for the parallax. Within about half an hour and a few tens of
// kilometres of a full lunar theory (the error is largest for the perigee's instant).
#pragma once

#include "astro/julian_day.h"

// One passage of the Moon through perigee or apogee.
struct LunarApsis {
    bool Perigee;        // true at perigee, false at apogee
    JulianDay Instant;   // UT Julian day
    JulianDay Dynamical; // the same instant as a Julian Ephemeris Day (TD)
    double Parallax;     // the Moon's equatorial horizontal parallax, arcseconds
    double DistanceKm;   // centre of the Earth to centre of the Moon, kilometres
};

// The apsis of number k: a whole k is a perigee, k + 0.5 an apogee; k = 0 is the perigee
// of 1999 December 22.
LunarApsis LunarApsisOfNumber(double k);

// The first perigee or apogee whose instant is not earlier than the UT Julian day jd.
LunarApsis NextLunarApsis(JulianDay jd);

// A Full Moon nearer than this (centre to centre, km) is a supermoon; a New Moon as near is
// noted likewise.
inline constexpr double SupermoonDistanceKm = 360000;

// The Moon's distance from the Earth's centre in km at a UT Julian day, from the lunar series
// of moon_position.
double MoonDistanceKm(JulianDay jd);
