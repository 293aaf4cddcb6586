/*
 * Checks the lunar apsis search: one apsis found by its number against a printed example, each
 * apsis of 2024 against apsides.csv, and a search started exactly at an apsis.
 */
#include <gtest/gtest.h>

#include "astro/lunar_apsides.h"
#include "fixture_rows.h"

TEST(LunarApsisOfNumber, ReproducesMeeusExample50a) {
    // The apogee of 1988 October: k = -148.5, JDE = 2447442.3543, parallax 3240.679".
    const LunarApsis apsis = LunarApsisOfNumber(-148.5);
    EXPECT_FALSE(apsis.Perigee);
    EXPECT_NEAR(apsis.Dynamical, 2447442.3543, 5e-5);
    EXPECT_NEAR(apsis.Parallax, 3240.679, 5e-4);
}

TEST(NextLunarApsis, FindsEveryPerigeeAndApogeeOf2024Within30MinutesAnd50Km) {
    const auto rows = ReadFixtureRows("apsides.csv");
    ASSERT_EQ(rows.size(), 27u);
    JulianDay from = 2460310.5; // 2024 January 1, 0 h UT
    for (const auto& row : rows) {
        const LunarApsis apsis = NextLunarApsis(from);
        const JulianDay expected = std::stod(row[1]);
        EXPECT_EQ(apsis.Perigee, row[0] == "perigee") << row[1];
        EXPECT_NEAR(apsis.Instant, expected, 30.0 / 1440) << row[0] << " " << row[1];
        EXPECT_NEAR(apsis.DistanceKm, std::stod(row[2]), 50) << row[0] << " " << row[1];
        // The search returns an apsis lying at its start, so restarting a day later skips the one
        // just found.
        from = apsis.Instant + 1;
    }
    EXPECT_GT(NextLunarApsis(from).Instant, 2460676.5); // none left in 2024
}

TEST(NextLunarApsis, ReturnsAnApsisAtItsOwnInstant) {
    const LunarApsis apsis = NextLunarApsis(2460400);
    EXPECT_EQ(NextLunarApsis(apsis.Instant).Instant, apsis.Instant);
    // A millionth of a day later, the search must give the other kind of apsis.
    EXPECT_NE(NextLunarApsis(apsis.Instant + 1e-6).Perigee, apsis.Perigee);
}
