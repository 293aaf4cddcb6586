// Equinoxes and solstices from Meeus, Astronomical Algorithms, ch. 27: JDE0 from the
// polynomials of Table 27.B, then JDE = JDE0 + 0.00001 S / dlambda with the periodic terms
// of Table 27.C (the steps before Example 27.a).
#include "astro/seasons.h"

#include "astro/angles.h"
#include "astro/dynamical_time.h"

namespace {

// Table 27.B: JDE0 = C0 + C1 Y + C2 Y^2 + C3 Y^3 + C4 Y^4 with Y = (year - 2000) / 1000.
struct MeanSeason {
    double C0, C1, C2, C3, C4; // days
};

// clang-format off
constexpr MeanSeason MeanSeasons[SeasonCount] = {
    {2451623.80984, 365242.37404, +0.05169, -0.00411, -0.00057}, // March equinox
    {2451716.56767, 365241.62603, +0.00325, +0.00888, -0.00030}, // June solstice
    {2451810.21715, 365242.01767, -0.11575, +0.00337, +0.00078}, // September equinox
    {2451900.05952, 365242.74049, -0.06223, -0.00823, +0.00032}, // December solstice
};

// Table 27.C: A cos(B + C T), A in units of 0.00001 day, B in degrees, C in degrees per
// Julian century T from J2000.0.
struct SeasonTerm {
    double A, B, C;
};

constexpr SeasonTerm SeasonTerms[] = {
    {485, 324.96,   1934.136}, {203, 337.23,  32964.467}, {199, 342.08,     20.186},
    {182,  27.85, 445267.112}, {156,  73.14,  45036.886}, {136, 171.52,  22518.443},
    { 77, 222.54,  65928.934}, { 74, 296.72,   3034.906}, { 70, 243.58,   9037.513},
    { 58, 119.81,  33718.147}, { 52, 297.17,    150.678}, { 50,  21.02,   2281.226},
    { 45, 247.54,  29929.562}, { 44, 325.15,  31555.956}, { 29,  60.93,   4443.417},
    { 18, 155.12,  67555.328}, { 17, 288.79,   4562.452}, { 16, 198.04,  62894.029},
    { 14, 199.76,  31436.921}, { 12,  95.39,  14577.848}, { 12, 287.11,  31931.756},
    { 12, 320.81,  34777.259}, {  9, 227.73,   1222.114}, {  8,  15.45,  16859.074},
};
// clang-format on

constexpr double J2000 = 2451545.0;      // JDE of 2000 January 1.5
constexpr double DaysPerCentury = 36525; // Julian century
constexpr double TermUnit = 0.00001;     // days per unit of A

} // namespace

JulianDay SeasonDynamicalInstant(int year, Season season) {
    const MeanSeason& mean = MeanSeasons[static_cast<int>(season)];
    const double y = (year - 2000) / 1000.0;
    const double jde0 = mean.C0 + y * (mean.C1 + y * (mean.C2 + y * (mean.C3 + y * mean.C4)));
    const double t = (jde0 - J2000) / DaysPerCentury;
    const double w = 35999.373 * t - 2.47; // degrees
    const double deltaLambda = 1 + 0.0334 * CosDeg(w) + 0.0007 * CosDeg(2 * w);
    double s = 0;
    for (const SeasonTerm& term : SeasonTerms) {
        s += term.A * CosDeg(term.B + term.C * t);
    }
    return jde0 + TermUnit * s / deltaLambda;
}

JulianDay SeasonInstant(int year, Season season) {
    return UniversalFromDynamical(SeasonDynamicalInstant(year, season));
}
