// Regression values of the Moon's position (the engine's own output, kept to catch
// changes); the independent check is Meeus' example 47.a in worked_examples_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "astro/angles.h"
#include "astro/moon_position.h"

TEST(MoonPosition, RegressionPositions) {
    struct Case {
        JulianDay Jd;
        double Longitude, Latitude, Parallax; // degrees, to 6 decimals
    };
    const Case cases[] = {{2448724.5, 133.161388, -3.229313, 0.991984},
                          {2451545.0, 223.317708, 5.171287, 0.908100}};
    for (const Case& c : cases) {
        double longitude = 0, latitude = 0, parallax = 0;
        MoonPosition(c.Jd, longitude, latitude, parallax);
        EXPECT_NEAR(longitude, c.Longitude, 5e-7) << c.Jd;
        EXPECT_NEAR(latitude, c.Latitude, 5e-7) << c.Jd;
        EXPECT_NEAR(parallax, c.Parallax, 5e-7) << c.Jd;
    }
}

TEST(MoonPosition, RegressionCorrectedArgumentsOfAnInstant) {
    const double t = CenturiesSince1900(2448724.5);
    LunarArguments arguments = MeanLunarArguments(t);
    CorrectLunarArguments(t, arguments);
    EXPECT_NEAR(arguments.MeanLongitude, 134.291905, 5e-7);
    EXPECT_NEAR(arguments.SunAnomaly, 97.638277, 5e-7);
    EXPECT_NEAR(arguments.MoonAnomaly, 5.152330, 5e-7);
    EXPECT_NEAR(arguments.Elongation, 113.846046, 5e-7);
    EXPECT_NEAR(arguments.NodeDistance, 219.919232, 5e-7);
    EXPECT_NEAR(arguments.Node, 274.399583, 5e-7);
    EXPECT_NEAR(arguments.E, 0.997691, 5e-7);
}

// The eccentricity factor enters once per multiple of the Sun's anomaly; the one exception
// of the series is the second parallax term in 2M' - 2D, which carries E without M.
TEST(MoonTerms, EccentricityPowerFollowsTheSunAnomalyMultiple) {
    const struct {
        const char* Name;
        std::span<const LunarTerm> Terms;
    } tables[] = {
        {"longitude", LongitudeTerms}, {"latitude", LatitudeTerms}, {"parallax", ParallaxTerms}};
    int exceptions = 0;
    for (const auto& table : tables) {
        for (const LunarTerm& term : table.Terms) {
            if (term.EPower == std::abs(term.M)) {
                continue;
            }
            ++exceptions;
            EXPECT_STREQ(table.Name, "parallax");
            EXPECT_EQ(term.Coefficient, -0.000029);
            EXPECT_EQ(term.D, -2);
            EXPECT_EQ(term.MPrime, 2);
            EXPECT_EQ(term.M, 0);
            EXPECT_EQ(term.F, 0);
            EXPECT_EQ(term.EPower, 1);
        }
    }
    EXPECT_EQ(exceptions, 1);
}

// Each term's sine and cosine, formed from the multiples of the arguments by the
// angle-addition formulas, equal those of the term's argument computed directly.
TEST(MoonTerms, TermArgumentsMatchTheirDirectEvaluation) {
    const std::span<const LunarTerm> tables[] = {LongitudeTerms, LatitudeTerms, ParallaxTerms};
    for (const JulianDay jd : {2415020.0, 2448724.5, 2460482.6666666665, 2488069.5}) {
        const double t = CenturiesSince1900(jd);
        LunarArguments arguments = MeanLunarArguments(t);
        CorrectLunarArguments(t, arguments);
        const LunarTermAngles angles = PrepareTermAngles(arguments);
        for (const std::span<const LunarTerm> table : tables) {
            for (size_t i = 0; i < table.size(); ++i) {
                const LunarTerm& term = table[i];
                const double argument =
                    term.D * arguments.Elongation + term.M * arguments.SunAnomaly +
                    term.MPrime * arguments.MoonAnomaly + term.F * arguments.NodeDistance;
                const double scale = term.Coefficient * std::pow(arguments.E, term.EPower);
                const std::span<const LunarTerm> one = table.subspan(i, 1);
                EXPECT_NEAR(SumSineTerms(one, angles), scale * SinDeg(argument), 1e-12)
                    << jd << ", term " << i;
                EXPECT_NEAR(SumCosineTerms(one, angles), scale * CosDeg(argument), 1e-12)
                    << jd << ", term " << i;
            }
        }
    }
}

TEST(MoonPosition, StaysWithinTheMoonsRangesFrom1950To2099) {
    const JulianDay start = JulianDayFromDate(1950, 1, 1, 0);
    const JulianDay end = JulianDayFromDate(2100, 1, 1, 0);
    for (JulianDay jd = start; jd < end; jd += 1.37) {
        double longitude = NAN, latitude = NAN, parallax = NAN;
        MoonPosition(jd, longitude, latitude, parallax);
        ASSERT_TRUE(longitude > -10 && longitude < 370) << jd << ": " << longitude;
        ASSERT_LE(std::fabs(latitude), 5.35) << jd; // the orbit's inclination, 5.3 degrees
        ASSERT_TRUE(parallax > 0.89 && parallax < 1.03) << jd << ": " << parallax;
    }
}
