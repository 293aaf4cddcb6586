#include <initializer_list>

#include <gtest/gtest.h>

#include "astro/sidereal_time.h"
#include "astro/sun_position.h"

namespace {

// A computed value against an expected one. The published worked examples are checked in
// worked_examples_test.cpp; the values here are regression values unless a row says where
// they come from.
struct Row {
    const char* What;
    double Computed;
    double Expected;
    double Tolerance;
};

void ExpectAll(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        EXPECT_NEAR(row.Computed, row.Expected, row.Tolerance) << row.What;
    }
}

} // namespace

TEST(SiderealTime, MeanAndApparentAtZeroHoursAndLater) {
    ExpectAll({
        {"mean, 2000 January 1 0 h", MeanSiderealHours(2451544.5, 0), 6.664520, 5e-7},
        {"apparent, 2000 January 1 0 h", ApparentSiderealHours(2451544.5, 0), 6.664282, 5e-7},
        // Meeus, Astronomical Algorithms, example 12.a: 13h10m46.3668s.
        {"mean, 1987 April 10 0 h", MeanSiderealHours(2446895.5, 0), 13.1795463, 5e-8},
        // The hours term is added after the fraction of a revolution is taken.
        {"mean, 2000 January 1 20 h, unreduced", MeanSiderealHours(2451544.5, 20), 26.719278, 5e-7},
    });
}

TEST(SiderealTime, NegativeHoursGoBelowTheMidnightValue) {
    EXPECT_NEAR(MeanSiderealHours(2451544.5, -8),
                MeanSiderealHours(2451544.5, 0) - 8 * 1.00273790935, 1e-12);
}

TEST(Nutation, InLongitudeAndObliquityAt2000January1) {
    double longitude = 0;
    double obliquity = 0;
    Nutation(2451544.5, longitude, obliquity);
    ExpectAll({
        {"delta psi, arcseconds", longitude * 3600, -13.958, 5e-4},
        {"delta epsilon, arcseconds", obliquity * 3600, -5.757, 5e-4},
    });
}

TEST(SunLongitude, ApparentLongitude) {
    ExpectAll({
        {"2000 January 1.5", SunLongitude(2451545.0), 280.36765, 5e-6},
        {"1992 October 13.0", SunLongitude(2448908.5), 199.90508, 5e-6},
    });
}
