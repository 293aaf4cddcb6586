#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "astro/rise_transit_set.h"

namespace {

// The observer at 42.44 N, 76.49 W and the sidereal time (degrees) at its local midnight
// starting 21 June 2024 (UT - 4 h).
constexpr double Longitude = 76.49;
constexpr double Latitude = 42.44;
constexpr double Sidereal = 329.846935;

// The Sun's right ascensions and declinations (degrees) at the three local midnights.
struct Positions {
    double Ra1, Dec1, Ra2, Dec2, Ra3, Dec3;
};
constexpr Positions MidsummerSun{89.2692, 23.436901, 90.308902, 23.438298, 91.348431, 23.432811};
constexpr Positions Moon{243.499839, -25.320558, 257.926361, -27.608692, 273.100772, -28.355701};
// Delta T in days: the value these regression values were made with.
constexpr double DeltaT = 55.184 / 86400;

RiseTransitSet Solve(double h0, double sidereal, double longitude, double latitude,
                     const Positions& p) {
    return SolveRiseTransitSet(h0, sidereal, DeltaT, longitude, latitude, p.Ra1, p.Dec1, p.Ra2,
                               p.Dec2, p.Ra3, p.Dec3);
}

} // namespace

// Regression values (the solver's own output when it was checked against PyEphem to the
// second); the independent check is Meeus' example 15.a in worked_examples_test.cpp.
TEST(SolveRiseTransitSet, RegressionDaysAtOneObserver) {
    struct Case {
        const char* What;
        double H0;
        Positions Body;
        RiseTransitSet Expected; // Rise, Transit, Set, RiseAzimuth, TransitAltitude, SetAzimuth
    };
    const Case cases[] = {
        {"sunrise and sunset",
         -1.338979,
         MidsummerSun,
         {0.226218, 0.547173, 0.868114, 55.910324, 70.996145, 304.084070}},
        {"astronomical twilight",
         -18,
         MidsummerSun,
         {0.134561, 0.547173, 0.959752, 30.250631, 70.996145, 329.736389}},
    };
    for (const Case& c : cases) {
        const RiseTransitSet r = Solve(c.H0, Sidereal, Longitude, Latitude, c.Body);
        EXPECT_NEAR(r.Rise, c.Expected.Rise, 5e-7) << c.What;
        EXPECT_NEAR(r.Transit, c.Expected.Transit, 5e-7) << c.What;
        EXPECT_NEAR(r.Set, c.Expected.Set, 5e-7) << c.What;
        // Azimuths are taken at the settled time, not at the pass before it.
        EXPECT_NEAR(r.RiseAzimuth, c.Expected.RiseAzimuth, 5e-3) << c.What;
        EXPECT_NEAR(r.TransitAltitude, c.Expected.TransitAltitude, 5e-7) << c.What;
        EXPECT_NEAR(r.SetAzimuth, c.Expected.SetAzimuth, 5e-3) << c.What;
    }
}

TEST(SolveRiseTransitSet, RiseAndSetBelongToThePassOfTheTransit) {
    // The Moon culminates just after local midnight and sets in the morning; its rise of the
    // evening belongs to the next pass, so this run gives the rise of the evening before.
    const RiseTransitSet r = Solve(-0.379333, Sidereal, Longitude, Latitude, Moon);
    EXPECT_NEAR(r.Transit, 0.013227, 5e-7);
    EXPECT_NEAR(r.TransitAltitude, 19.930415, 5e-7);
    EXPECT_NEAR(r.Set, 0.191618, 5e-7);
    EXPECT_NEAR(r.SetAzimuth, 231.137463, 5e-3);
    EXPECT_LT(r.Rise, 0);
    EXPECT_GT(r.Rise, r.Transit - 0.52);
    EXPECT_GT(r.RiseAzimuth, 90);
    EXPECT_LT(r.RiseAzimuth, 180);
}

