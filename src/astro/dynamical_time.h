// Delta T, dynamical time minus universal time, by the polynomials of Espenak and Meeus
// (NASA's Five Millennium Canon of Solar Eclipses, 2006), and the conversion of the
// instants the almanac methods give as Julian Ephemeris Days (Meeus' JDE) to UT.
#pragma once

#include "astro/julian_day.h"

// Delta T in seconds for a decimal year (2024.5 is the middle of 2024).
double DeltaTSeconds(double year);

// Delta T in days at a Julian day (UT or JDE alike: it changes by well under a second a
// day).
double DeltaTDaysAt(JulianDay jd);

// The UT Julian day of a Julian Ephemeris Day: JDE minus Delta T of its year.
JulianDay UniversalFromDynamical(JulianDay jde);
