// The Moon's perigee and apogee from Meeus, Astronomical Algorithms, ch. 50 (Example 50.a
// works an apogee of 1988 October through these steps).
#include "astro/lunar_apsides.h"

#include <cmath>
#include <span>

#include "astro/angles.h"
#include "astro/dynamical_time.h"
#include "astro/moon_position.h"

namespace {

// One periodic term: (Coefficient + PerCentury x T) times the sine (instant) or cosine
// (parallax) of D x D + M x M + F x F.
struct ApsisTerm {
    double Coefficient; // days (instant) or arcseconds (parallax)
    double PerCentury;  // change per unit of T
    // Whole multiples that SumTerms applies to the arguments d, m and f of LunarApsisOfNumber.
    int8_t D, M, F;
};

// clang-format off
// Table 50.A, perigee: corrections to the mean instant, days.
constexpr ApsisTerm PerigeeInstantTerms[] = {
    {-1.6769, 0, 2, 0, 0},  {+0.4589, 0, 4, 0, 0},  {-0.1856, 0, 6, 0, 0},
    {+0.0883, 0, 8, 0, 0},  {-0.0773, +0.00019, 2, -1, 0},  {+0.0502, -0.00013, 0, 1, 0},
    {-0.0460, 0, 10, 0, 0}, {+0.0422, -0.00011, 4, -1, 0},  {-0.0256, 0, 6, -1, 0},
    {+0.0253, 0, 12, 0, 0}, {+0.0237, 0, 1, 0, 0},  {+0.0162, 0, 8, -1, 0},
    {-0.0145, 0, 14, 0, 0}, {+0.0129, 0, 0, 0, 2},  {-0.0112, 0, 3, 0, 0},
    {-0.0104, 0, 10, -1, 0}, {+0.0086, 0, 16, 0, 0}, {+0.0069, 0, 12, -1, 0},
    {+0.0066, 0, 5, 0, 0},  {-0.0053, 0, 2, 0, 2},  {-0.0052, 0, 18, 0, 0},
    {-0.0046, 0, 14, -1, 0}, {-0.0041, 0, 7, 0, 0}, {+0.0040, 0, 2, 1, 0},
    {+0.0032, 0, 20, 0, 0}, {-0.0032, 0, 1, 1, 0},  {+0.0031, 0, 16, -1, 0},
    {-0.0029, 0, 4, 1, 0},  {+0.0027, 0, 9, 0, 0},  {+0.0027, 0, 4, 0, 2},
    {-0.0027, 0, 2, -2, 0}, {+0.0024, 0, 4, -2, 0}, {-0.0021, 0, 6, -2, 0},
    {-0.0021, 0, 22, 0, 0}, {-0.0021, 0, 18, -1, 0}, {+0.0019, 0, 6, 1, 0},
    {-0.0018, 0, 11, 0, 0}, {-0.0014, 0, 8, 1, 0},  {-0.0014, 0, 4, 0, -2},
    {-0.0014, 0, 6, 0, 2},  {+0.0014, 0, 3, 1, 0},  {-0.0014, 0, 5, 1, 0},
    {+0.0013, 0, 13, 0, 0}, {+0.0013, 0, 20, -1, 0}, {+0.0011, 0, 3, 2, 0},
    {-0.0011, 0, 4, -2, 2}, {-0.0010, 0, 1, 2, 0},  {-0.0009, 0, 22, -1, 0},
    {-0.0008, 0, 0, 0, 4},  {+0.0008, 0, 6, 0, -2}, {+0.0008, 0, 2, 1, -2},
    {+0.0007, 0, 0, 2, 0},  {+0.0007, 0, 0, -1, 2}, {+0.0007, 0, 2, 0, 4},
    {-0.0006, 0, 0, -2, 2}, {-0.0006, 0, 2, 2, -2}, {+0.0006, 0, 24, 0, 0},
    {+0.0005, 0, 4, 0, -4}, {+0.0005, 0, 2, 2, 0},  {-0.0004, 0, 1, -1, 0},
};

// Table 50.A, apogee: corrections to the mean instant, days.
constexpr ApsisTerm ApogeeInstantTerms[] = {
    {+0.4392, 0, 2, 0, 0},  {+0.0684, 0, 4, 0, 0},  {+0.0456, -0.00011, 0, 1, 0},
    {+0.0426, -0.00011, 2, -1, 0}, {+0.0212, 0, 0, 0, 2}, {-0.0189, 0, 1, 0, 0},
    {+0.0144, 0, 6, 0, 0},  {+0.0113, 0, 4, -1, 0}, {+0.0047, 0, 2, 0, 2},
    {+0.0036, 0, 1, 1, 0},  {+0.0035, 0, 8, 0, 0},  {+0.0034, 0, 6, -1, 0},
    {-0.0034, 0, 2, 0, -2}, {+0.0022, 0, 2, -2, 0}, {-0.0017, 0, 3, 0, 0},
    {+0.0013, 0, 4, 0, 2},  {+0.0011, 0, 8, -1, 0}, {+0.0010, 0, 4, -2, 0},
    {+0.0009, 0, 10, 0, 0}, {+0.0007, 0, 3, 1, 0},  {+0.0006, 0, 0, 2, 0},
    {+0.0005, 0, 2, 1, 0},  {+0.0005, 0, 2, 2, 0},  {+0.0004, 0, 6, 0, 2},
    {+0.0004, 0, 6, -2, 0}, {+0.0004, 0, 10, -1, 0}, {-0.0004, 0, 5, 0, 0},
    {-0.0004, 0, 4, 0, -2}, {+0.0003, 0, 0, 1, 2}, {+0.0003, 0, 12, 0, 0},
    {+0.0003, 0, 2, -1, 2}, {-0.0003, 0, 1, -1, 0},
};

// Table 50.B, perigee: the parallax, arcseconds, besides the constant 3629.215.
constexpr ApsisTerm PerigeeParallaxTerms[] = {
    {+63.224, 0, 2, 0, 0},  {-6.990, 0, 4, 0, 0},  {+2.834, -0.0071, 2, -1, 0},
    {+1.927, 0, 6, 0, 0},   {-1.263, 0, 1, 0, 0},  {-0.702, 0, 8, 0, 0},
    {+0.696, -0.0017, 0, 1, 0}, {-0.690, 0, 0, 0, 2}, {-0.629, +0.0016, 4, -1, 0},
    {-0.392, 0, 2, 0, -2},  {+0.297, 0, 10, 0, 0}, {+0.260, 0, 6, -1, 0},
    {+0.201, 0, 3, 0, 0},   {-0.161, 0, 2, 1, 0},  {+0.157, 0, 1, 1, 0},
    {-0.138, 0, 12, 0, 0},  {-0.127, 0, 8, -1, 0}, {+0.104, 0, 2, 0, 2},
    {+0.104, 0, 2, -2, 0},  {-0.079, 0, 5, 0, 0},  {+0.068, 0, 14, 0, 0},
    {+0.067, 0, 10, -1, 0}, {+0.054, 0, 4, 1, 0},  {-0.038, 0, 12, -1, 0},
    {-0.038, 0, 4, -2, 0},  {+0.037, 0, 7, 0, 0},  {-0.037, 0, 4, 0, 2},
    {-0.035, 0, 16, 0, 0},  {-0.030, 0, 3, 1, 0},  {+0.029, 0, 1, -1, 0},
    {-0.025, 0, 6, 1, 0},   {+0.023, 0, 0, 2, 0},  {+0.023, 0, 14, -1, 0},
    {-0.023, 0, 2, 2, 0},   {+0.022, 0, 6, -2, 0}, {-0.021, 0, 2, -1, -2},
    {-0.020, 0, 9, 0, 0},   {+0.019, 0, 18, 0, 0}, {+0.017, 0, 6, 0, 2},
    {+0.014, 0, 0, -1, 2},  {-0.014, 0, 16, -1, 0}, {+0.013, 0, 4, 0, -2},
    {+0.012, 0, 8, 1, 0},   {+0.011, 0, 11, 0, 0}, {+0.010, 0, 5, 1, 0},
    {-0.010, 0, 20, 0, 0},
};

// Table 50.B, apogee: the parallax, arcseconds, besides the constant 3245.251.
constexpr ApsisTerm ApogeeParallaxTerms[] = {
    {-9.147, 0, 2, 0, 0},   {-0.841, 0, 1, 0, 0},  {+0.697, 0, 0, 0, 2},
    {-0.656, +0.0016, 0, 1, 0}, {+0.355, 0, 4, 0, 0}, {+0.159, 0, 2, -1, 0},
    {+0.127, 0, 1, 1, 0},   {+0.065, 0, 4, -1, 0}, {+0.052, 0, 6, 0, 0},
    {+0.043, 0, 2, 1, 0},   {+0.031, 0, 2, 0, 2},  {-0.023, 0, 2, 0, -2},
    {+0.022, 0, 2, -2, 0},  {+0.019, 0, 2, 2, 0},  {-0.016, 0, 0, 2, 0},
    {+0.014, 0, 6, -1, 0},  {+0.010, 0, 8, 0, 0},
};
// clang-format on

constexpr double PerigeeParallaxBase = 3629.215; // arcseconds
constexpr double ApogeeParallaxBase = 3245.251;  // arcseconds
// Divided by the sine of the horizontal parallax, this radius gives the Moon's distance in
// kilometres.
constexpr double EarthEquatorialRadiusKm = 6378.14;
constexpr double ArcsecondsPerDegree = 3600;
// With k = 0 at ApsisEpochYear and each whole step of k one anomalistic month, these turn a year
// into a k and a k into centuries.
constexpr double ApsidesPerYear = 13.2555;    // anomalistic months per year, (50.1)
constexpr double ApsisEpochYear = 1999.97;    // k = 0
constexpr double ApsidesPerCentury = 1325.55; // T = k / 1325.55
constexpr double DaysPerJulianYear = 365.25;
constexpr JulianDay J2000 = 2451545.0;

// Each term's amplitude changes linearly with t before it multiplies trig of the combined argument
// in degrees, SinDeg for instants and CosDeg for parallaxes; an empty table sums to 0.
double SumTerms(std::span<const ApsisTerm> terms, double t, double d, double m, double f,
                double (*trig)(double)) {
    double sum = 0;
    for (const ApsisTerm& term : terms) {
        sum +=
            (term.Coefficient + term.PerCentury * t) * trig(term.D * d + term.M * m + term.F * f);
    }
    return sum;
}

} // namespace

