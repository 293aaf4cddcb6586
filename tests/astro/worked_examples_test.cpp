// The engine against the worked examples of Jean Meeus, Astronomical Algorithms, 2nd ed.
// (Willmann-Bell, 1998), at the precision the book prints them: each row names its example
// and page, and its tolerance is half a unit of the last printed digit unless a comment
// says why the engine, which keeps the shorter series of Meeus' Astronomical Formulae for
// Calculators for the Sun, the Moon and the phases, agrees less closely.
#include <cctype>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "astro/dynamical_time.h"
#include "astro/horizon.h"
#include "astro/julian_day.h"
#include "astro/moon_phase.h"
#include "astro/moon_position.h"
#include "astro/rise_transit_set.h"
#include "astro/sidereal_time.h"
#include "astro/sun_position.h"

namespace {

struct Example {
    const char* What; // the example, its page and the quantity
    double Computed;
    double Printed;
    double Tolerance;
};

void PrintTo(const Example& example, std::ostream* out) {
    *out << example.What;
}

double HoursOf(int hours, int minutes, double seconds) {
    return hours + minutes / 60.0 + seconds / 3600;
}

double MoonLongitudeAt(JulianDay jd) {
    double longitude = 0, latitude = 0, parallax = 0;
    MoonPosition(jd, longitude, latitude, parallax);
    return longitude;
}

double MoonLatitudeAt(JulianDay jd) {
    double longitude = 0, latitude = 0, parallax = 0;
    MoonPosition(jd, longitude, latitude, parallax);
    return latitude;
}

double NutationInLongitudeArcseconds(JulianDay jd) {
    double longitude = 0, obliquity = 0;
    Nutation(jd, longitude, obliquity);
    return longitude * 3600;
}

double NutationInObliquityArcseconds(JulianDay jd) {
    double longitude = 0, obliquity = 0;
    Nutation(jd, longitude, obliquity);
    return obliquity * 3600;
}

// The dynamical instant (JDE) of the first principal phase at or after a JDE.
JulianDay NextPhaseJde(JulianDay jde) {
    JulianDay phase = 0;
    PhaseKind kind = PhaseKind::NewMoon;
    NextPrincipalPhase(jde - DeltaTDaysAt(jde), phase, kind);
    return phase + DeltaTDaysAt(phase);
}

// Example 15.a, p. 103: Venus at Boston (42 deg 20' N, 71 deg 05' W) on 1988 March 20, with
// Delta T = 56 s, the apparent sidereal time 177.74208 deg at 0 h UT, h0 = -0.5667 deg and
// Venus' apparent places at 0 h TD of March 19, 20 and 21.
RiseTransitSet VenusAtBoston() {
    return SolveRiseTransitSet(-0.5667, 177.74208, 56.0 / 86400, 71.0833, 42.3333, 40.68021,
                               18.04761, 41.73129, 18.44092, 42.78204, 18.82742);
}

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, AgreesAtThePrintedPrecision) {
    const Example& example = GetParam();
    EXPECT_NEAR(example.Computed, example.Printed, example.Tolerance) << example.What;
}

const Example Examples[] = {
    // Chapter 7, Julian day.
    {"7.a p. 61: 1957 October 4.81 JD", JulianDayFromDate(1957, 10, 4, 0.81 * 24), 2436116.31,
     0.005},
    {"7.b p. 61: 333 January 27.5 JD (Julian calendar)", JulianDayFromDate(333, 1, 27, 12),
     1842713.0, 0.05},
    // Chapter 12, sidereal time: 13h10m46.3668s mean, 13h10m46.1351s apparent.
    {"12.a p. 88: 1987 April 10 0h UT mean sidereal time, hours", MeanSiderealHours(2446895.5, 0),
     HoursOf(13, 10, 46.3668), 0.00005 / 3600},
    // The engine's nutation keeps the four largest terms of Formulae for Calculators:
    // the right ascension of the equinox agrees to a few thousandths of a second.
    {"12.a p. 88: 1987 April 10 0h UT apparent sidereal time, hours",
     ApparentSiderealHours(2446895.5, 0), HoursOf(13, 10, 46.1351), 0.005 / 3600},
    // Chapter 22, nutation, 1987 April 10 0h TD: -3.788" and +9.443". The four-term series
    // is good to about a tenth of an arcsecond.
    {"22.a p. 148: nutation in longitude, arcseconds", NutationInLongitudeArcseconds(2446895.5),
     -3.788, 0.1},
    {"22.a p. 148: nutation in obliquity, arcseconds", NutationInObliquityArcseconds(2446895.5),
     9.443, 0.1},
    // Chapter 25, the Sun at 1992 October 13.0 TD: apparent longitude 199.90895 deg. The
    // engine's Sun (Formulae for Calculators, with its perturbation terms) is closer to the
    // high-accuracy 199.907347 deg of example 25.b than to 25.a's low-accuracy formula.
    {"25.a p. 165: apparent longitude of the Sun, degrees", SunLongitude(2448908.5), 199.90895,
     0.005},
    // Chapter 47, the Moon at 1992 April 12.0 TD: geocentric longitude 133.162655 deg and
    // latitude -3.229126 deg. The engine's shorter series agrees to a few arcseconds.
    {"47.a p. 342: geocentric longitude of the Moon, degrees", MoonLongitudeAt(2448724.5),
     133.162655, 0.002},
    {"47.a p. 342: geocentric latitude of the Moon, degrees", MoonLatitudeAt(2448724.5), -3.229126,
     0.001},
    // Chapter 49, the New Moon of 1977 February: JDE 2443192.65118. The phase terms of
    // Formulae for Calculators are good to a few minutes.
    {"49.a p. 353: New Moon of 1977 February, JDE", NextPhaseJde(2443190.0), 2443192.65118,
     3.0 / 1440},
    // Chapter 15, Venus at Boston: rising 0.51766 and transit 0.81980 of the day (12h25m and
    // 19h41m UT) after one correction; iterating further moves them by less than their last
    // digit. (The example's setting, 0.12130, belongs to the pass before this transit; the
    // solver gives the setting after it, a day later.)
    {"15.a p. 104: rising of Venus, fraction of the day", VenusAtBoston().Rise, 0.51766, 0.00001},
    {"15.a p. 104: transit of Venus, fraction of the day", VenusAtBoston().Transit, 0.81980,
     0.00001},
};

std::string RowName(const testing::TestParamInfo<Example>& info) {
    std::string name;
    for (const char* c = info.param.What; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            name += *c;
        }
    }
    return name.substr(0, 40) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Meeus, WorkedExample, testing::ValuesIn(Examples), RowName);

} // namespace
