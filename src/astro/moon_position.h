// The Moon's geocentric ecliptic position and horizontal parallax from the lunar series
// of Meeus, Astronomical Formulae for Calculators, ch. 30 (epoch 1900 January 0.5).
#pragma once

#include "astro/julian_day.h"
#include "astro/moon_terms.h"

// The fundamental arguments at t Julian centuries since 1900 January 0.5, each angle reduced
// into [0, 360] degrees, without the additive corrections.
LunarArguments MeanLunarArguments(double t);

// Adds the small additive corrections (degrees) to L', M, M', D and F of the arguments at
// t centuries; the corrected angles are not reduced again.
void CorrectLunarArguments(double t, LunarArguments& arguments);

// The factor that scales the sum of the latitude terms, for the node's longitude in degrees
// at t centuries.
double LatitudeNodeFactor(double t, double node);

// The Moon's geocentric ecliptic longitude (degrees, about 0..360, not reduced), ecliptic
// latitude (degrees, north positive) and equatorial horizontal parallax (degrees, about 0.9
// to 1.0) at a UT Julian day (no correction to dynamical time is made).
void MoonPosition(JulianDay jd, double& longitude, double& latitude, double& parallax);

// The Moon's apparent right ascension in [0, 360) and declination (degrees) and its
// equatorial horizontal parallax (degrees) at a UT Julian day.
void MoonEquatorialPosition(JulianDay jd, double& rightAscension, double& declination,
                            double& parallax);