TEST(SolveRiseTransitSet, MarkersWhenTheBodyNeverCrossesTheAltitude) {
    struct Case {
        const char* What;
        double H0, Longitude, Latitude;
        double Marker;
    };
    const Case cases[] = {
        {"midnight Sun at 69.6 N, 18.9 E", -0.8333333333333333, -18.9, 69.6, NeverSetsMarker},
        {"midsummer Sun never reaches 72 degrees at 42.44 N", 72, Longitude, Latitude,
         NeverRisesMarker},
        {"polar night at 80 S", -0.8333333333333333, Longitude, -80, NeverRisesMarker},
        {"at the pole itself", -0.8333333333333333, Longitude, 90, NeverSetsMarker},
    };
    for (const Case& c : cases) {
        const RiseTransitSet r = Solve(c.H0, Sidereal, c.Longitude, c.Latitude, MidsummerSun);
        EXPECT_EQ(r.Rise, c.Marker) << c.What;
        EXPECT_EQ(r.Set, c.Marker) << c.What;
        EXPECT_EQ(r.RiseAzimuth, NoAzimuth) << c.What;
        EXPECT_EQ(r.SetAzimuth, NoAzimuth) << c.What;
        // The transit is still computed: the Sun culminates 90 - |latitude - 23.44| high.
        EXPECT_NEAR(r.TransitAltitude, 90 - std::fabs(c.Latitude - 23.438), 0.01) << c.What;
        EXPECT_GE(r.Transit, 0) << c.What;
        EXPECT_LE(r.Transit, 1) << c.What;
    }
}

TEST(SolveRiseTransitSet, SunriseJustBeforeMidnightStaysWithItsPass) {
    // 4.94 E: the sunrise falls a second before local midnight; it is the rise of the day's
    // pass, and picking the day's events is left to the caller.
    const RiseTransitSet r = Solve(-1.338979, Sidereal, -4.94, Latitude, MidsummerSun);
    EXPECT_LT(r.Rise, 0);
    EXPECT_GT(r.Rise, -0.001);
    EXPECT_NEAR(r.RiseAzimuth, 55.91, 0.01);
}

TEST(SolveRiseTransitSet, GrazingSunriseIsFoundWhereTheMidnightDeclinationSaysPolarNight) {
    // 69.65 N, 18.96 E, 15 January 2024 (UT + 1): at local midnight the Sun's declination
    // keeps it below the horizon all day, but it climbs enough by noon to show for a quarter
    // of an hour (11:46:32 to 12:00:56). Positions, sidereal time and times from PyEphem:
    // Sun().compute(midnight) g_ra, g_dec and the sidereal time at longitude 0.
    const RiseTransitSet r =
        Solve(-0.8333333333333333, 98.909462, -18.96, 69.65,
              {295.090218, -21.436429, 296.167981, -21.261105, 297.242925, -21.078968});
    EXPECT_NEAR(r.Rise, 0.490648, 2.0 / 1440);
    EXPECT_NEAR(r.Set, 0.500645, 2.0 / 1440);
}

TEST(Interpolate, ReproducesAQuadraticExactly) {
    for (const double n : {-1.0, -0.5, 0.0, 0.3, 1.0}) {
        EXPECT_NEAR(Interpolate(n, 4, 1, 0), (n - 1) * (n - 1), 1e-12) << n;
    }
}

TEST(InterpolateAngle, RightAscensionsGrowThrough360) {
    for (const double n : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        EXPECT_NEAR(InterpolateAngle(n, 359.5, 0.5, 1.5), 0.5 + n, 1e-12) << n;
        EXPECT_NEAR(InterpolateAngle(n, 358.5, 359.5, 0.5), 359.5 + n, 1e-12) << n;
    }
}

TEST(SolveRiseTransitSetPair, GivesWhatTwoSingleSolutionsGive) {
    const Positions& p = MidsummerSun;
    RiseTransitSet sun{};
    RiseTransitSet twilight{};
    SolveRiseTransitSetPair(-1.338979, -18, Sidereal, DeltaT, Longitude, Latitude, p.Ra1, p.Dec1,
                            p.Ra2, p.Dec2, p.Ra3, p.Dec3, sun, twilight);
    for (const auto& [pair, h0] : {std::pair{sun, -1.338979}, std::pair{twilight, -18.0}}) {
        const RiseTransitSet single = Solve(h0, Sidereal, Longitude, Latitude, p);
        EXPECT_EQ(pair.Rise, single.Rise) << h0;
        EXPECT_EQ(pair.Transit, single.Transit) << h0;
        EXPECT_EQ(pair.Set, single.Set) << h0;
        EXPECT_EQ(pair.RiseAzimuth, single.RiseAzimuth) << h0;
        EXPECT_EQ(pair.SetAzimuth, single.SetAzimuth) << h0;
    }
}
