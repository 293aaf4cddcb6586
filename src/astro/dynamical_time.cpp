// Delta T from the piecewise polynomials of Espenak and Meeus: a fit to the historical
// record before 2005, their extrapolation after it, and the long-term parabola
// -20 + 32 u^2 (u centuries from 1820) outside the years -500 to 2150.
#include "astro/dynamical_time.h"

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double DaysPerJulianYear = 365.25;
// Years are counted from this epoch in Julian years of 365.25 days.
constexpr JulianDay J2000 = 2451545.0; // 2000 January 1.5

// The long-term parabola, in seconds.
double LongTermDeltaT(double year) {
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

// c[0] + c[1] t + c[2] t^2 + ... for the coefficients given.
template <int N> double Polynomial(const double (&c)[N], double t) {
    double sum = 0;
    for (int i = N - 1; i >= 0; --i) {
        sum = sum * t + c[i];
    }
    return sum;
}

} // namespace

double DeltaTSeconds(double year) {
    // Both ends are handled here, so every later test only sees years from -500 up to but not
    // including 2150.
    if (year < -500 || year >= 2150) {
        return LongTermDeltaT(year);
    }
    if (year < 500) {
        return Polynomial(
            {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521},
            year / 100);
    }
    if (year < 1600) {
        return Polynomial(
            {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073},
            (year - 1000) / 100);
    }
    if (year < 1700) {
        return Polynomial({120, -0.9808, -0.01532, 1 / 7129.0}, year - 1600);
    }
    if (year < 1800) {
        return Polynomial({8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0}, year - 1700);
    }
    if (year < 1860) {
        return Polynomial({13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                           -0.0000001699, 0.000000000875},
                          year - 1800);
    }
    if (year < 1900) {
        return Polynomial({7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0},
                          year - 1860);
    }
    if (year < 1920) {
        return Polynomial({-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, year - 1900);
    }
    if (year < 1941) {
        return Polynomial({21.20, 0.84493, -0.076100, 0.0020936}, year - 1920);
    }
    if (year < 1961) {
        return Polynomial({29.07, 0.407, -1 / 233.0, 1 / 2547.0}, year - 1950);
    }
    if (year < 1986) {
        return Polynomial({45.45, 1.067, -1 / 260.0, -1 / 718.0}, year - 1975);
    }
    if (year < 2005) {
        return Polynomial({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599},
                          year - 2000);
    }
    if (year < 2050) {
        return Polynomial({62.92, 0.32217, 0.005589}, year - 2000);
    }
    // Only 2050 to 2150 reaches this line. For 2100, u = 2.8 gives 230.88 seconds, and subtracting
    // 0.5628 x 50 = 28.14 leaves 202.74.
    return LongTermDeltaT(year) - 0.5628 * (2150 - year);
}

double DeltaTDaysAt(JulianDay jd) {
    // A Julian day 365.25 days after J2000 gives the year 2001.0.
    return DeltaTSeconds(2000 + (jd - J2000) / DaysPerJulianYear) / SecondsPerDay;
}

JulianDay UniversalFromDynamical(JulianDay jde) {
    // Delta T is taken at the JDE itself, not at the UT being sought, so no iteration is needed;
    // this relies on Delta T changing very little within a day.
    return jde - DeltaTDaysAt(jde);
}
