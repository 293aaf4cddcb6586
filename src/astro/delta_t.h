// The clock difference Delta T = TT - UT between the uniform time of the series (dynamical
// time) and the Earth's rotation (universal time), from the polynomial expressions of
// F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses: -1999 to +3000"
// (NASA/TP-2006-214141, 2006), section 2.6, valid from -1999 to +3000; outside those years
// their long-term parabola -20 + 32 u^2 (u in centuries from 1820) carries on.
#pragma once

#include "astro/julian_day.h"

// Delta T in seconds for a year with its fraction (astronomical numbering: 0 is 1 BC; 2000.5
// is the middle of 2000).
double DeltaTSeconds(double year);

// Delta T in days at a Julian day (UT or TT alike: the difference changes by well under a
// second a day).
double DeltaTDaysAt(JulianDay jd);
