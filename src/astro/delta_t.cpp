/*
 * Computes Delta T in seconds from a decimal year by walking a chain of year ranges, each with its
 * own polynomial, and in days from a Julian day by first turning it into a year of mean Gregorian
 * length. The ranges are tested with `<` in ascending order, so a year exactly on a boundary, such
 * as 1600, takes the later range's polynomial. Years before -500 and from 2150 on use the
 * long-term parabola alone, and years from 2050 to 2150 use the parabola less a linear term.
 */
#include "astro/delta_t.h"

#include <array>
#include <cstddef>

namespace {

// Julian day of 2000 January 1.5 (J2000.0) and the mean Gregorian year in days, to turn a
// Julian day into a year with its fraction.
constexpr double J2000JulianDay = 2451545.0;
constexpr double GregorianYearDays = 365.2425;
constexpr double SecondsPerDay = 86400;

// sum of coefficients[i] * x^i
template <std::size_t N> double Polynomial(double x, const std::array<double, N>& coefficients) {
    double sum = 0;
    // Horner's rule from the highest coefficient down: for {a, b, c} at x = 2 the sum goes c, 2c +
    // b, then 4c + 2b + a; the post-decrement test stops after index 0.
    for (std::size_t i = N; i-- > 0;) {
        sum = sum * x + coefficients[i];
    }
    return sum;
}

// The long-term parabola (Morrison and Stephenson 2004), seconds.
double LongTermParabola(double year) {
    // For year 2150, u = 3.3 and the result is 32 x 10.89 - 20 = 328.48 seconds.
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

} // namespace

double DeltaTSeconds(double y) {
    if (y < -500) {
        return LongTermParabola(y);
    }
    if (y < 500) {
        return Polynomial(y / 100, std::array{10583.6, -1014.41, 33.78311, -5.952053, -0.1798452,
                                              0.022174192, 0.0090316521});
    }
    if (y < 1600) {
        return Polynomial((y - 1000) / 100, std::array{1574.2, -556.01, 71.23472, 0.319781,
                                                       -0.8503463, -0.005050998, 0.0083572073});
    }
    if (y < 1700) {
        return Polynomial(y - 1600, std::array{120.0, -0.9808, -0.01532, 1 / 7129.0});
    }
    if (y < 1800) {
        return Polynomial(y - 1700,
                          std::array{8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0});
    }
    if (y < 1860) {
        return Polynomial(y - 1800, std::array{13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                               0.0000121272, -0.0000001699, 0.000000000875});
    }
    if (y < 1900) {
        return Polynomial(
            y - 1860, std::array{7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0});
    }
    if (y < 1920) {
        return Polynomial(y - 1900, std::array{-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    }
    if (y < 1941) {
        return Polynomial(y - 1920, std::array{21.20, 0.84493, -0.076100, 0.0020936});
    }
    if (y < 1961) {
        return Polynomial(y - 1950, std::array{29.07, 0.407, -1 / 233.0, 1 / 2547.0});
    }
    if (y < 1986) {
        return Polynomial(y - 1975, std::array{45.45, 1.067, -1 / 260.0, -1 / 718.0});
    }
    if (y < 2005) {
        return Polynomial(
            y - 2000, std::array{63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    }
    if (y < 2050) {
        return Polynomial(y - 2000, std::array{62.92, 0.32217, 0.005589});
    }
    if (y < 2150) {
        // The subtracted term is zero at 2150, so this range meets the plain parabola used beyond
        // it; at 2050 it takes off 56.28 seconds.
        return LongTermParabola(y) - 0.5628 * (2150 - y);
    }
    return LongTermParabola(y);
}

double DeltaTDaysAt(JulianDay jd) {
    // Divides by the mean Gregorian year and then by 86400, turning seconds into days.
    return DeltaTSeconds(2000 + (jd - J2000JulianDay) / GregorianYearDays) / SecondsPerDay;
}
