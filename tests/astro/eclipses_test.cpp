#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "astro/eclipses.h"
#include "astro/julian_day.h"
#include "fixture_rows.h"

namespace {

constexpr double Minute = 1.0 / 1440; // days

const char* KindName(EclipseKind kind) {
    switch (kind) {
    case EclipseKind::Penumbral:
        return "penumbral";
    case EclipseKind::Partial:
        return "partial";
    case EclipseKind::Total:
        return "total";
    case EclipseKind::Annular:
        return "annular";
    case EclipseKind::Hybrid:
        return "hybrid";
    }
    return "";
}

} // namespace

TEST(ShadowAtSyzygy, ReproducesMeeusExamples54aAnd54b) {
    // 54.a, the solar eclipse of 1993 May 21: gamma = 1.1348, u = 0.0097, magnitude 0.740,
    // greatest eclipse JDE 2449129.098 (14h21m TD).
    const SyzygyShadow solar = ShadowAtSyzygy(-82);
    EXPECT_TRUE(solar.NearNode);
    EXPECT_NEAR(solar.Dynamical, 2449129.098, 2e-4);
    EXPECT_NEAR(solar.Gamma, 1.1348, 5e-5);
    EXPECT_NEAR(solar.U, 0.0097, 5e-5);
    Eclipse eclipse{};
    ASSERT_TRUE(EclipseAtSyzygy(-82, eclipse));
    EXPECT_EQ(eclipse.Kind, EclipseKind::Partial);
    EXPECT_NEAR(eclipse.Magnitude, 0.740, 5e-4);

    // 54.b, the lunar eclipse of 1997 September 16: JDE 2450708.2835, gamma = -0.3791,
    // u = -0.0131.
    const SyzygyShadow lunar = ShadowAtSyzygy(-28.5);
    EXPECT_TRUE(lunar.NearNode);
    EXPECT_NEAR(lunar.Dynamical, 2450708.2835, 5e-5);
    EXPECT_NEAR(lunar.Gamma, -0.3791, 5e-5);
    EXPECT_NEAR(lunar.U, -0.0131, 5e-5);
}

TEST(NextEclipse, NamesWellKnownEclipsesRight) {
    struct Case {
        int Year, Month, Day; // UT date of greatest eclipse
        EclipseBody Body;
        EclipseKind Kind;
    };
    const Case cases[] = {
        {2024, 4, 8, EclipseBody::Solar, EclipseKind::Total},
        {2023, 10, 14, EclipseBody::Solar, EclipseKind::Annular},
        {2023, 4, 20, EclipseBody::Solar, EclipseKind::Hybrid},
        {2014, 4, 29, EclipseBody::Solar, EclipseKind::Annular}, // not central
        {1999, 8, 11, EclipseBody::Solar, EclipseKind::Total},
        {2025, 3, 14, EclipseBody::Lunar, EclipseKind::Total},
        {2015, 4, 4, EclipseBody::Lunar, EclipseKind::Total}, // the umbra only just filled
        {2023, 10, 28, EclipseBody::Lunar, EclipseKind::Partial},
        {2024, 3, 25, EclipseBody::Lunar, EclipseKind::Penumbral},
    };
    for (const Case& c : cases) {
        const JulianDay day = JulianDayFromCivilDate(c.Year, c.Month, c.Day);
        const Eclipse eclipse = NextEclipse(day, c.Body);
        EXPECT_LT(eclipse.Greatest, day + 1) << c.Year << "-" << c.Month << "-" << c.Day;
        EXPECT_EQ(eclipse.Kind, c.Kind) << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

// Every eclipse of 1900 to 2100 in the fixture, in order: none missing, none extra, the
// greatest eclipse within 5 minutes, the kind right and the magnitude close. One lunar
// eclipse grazes the umbra by 0.003 of the Moon's diameter (2043 March 25), less than the
// lunar series can tell (about 10"); a kind whose deciding magnitude lies that close to its
// limit is accepted either way.
TEST(NextEclipse, FindsEveryEclipseOf1900To2100) {
    const auto rows = ReadFixtureRows("eclipses.csv");
    ASSERT_GT(rows.size(), 900u);
    std::map<std::string, int> kindsSeen;
    JulianDay from = JulianDayFromCivilDate(1900, 1, 1);
    for (const auto& row : rows) {
        const Eclipse eclipse = NextEclipse(from);
        const JulianDay expected = std::stod(row[1]);
        const double magnitude = std::stod(row[3]);
        const std::string where = row[0] + " " + row[1];
        EXPECT_EQ(eclipse.Body == EclipseBody::Solar ? "solar" : "lunar", row[0]) << where;
        EXPECT_NEAR(eclipse.Greatest, expected, 5 * Minute) << where;
        const bool grazing =
            row[0] == "lunar" && (std::abs(magnitude) < 0.01 || std::abs(magnitude - 1) < 0.01);
        if (!grazing) {
            EXPECT_EQ(KindName(eclipse.Kind), row[2]) << where;
            EXPECT_NEAR(eclipse.Magnitude, magnitude, 0.04) << where;
        }
        ++kindsSeen[row[0] + " " + KindName(eclipse.Kind)];
        from = std::max(eclipse.Greatest, expected) + Minute;
    }
    EXPECT_GT(NextEclipse(from).Greatest, JulianDayFromCivilDate(2101, 1, 1));
    EXPECT_EQ(kindsSeen.size(), 7u); // every kind of both bodies occurs
}

TEST(MoonAltitudeAt, TellsWhereTheEclipsedMoonStands) {
    // The total lunar eclipse of 2025 March 14 at its greatest (06:58:43 UT); PyEphem's
    // topocentric altitudes without refraction, Ithaca 43.413 and Sydney -16.079 degrees, from
    //   o = ephem.Observer(); o.lat, o.lon = '42.44', '-76.49'; o.pressure = 0
    //   o.date = ephem.Date(2460748.790779 - 2415020); ephem.Moon(o).alt
    const JulianDay greatest = 2460748.790779;
    const MoonAltitude ithaca = MoonAltitudeAt(greatest, 76.49, 42.44);
    EXPECT_NEAR(ithaca.Altitude, 43.413, 0.05);
    EXPECT_TRUE(ithaca.Up);
    const MoonAltitude sydney = MoonAltitudeAt(greatest, -151.2167, -33.8667);
    EXPECT_NEAR(sydney.Altitude, -16.079, 0.05);
    EXPECT_FALSE(sydney.Up);
}
