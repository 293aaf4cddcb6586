// Greenwich sidereal time, mean and apparent (Meeus, Astronomical Algorithms, 2nd ed., ch. 12).
#pragma once

#include "astro/julian_day.h"

// Degrees of rotation per hour of sidereal time: multiply sidereal hours by it.
inline constexpr double DegreesPerSiderealHour = 15.0;

// Mean Greenwich sidereal time in hours at the UT instant midnightJd + hours / 24, where
// midnightJd is a 0 h UT Julian day (ends in .5) and hours are UT hours after it (may be
// negative or beyond 24). Not reduced: it can exceed 24 or fall below 0.
double MeanSiderealHours(JulianDay midnightJd, double hours);

// Apparent Greenwich sidereal time in hours: the mean time plus the equation of the
// equinoxes, the nutation taken at midnightJd. Not reduced.
double ApparentSiderealHours(JulianDay midnightJd, double hours);
