// Regression values of the Moon's illumination and phases (the engine's own output, kept to
// catch changes); the independent checks are Meeus' example 49.a in worked_examples_test.cpp
// and the far-year phases against PyEphem in delta_t_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/moon_phase.h"

TEST(MoonIllumination, RegressionValues) {
    struct Case {
        JulianDay Jd;
        double Fraction;   // to 7 decimals
        double Elongation; // degrees, to 6 decimals
    };
    const Case cases[] = {{2460482.6666666665, 0.9894162, 169.068826},
                          {2451545.0, 0.2306103, 302.870783}};
    for (const Case& c : cases) {
        double fraction = NAN, elongation = NAN;
        MoonIllumination(c.Jd, fraction, elongation);
        EXPECT_NEAR(fraction, c.Fraction, 5e-8) << c.Jd;
        EXPECT_NEAR(elongation, c.Elongation, 5e-7) << c.Jd;
    }
}

TEST(NextPrincipalPhase, RegressionPhasesOneAfterAnother) {
    struct Case {
        JulianDay Phase; // UT, to 6 decimals
        PhaseKind Kind;
    };
    const Case cases[] = {
        {2460483.548126, PhaseKind::FullMoon}, {2460490.412401, PhaseKind::LastQuarter},
        {2460497.456978, PhaseKind::NewMoon},  {2460505.450471, PhaseKind::FirstQuarter},
        {2460512.929587, PhaseKind::FullMoon}, {2460519.620008, PhaseKind::LastQuarter}};
    JulianDay jd = 2460482.6666666665; // 2024 June 21, 4 h UT
    for (const Case& c : cases) {
        JulianDay phase = 0;
        PhaseKind kind = PhaseKind::NewMoon;
        NextPrincipalPhase(jd, phase, kind);
        EXPECT_NEAR(phase, c.Phase, 5e-7) << jd;
        EXPECT_EQ(kind, c.Kind) << jd;
        jd = phase + 1e-5; // just after the phase found
    }
}

TEST(NextPrincipalPhase, RegressionNewMoonOf1977) {
    JulianDay phase = 0;
    PhaseKind kind = PhaseKind::FullMoon;
    NextPrincipalPhase(2443190.0, phase, kind);
    EXPECT_NEAR(phase, 2443192.651900, 5e-7);
    EXPECT_EQ(kind, PhaseKind::NewMoon);
}

TEST(NextPrincipalPhase, AnInstantEqualToAPhaseReturnsThatPhase) {
    JulianDay phase = 0;
    PhaseKind kind = PhaseKind::NewMoon;
    NextPrincipalPhase(2460482.6666666665, phase, kind);
    JulianDay again = 0;
    PhaseKind againKind = PhaseKind::NewMoon;
    NextPrincipalPhase(phase, again, againKind);
    EXPECT_EQ(again, phase);
    EXPECT_EQ(againKind, kind);
}

struct FoundPhase {
    JulianDay Instant; // UT
    PhaseKind Kind;
};

// Every principal phase from 1880 to 2099, each found from just after the one before.
std::vector<FoundPhase> PhasesFrom1880To2099() {
    const JulianDay end = JulianDayFromDate(2100, 1, 1, 0);
    std::vector<FoundPhase> phases;
    FoundPhase phase{};
    NextPrincipalPhase(JulianDayFromDate(1880, 1, 1, 0), phase.Instant, phase.Kind);
    while (phase.Instant < end) {
        phases.push_back(phase);
        NextPrincipalPhase(phase.Instant + 1e-5, phase.Instant, phase.Kind);
    }
    return phases;
}

// Each phase follows the one before in the order New, First Quarter, Full, Last Quarter, no
// more than 8.3 days later (the longest interval between quarters), and at each the
// illumination agrees: the disc dark at New Moon, full at Full Moon, the elongation 90
// degrees times the kind.
TEST(NextPrincipalPhase, PhasesFollowInOrderAndAgreeWithTheIllumination) {
    const std::vector<FoundPhase> phases = PhasesFrom1880To2099();
    ASSERT_GT(phases.size(), 8000u);
    for (size_t i = 0; i < phases.size(); ++i) {
        const FoundPhase& phase = phases[i];
        const int16_t kind = static_cast<int16_t>(phase.Kind);
        if (i > 0) {
            ASSERT_GT(phase.Instant, phases[i - 1].Instant);
            ASSERT_LE(phase.Instant - phases[i - 1].Instant, 8.3) << phase.Instant;
            ASSERT_EQ(kind, (static_cast<int16_t>(phases[i - 1].Kind) + 1) % 4) << phase.Instant;
        }
        double fraction = NAN, elongation = NAN;
        MoonIllumination(phase.Instant, fraction, elongation);
        ASSERT_NEAR(std::remainder(elongation - 90 * kind, 360), 0, 0.5) << phase.Instant;
        if (phase.Kind == PhaseKind::NewMoon) {
            ASSERT_LT(fraction, 0.003) << phase.Instant;
        } else if (phase.Kind == PhaseKind::FullMoon) {
            ASSERT_GT(fraction, 0.997) << phase.Instant;
        }
    }
}

// From any instant, also before 1900 January 0 where the lunation count is negative, the
// phase returned is the first one at or after the instant.
TEST(NextPrincipalPhase, ReturnsTheFirstPhaseAtOrAfterAnyInstant) {
    const std::vector<FoundPhase> phases = PhasesFrom1880To2099();
    const JulianDay end = phases.back().Instant;
    for (JulianDay jd = phases.front().Instant; jd <= end; jd += 0.37) {
        const auto first = std::lower_bound(
            phases.begin(), phases.end(), jd,
            [](const FoundPhase& phase, JulianDay instant) { return phase.Instant < instant; });
        FoundPhase found{};
        NextPrincipalPhase(jd, found.Instant, found.Kind);
        ASSERT_EQ(found.Instant, first->Instant) << jd;
        ASSERT_EQ(found.Kind, first->Kind) << jd;
    }
}

TEST(MoonIllumination, StaysWithinRangeFrom1950To2099) {
    const JulianDay start = JulianDayFromDate(1950, 1, 1, 0);
    const JulianDay end = JulianDayFromDate(2100, 1, 1, 0);
    for (JulianDay jd = start; jd < end; jd += 1.37) {
        double fraction = NAN, elongation = NAN;
        MoonIllumination(jd, fraction, elongation);
        ASSERT_TRUE(fraction >= 0 && fraction <= 1) << jd << ": " << fraction;
        ASSERT_TRUE(elongation >= 0 && elongation <= 360) << jd << ": " << elongation;
    }
}
