// The equinoxes and solstices (Meeus, Astronomical Algorithms, 2nd ed., ch. 27): the mean
// instant of Table 27.B for the years 1000 to 3000, corrected by the 24 periodic terms of
// Table 27.C. Within a minute of the true instants over the years the program shows.
#pragma once

#include "astro/julian_day.h"

// The four seasons' beginnings (northern names), in the order they come in a year.
enum class Season {
    MarchEquinox = 0,
    JuneSolstice = 1,
    SeptemberEquinox = 2,
    DecemberSolstice = 3
};
inline constexpr int SeasonCount = 4;

// The instant of a season's beginning in the Gregorian year (1000 to 3000) as a Julian
// Ephemeris Day, on the scale of dynamical time (Meeus' JDE).
JulianDay SeasonDynamicalInstant(int year, Season season);

// The same instant as a UT Julian day.
JulianDay SeasonInstant(int year, Season season);
