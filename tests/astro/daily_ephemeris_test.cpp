/*
 * Tests the per-day ephemeris steps on a fixture that bundles the settings, clock, observer and
 * result records. ComputePreviousDay runs ComputeDayBasics before ComputePreviousDaySun on the
 * same ephemeris. The expected values are either regression numbers or known events, checked with
 * and without horizon obstructions and in polar day. The last test walks 800 midnights and asserts
 * that the kept lunation gives the same next principal phase as NextPrincipalPhase's own search.
 */
#include <gtest/gtest.h>

#include "astro/daily_ephemeris.h"
#include "astro/moon_phase.h"

namespace {

// The records one day's computation reads, for an observer at 42.44 N, 76.49 W.
struct DayFixture {
    Settings Options{};
    ClockState Clock{};
    // Longitude comes first and is west-positive, so 76.49 means 76.49 W. The altitude starts at 0
    // feet.
    ObserverLocation Location{76.49, 42.44, 0, '\''};
    DailyEphemeris Ephemeris{};

    // A positive utOffsetHours puts local time behind UT, as the midnight test below shows.
    DayFixture(int16_t year, int16_t month, int16_t day, double utOffsetHours) {
        Clock.Year = year;
        Clock.Month = month;
        Clock.Day = day;
        Clock.UtOffsetHours = utOffsetHours;
    }

    void ComputePreviousDay() {
        ComputeDayBasics(Clock, Location, Ephemeris);
        ComputePreviousDaySun(Options, Clock, Location, Ephemeris);
    }
};

} // namespace

TEST(ComputeDayBasics, JulianDaysOfTheLocalDateAndItsMidnight) {
    DayFixture f(2024, 6, 21, 4);
    f.Location.AltitudeFeet = 814;
    ComputeDayBasics(f.Clock, f.Location, f.Ephemeris);
    // DateJulianDay is 0 h UT of the date. MidnightJulianDay adds the offset: 2460482.5 + 4/24 =
    // 2460482.6666667.
    EXPECT_EQ(f.Ephemeris.DateJulianDay, 2460482.5);
    EXPECT_NEAR(f.Ephemeris.MidnightJulianDay, 2460482.6666667, 5e-8);
    EXPECT_NEAR(f.Ephemeris.HorizonDip, -0.5056457, 5e-8);
}

TEST(ComputeDayBasics, HorizonDipGrowsWithAltitudeAndIsZeroBelowSeaLevel) {
    struct Case {
        double AltitudeFeet;
        double Dip;
    };
    // Far enough below sea level the dip formula has no value; the dip is then 0.
    const Case cases[] = {{0, 0},     {1000, -0.5604444}, {10000, -1.7719629},
                          {-1000, 0}, {-20902244, 0},     {-41804488, 0}};
    for (const Case& c : cases) {
        DayFixture f(2024, 6, 21, 4);
        f.Location.AltitudeFeet = c.AltitudeFeet;
        ComputeDayBasics(f.Clock, f.Location, f.Ephemeris);
        EXPECT_NEAR(f.Ephemeris.HorizonDip, c.Dip, 5e-8) << c.AltitudeFeet;
    }
}

// Regression values (the day's events are checked against PyEphem in day_events_test.cpp).
TEST(PreviousDay, SunEventsOf20June2024) {
    DayFixture f(2024, 6, 21, 4);
    f.Location.AltitudeFeet = 814;
    f.ComputePreviousDay();
    // Times are fractions of the local day, so 0.226067 is about 05:25:32 and 0.867979 about
    // 20:49:53.
    EXPECT_NEAR(f.Ephemeris.PrevSunRise, 0.226067, 5e-7);
    EXPECT_NEAR(f.Ephemeris.PrevSunSet, 0.867979, 5e-7);
}

TEST(PreviousDay, SunsetAfterMidnightStillEndsThePreviousDaysDaylight) {
    // Reykjavik, 15 June 2024 (UT): the Sun sets at 00:00:43 on the 16th.
    DayFixture f(2024, 6, 16, 0);
    f.Location = {21.94, 64.15, 0, '\''};
    f.ComputePreviousDay();
    EXPECT_NEAR(f.Ephemeris.PrevSunRise, 0.122858, 2.0 / 1440);
    // A sunset after midnight is reported past 1 instead of wrapping: 1.000499 is 00:00:43 on the
    // next day. The two-minute tolerance leaves room for the reference time.
    EXPECT_NEAR(f.Ephemeris.PrevSunSet, 1.000499, 2.0 / 1440);
}

TEST(PreviousDay, HorizonObstructionsMoveSunriseLaterAndSunsetEarlier) {
    DayFixture f(2024, 12, 21, 5);
    f.Location.AltitudeFeet = 814;
    f.Options.LLEastOb = 30;
    f.Options.LLWestOb = 60;
    f.ComputePreviousDay();
    EXPECT_NEAR(f.Ephemeris.PrevSunRise, 0.311894, 5e-7);
    EXPECT_NEAR(f.Ephemeris.PrevSunSet, 0.693118, 5e-7);
}

TEST(PreviousDay, PolarDayMarkersStayAsTheyAreWithObstructions) {
    DayFixture f(2024, 6, 21, -1);
    f.Location = {-18.9, 69.6, 0, '\''};
    f.Options.LLEastOb = 30;
    f.Options.LLWestOb = 60;
    f.ComputePreviousDay();
    // At 69.6 N near the solstice the Sun stays up all day, so both events must be exactly
    // NeverSetsMarker.
    EXPECT_EQ(f.Ephemeris.PrevSunRise, NeverSetsMarker);
    EXPECT_EQ(f.Ephemeris.PrevSunSet, NeverSetsMarker);
}

TEST(Lunation, NextPhaseFromTheKeptLunationIsTheOneTheSearchFinds) {
    DailyEphemeris ephemeris{};
    // 800 midnights span about 27 lunations, so the kept lunation must be renewed many times. The
    // last two asserts require its table to bracket each midnight.
    for (JulianDay midnight = 2460310.7; midnight < 2460310.7 + 800; midnight += 1) {
        ephemeris.MidnightJulianDay = midnight;
        UpdateLunation(ephemeris);
        FindNextPhase(ephemeris);
        JulianDay phase = 0;
        PhaseKind kind = PhaseKind::NewMoon;
        NextPrincipalPhase(midnight, phase, kind);
        ASSERT_EQ(ephemeris.NextPhaseJulianDay, phase) << midnight;
        ASSERT_EQ(ephemeris.NextPhaseKind, static_cast<int16_t>(kind)) << midnight;
        ASSERT_LE(ephemeris.LunationPhases[0], midnight);
        ASSERT_GT(ephemeris.LunationPhases[LunationPhaseCount - 1], midnight);
    }
}
