#include <cstring>

#include <gtest/gtest.h>

#include "calendar_dates.h"
#include "settings/option_lists.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

Settings ZoneSettings(int16_t zone, int16_t halfHour, int16_t mode) {
    Settings settings{};
    settings.TimeZoneSelection = zone;
    settings.Your30Min = halfHour;
    settings.YourDST = mode;
    return settings;
}

// The clock at noon UT of a date.
ClockState ClockOn(int year, int month, int day) {
    constexpr std::time_t Noon = 12 * 3600;
    std::tm date = DateOf(year, month, day);
    ClockState clock{};
    clock.Now = timegm(&date) + Noon;
    return clock;
}

} // namespace

TEST(ZoneAndSummerTime, ZoneOffsetsHalfHourAndSummerTime) {
    struct Case {
        int16_t Zone, HalfHour, Mode;
        int32_t ZoneSeconds;
        bool SummerTime;
        double UtOffsetHours;
        int32_t SegmentShift;
    };
    const Case cases[] = {
        {21, 1, DstNone, -34200, false, -9.5, -52200}, // half an hour further east
        {0, 1, DstNone, 1800, false, 0.5, -16200},     // Greenwich goes half an hour west
        {5, 0, DstManual, 18000, true, 4, -3600},
        {5, 1, DstNone, 19800, false, 5.5, 1800},
        {13, 1, DstEurope, -5400, true, -2.5, -27000},     // 1 July is in European summer time
        {24, 0, DstAustralia, -43200, false, -12, -61200}, // and not in Australian
        {12, 0, DstUS, 43200, true, 11, 21600},
    };
    for (const Case& c : cases) {
        ClockState clock = ClockOn(2026, 7, 1);
        ApplyZoneAndSummerTime(ZoneSettings(c.Zone, c.HalfHour, c.Mode), clock);
        SCOPED_TRACE(testing::Message()
                     << "zone " << c.Zone << ", 30 min " << c.HalfHour << ", mode " << c.Mode);
        EXPECT_EQ(clock.ZoneSeconds, c.ZoneSeconds);
        EXPECT_EQ(clock.SummerTime, c.SummerTime);
        EXPECT_DOUBLE_EQ(clock.UtOffsetHours, c.UtOffsetHours);
        EXPECT_EQ(clock.SegmentShift, c.SegmentShift);
    }
}

TEST(ZoneAndSummerTime, SummerTimeFollowsTheLocalDate) {
    struct Case {
        int Year, Month, Day;
        bool SummerTime;
    };
    // US rule at noon, from the table in 1994 and from today's rule in 2026: the changing
    // days are summer time after 2:00 in spring and not after 2:00 in autumn.
    const Case cases[] = {{1994, 4, 2, false},   {1994, 4, 3, true},   {1994, 10, 29, true},
                          {1994, 10, 30, false}, {2026, 1, 15, false}, {2026, 3, 8, true},
                          {2026, 11, 1, false}};
    const Settings settings = ZoneSettings(5, 0, DstUS);
    for (const Case& c : cases) {
        ClockState clock = ClockOn(c.Year, c.Month, c.Day);
        // A stale flag from the day before must not survive.
        clock.SummerTime = !c.SummerTime;
        ApplyZoneAndSummerTime(settings, clock);
        EXPECT_EQ(clock.SummerTime, c.SummerTime) << c.Year << "-" << c.Month << "-" << c.Day;
        EXPECT_DOUBLE_EQ(clock.UtOffsetHours, c.SummerTime ? 4 : 5);
    }
}

TEST(ZoneAndSummerTime, RuleModeOutsideTheTableYearsStaysItself) {
    // Winter of a year without a table column: no summer time, and the mode and its name
    // are untouched.
    Settings settings = ZoneSettings(5, 0, DstUS);
    std::strcpy(settings.DstRuleName, "US");
    ClockState clock = ClockOn(1998, 1, 10);
    ApplyZoneAndSummerTime(settings, clock);
    EXPECT_FALSE(clock.SummerTime);
    EXPECT_EQ(settings.YourDST, DstUS);
    EXPECT_STREQ(settings.DstRuleName, "US");
}

TEST(ZoneAndSummerTime, ListIndexesOutsideTheirListsCountAsTheDefaults) {
    // Zone 5 (EST) and mode US, as in a file without these keys.
    const int16_t badZones[] = {-1, TimeZoneCount, 1000};
    const int16_t badModes[] = {-1, DstModeCount, 1000};
    for (int16_t zone : badZones) {
        for (int16_t mode : badModes) {
            ClockState summer = ClockOn(2026, 7, 1);
            ClockState winter = ClockOn(2026, 1, 1);
            const Settings settings = ZoneSettings(zone, 0, mode);
            ApplyZoneAndSummerTime(settings, summer);
            ApplyZoneAndSummerTime(settings, winter);
            SCOPED_TRACE(testing::Message() << "zone " << zone << ", mode " << mode);
            EXPECT_EQ(summer.ZoneSeconds, 18000);
            EXPECT_TRUE(summer.SummerTime);
            EXPECT_DOUBLE_EQ(summer.UtOffsetHours, 4);
            EXPECT_FALSE(winter.SummerTime);
            EXPECT_EQ(settings.TimeZoneSelection, zone);
            EXPECT_EQ(settings.YourDST, mode);
        }
    }
}

TEST(ZoneAndSummerTime, RefreshesTheDateNames) {
    ClockState clock = ClockOn(2026, 9, 23);
    ApplyZoneAndSummerTime(ZoneSettings(5, 0, DstUS), clock);
    EXPECT_STREQ(clock.WeekdayName, "Wednesday");
    EXPECT_STREQ(clock.MonthName, "September");
    EXPECT_STREQ(clock.DayText, "23");
}
