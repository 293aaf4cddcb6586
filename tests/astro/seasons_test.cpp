#include <gtest/gtest.h>

#include "astro/dynamical_time.h"
#include "astro/seasons.h"
#include "fixture_rows.h"

namespace {

constexpr double Minute = 1.0 / 1440; // days

} // namespace

TEST(SeasonDynamicalInstant, ReproducesMeeusExample27a) {
    // The June solstice of 1962: JDE = 2437837.39245 (21h25m08s TD).
    EXPECT_NEAR(SeasonDynamicalInstant(1962, Season::JuneSolstice), 2437837.39245, 5e-6);
}

TEST(SeasonInstant, MatchesTheEphemerisTo1MinuteIn2024To2026) {
    const auto rows = ReadFixtureRows("seasons.csv");
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& row : rows) {
        const int year = std::stoi(row[0]);
        const auto season = static_cast<Season>(std::stoi(row[1]));
        EXPECT_NEAR(SeasonInstant(year, season), std::stod(row[2]), Minute)
            << year << " season " << row[1];
    }
}

TEST(DeltaTSeconds, FollowsTheObservedValues) {
    // Delta T observed at the start of the year (Astronomical Almanac), seconds.
    struct Case {
        double Year, Seconds;
    };
    for (const Case& c : {Case{1900, -2.72}, Case{1950, 29.15}, Case{2000, 63.83}}) {
        EXPECT_NEAR(DeltaTSeconds(c.Year), c.Seconds, 0.5) << c.Year;
    }
    // The extrapolation keeps growing smoothly across the pieces after 2005.
    EXPECT_NEAR(DeltaTSeconds(2049.999), DeltaTSeconds(2050), 1.0);
    EXPECT_NEAR(DeltaTSeconds(2149.999), DeltaTSeconds(2150), 1.0);
    EXPECT_NEAR(UniversalFromDynamical(2451545.0), 2451545.0 - 63.86 / 86400, 1e-6);
}