LunarApsis LunarApsisOfNumber(double k) {
    // A whole k is a perigee and k + 0.5 an apogee; taking std::abs first makes negative numbers
    // work the same way, so -0.5, with fraction 0.5, is an apogee.
    const bool perigee = FracPart(std::abs(k)) < 0.25;
    // For example, k = 1325.55 gives t = 1.
    const double t = k / ApsidesPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    // (50.1) and the mean arguments that follow it, degrees.
    const double meanInstant =
        2451534.6698 + 27.55454989 * k - 0.0006691 * t2 - 0.000001098 * t3 + 0.0000000052 * t4;
    // The arguments are reduced by Normalize before the tables multiply them, d by as much as 24.
    const double d = Normalize(360, 171.9179 + 335.9106046 * k - 0.0100383 * t2 - 0.00001156 * t3 +
                                        0.000000055 * t4);
    const double m = Normalize(360, 347.3477 + 27.1577721 * k - 0.0008130 * t2 - 0.0000010 * t3);
    const double f = Normalize(360, 316.6109 + 364.5287911 * k - 0.0125053 * t2 - 0.0000148 * t3);

    // Value-initialised, so any field not set below stays zero.
    LunarApsis apsis{};
    apsis.Perigee = perigee;
    using Terms = std::span<const ApsisTerm>;
    // The sine terms are days added to the mean instant, a Julian Ephemeris Day; the UT Instant
    // derived from it next is the value NextLunarApsis compares with jd.
    apsis.Dynamical =
        meanInstant + SumTerms(perigee ? Terms(PerigeeInstantTerms) : Terms(ApogeeInstantTerms), t,
                               d, m, f, SinDeg);
    apsis.Instant = UniversalFromDynamical(apsis.Dynamical);
    // A constant for each kind plus cosine terms, all in arcseconds.
    apsis.Parallax = (perigee ? PerigeeParallaxBase : ApogeeParallaxBase) +
                     SumTerms(perigee ? Terms(PerigeeParallaxTerms) : Terms(ApogeeParallaxTerms), t,
                              d, m, f, CosDeg);
    // Example: the bare perigee constant 3629.215 arcseconds is 1.00812 degrees, whose sine
    // 0.017594 gives 6378.14 / 0.017594, about 362,500 km.
    apsis.DistanceKm = EarthEquatorialRadiusKm / SinDeg(apsis.Parallax / ArcsecondsPerDegree);
    return apsis;
}

LunarApsis NextLunarApsis(JulianDay jd) {
    // An approximate decimal year of jd, enough to place the first k below the answer.
    const double year = 2000 + (jd - J2000) / DaysPerJulianYear;
    // Start half an anomalistic month early, then step a half month at a time.
    double k = std::floor(2 * (year - ApsisEpochYear) * ApsidesPerYear) / 2 - 1;
    LunarApsis apsis = LunarApsisOfNumber(k);
    // Each step adds 0.5 to k, so perigees and apogees alternate about 13.8 days apart, and the
    // loop keeps the first whose UT instant is not earlier than jd; in the example k = 0 (mean
    // 2451534.67) is still early and k = 0.5, an apogee near 2451548.4, is returned.
    while (apsis.Instant < jd) {
        k += 0.5;
        apsis = LunarApsisOfNumber(k);
    }
    return apsis;
}

// Only the parallax from MoonPosition is used, taken in degrees since it goes straight to SinDeg;
// longitude and latitude are discarded.
double MoonDistanceKm(JulianDay jd) {
    double longitude = 0;
    double latitude = 0;
    double parallax = 0;
    MoonPosition(jd, longitude, latitude, parallax);
    return EarthEquatorialRadiusKm / SinDeg(parallax);
}
