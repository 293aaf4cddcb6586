// Delta T against the values the Five Millennium Canon tabulates from observation (Espenak
// and Meeus, NASA/TP-2006-214141, table 2.2, from Morrison and Stephenson 2004 and the
// observed values since 1620), within the canon's standard error of each value; and the
// principal phases of far years, whose instants move by the whole of Delta T, against
// PyEphem.
#include <gtest/gtest.h>

#include "astro/dynamical_time.h"
#include "astro/moon_phase.h"

namespace {

constexpr double SecondsPerDay = 86400;

} // namespace

TEST(DeltaT, FollowsTheCanonsTableWithinItsErrors) {
    struct Row {
        double Year;
        double Seconds;   // tabulated Delta T
        double Tolerance; // the table's standard error, at least a second
    };
    const Row rows[] = {
        {-500, 17190, 430}, {0, 10580, 260}, {500, 5710, 180}, {1000, 1570, 55},
        {1500, 200, 20},    {1600, 120, 20}, {1700, 9, 5},     {1800, 14, 1},
        {1900, -3, 1},      {1950, 29, 1},   {2000, 63.8, 1},  {2005, 64.7, 1},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(DeltaTSeconds(row.Year), row.Seconds, row.Tolerance) << row.Year;
    }
}

TEST(DeltaT, TheLongTermParabolaCarriesOnOutsideTheCanon) {
    // -20 + 32 u^2, u in centuries from 1820.
    EXPECT_NEAR(DeltaTSeconds(-3000), -20 + 32 * 48.2 * 48.2, 1e-6);
    EXPECT_NEAR(DeltaTSeconds(5000), -20 + 32 * 31.8 * 31.8, 1e-6);
    // The pieces meet where they change, to within a second and a half (the canon's own
    // polynomials end where the next begins, not always at the same value).
    for (const double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0,
                              1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        EXPECT_NEAR(DeltaTSeconds(year - 1e-9), DeltaTSeconds(year), 1.5) << year;
    }
}

TEST(DeltaT, FarYearPhasesAgreeWithPyEphem) {
    // The first New Moon, First Quarter, Full Moon and Last Quarter after 0 h UT of the
    // proleptic Gregorian dates below, from PyEphem (python3-ephem 4.1.4), in Julian days
    // (UT), made once with:
    //   /usr/bin/python3 -c "import ephem
    //   for jd in (1903682.5, 2086308.5, 2460676.5):
    //       d = ephem.Date(jd - 2415020)
    //       print([round(f(d) + 2415020, 6) for f in (ephem.next_new_moon,
    //              ephem.next_first_quarter_moon, ephem.next_full_moon,
    //              ephem.next_last_quarter_moon)])"
    // PyEphem's Delta T differs from the canon's by a few seconds then. What remains is the
    // engine's lunation theory (Formulae for Calculators), whose secular terms drift from
    // the modern ones by about six minutes in the year 1000 and thirteen in the year 500; a
    // fixed Delta T of 55 s added 25 minutes to that in the year 1000 and 94 in the year 500.
    struct Row {
        const char* What;
        JulianDay Start;
        JulianDay Phases[4]; // New Moon, First Quarter, Full Moon, Last Quarter
        double Tolerance;    // days
    };
    const Row rows[] = {
        {"500",
         1903682.5,
         {1903698.397109, 1903705.742834, 1903684.139882, 1903691.762986},
         15.0 / 1440},
        {"1000",
         2086308.5,
         {2086316.129890, 2086323.695508, 2086330.347507, 2086337.726717},
         8.0 / 1440},
        {"2025",
         2460676.5,
         {2460705.024942, 2460682.497395, 2460689.435313, 2460697.354692},
         2.0 / 1440},
    };
    for (const Row& row : rows) {
        JulianDay jd = row.Start;
        for (int found = 0; found < 4; ++found) {
            JulianDay phase = 0;
            PhaseKind kind = PhaseKind::NewMoon;
            NextPrincipalPhase(jd, phase, kind);
            EXPECT_NEAR(phase, row.Phases[static_cast<int>(kind)], row.Tolerance)
                << row.What << ", kind " << static_cast<int>(kind) << ", off by "
                << (phase - row.Phases[static_cast<int>(kind)]) * SecondsPerDay << " s";
            jd = phase + 1e-5;
        }
    }
}
