// The slow-moving quantities of the engine: the fundamental angles shared by the Sun, Moon
// and phase computations, the nutation, the mean obliquity of the ecliptic and the Sun's
// apparent longitude. Method of Meeus, Astronomical Formulae for Calculators (chapters on
// nutation, obliquity and solar coordinates), epoch 1900 January 0.5. Every time argument
// is a Julian day on the universal-time scale (no dynamical-time correction) or its T.
#pragma once

#include "astro/julian_day.h"

// A polynomial C0 + C1 T + C2 T^2 + C3 T^3 in T = CenturiesSince1900, giving degrees.
struct AnglePolynomial {
    double C0, C1, C2, C3;
};

// The fundamental angles shared by the Sun, Moon and phase computations.
inline constexpr AnglePolynomial SunMeanLongitudeTerms{279.69668, 36000.76892, 0.0003025, 0};
// The Sun's mean anomaly in the form used by nutation, the Moon and the phases.
inline constexpr AnglePolynomial SunMeanAnomalyTerms{358.475833, 35999.0498, -0.00015, -0.0000033};
inline constexpr AnglePolynomial MoonMeanLongitudeTerms{270.434164, 481267.8831, -0.001133,
                                                        0.0000019};
inline constexpr AnglePolynomial MoonMeanAnomalyTerms{296.104608, 477198.8491, 0.009192, 0.0000144};
// Longitude of the Moon's ascending node.
inline constexpr AnglePolynomial MoonNodeTerms{259.183275, -1934.142, 0.002078, 0.0000022};

// The polynomial's value in degrees at t centuries, unreduced.
double EvaluateAngle(const AnglePolynomial& angle, double t);

// The polynomial's value in degrees at t centuries, reduced into [0, 360].
double MeanAngle(const AnglePolynomial& angle, double t);

// Mean obliquity of the ecliptic in degrees (not reduced); t is CenturiesSince1900.
double MeanObliquity(double t);

// The Sun's true longitude in degrees (no aberration, no nutation; not reduced): the mean
// longitude plus the equation of the centre for the given mean anomaly (degrees) and the
// planetary and lunar perturbations; t is CenturiesSince1900.
double SunTrueLongitude(double t, double meanAnomaly);

// Nutation at a UT instant: in longitude (delta psi) and in obliquity (delta epsilon), both
// in degrees.
void Nutation(JulianDay jd, double& longitudeDegrees, double& obliquityDegrees);

// The Sun's apparent ecliptic longitude in degrees (about 0..360, not reduced) at a UT
// instant, with aberration and nutation. The Sun's latitude is taken as 0.
double SunLongitude(JulianDay jd);
