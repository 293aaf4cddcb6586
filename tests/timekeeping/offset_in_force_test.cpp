// The offset from UT in force at a moment: the computer's zone through the tz database, and
// the list zones with their rules, on ordinary and on changing days. Expected offsets are
// the zones' published civil time (UT+1/+2 Berlin, +5:45 Kathmandu, +12:45/+13:45 Chatham,
// -4/-3 Santiago, +10:30/+11 Lord Howe, -5/-4 New York).
#include <cstring>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "calendar_dates.h"
#include "platform/clock_source.h"
#include "scoped_zone.h"
#include "settings/option_lists.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/time_units.h"
#include "timekeeping/zone_and_summer_time.h"
#include "timekeeping/zone_names.h"

namespace {

Settings SettingsOf(int16_t zone, int16_t mode) {
    Settings settings{};
    settings.TimeZoneSelection = zone;
    settings.YourDST = mode;
    return settings;
}

// Seconds since 1970 of a date and time, read as UT or as a local clock (as timegm does).
int64_t ClockSeconds(int year, int month, int day, int hour, int minute) {
    std::tm date = DateOf(year, month, day);
    return timegm(&date) + hour * SecondsPerHour + minute * SecondsPerMinute;
}

constexpr int16_t Eastern = 5; // "- 5:00 EST Eastern Standard Time"
constexpr int16_t CentralEurope = 13;
constexpr int16_t AustralianEastern = 22;

} // namespace

TEST(OffsetInForce, SystemZonesThroughTheYear) {
    struct Case {
        const char* Zone;
        int Year, Month, Day, Hour; // UT
        double UtOffsetHours;
        bool SummerTime;
        int32_t StandardSeconds;
    };
    const Case cases[] = {
        {"Europe/Berlin", 2024, 1, 15, 12, -1, false, -3600},
        {"Europe/Berlin", 2024, 7, 15, 12, -2, true, -3600},
        {"Asia/Kathmandu", 2024, 1, 15, 12, -5.75, false, -20700},
        {"Asia/Kathmandu", 2024, 7, 15, 12, -5.75, false, -20700},
        {"Pacific/Chatham", 2024, 7, 15, 12, -12.75, false, -45900},
        {"Pacific/Chatham", 2024, 1, 15, 12, -13.75, true, -45900},
        {"America/Santiago", 2024, 7, 15, 12, 4, false, 14400},
        {"America/Santiago", 2024, 1, 15, 12, 3, true, 14400},
        {"Australia/Lord_Howe", 2024, 7, 15, 12, -10.5, false, -37800},
        {"Australia/Lord_Howe", 2024, 1, 15, 12, -11, true, -37800},
    };
    const Settings settings = SettingsOf(Eastern, DstSystem);
    for (const Case& c : cases) {
        ScopedZone zone(c.Zone);
        const auto instant =
            static_cast<std::time_t>(ClockSeconds(c.Year, c.Month, c.Day, c.Hour, 0));
        const OffsetInForce offset = OffsetInForceAt(settings, instant);
        SCOPED_TRACE(testing::Message() << c.Zone << " " << c.Year << "-" << c.Month);
        EXPECT_DOUBLE_EQ(UtOffsetHoursAt(settings, instant), c.UtOffsetHours);
        EXPECT_EQ(offset.SummerTime, c.SummerTime);
        EXPECT_EQ(offset.StandardSeconds, c.StandardSeconds);
    }
}

// A changing day in New York is the same under the computer's zone and under the list's
// EST with the US rule: 23 or 25 hours long, the clocks changing at 2:00 local time.
TEST(OffsetInForce, ChangingDaysLastTwentyThreeOrTwentyFiveHours) {
    ScopedZone zone("America/New_York");
    struct Case {
        int Year, Month, Day;
        int64_t HoursLong;
    };
    const Case cases[] = {
        {2024, 3, 9, 24},  {2024, 3, 10, 23}, {2024, 3, 11, 24}, {2024, 11, 2, 24},
        {2024, 11, 3, 25}, {2024, 11, 4, 24}, {1994, 4, 3, 23},  {1994, 10, 30, 25},
    };
    for (const int16_t mode : {DstSystem, DstUS}) {
        const Settings settings = SettingsOf(Eastern, mode);
        for (const Case& c : cases) {
            const int64_t midnight = ClockSeconds(c.Year, c.Month, c.Day, 0, 0);
            const int64_t start = UtInstantOfLocalClock(settings, midnight);
            const int64_t end = UtInstantOfLocalClock(settings, midnight + SecondsPerDay);
            EXPECT_EQ(end - start, c.HoursLong * SecondsPerHour)
                << DstModeNames[mode] << " " << c.Year << "-" << c.Month << "-" << c.Day;
        }
    }
}

TEST(OffsetInForce, LocalClockTimesAroundTheChange) {
    ScopedZone zone("America/New_York");
    struct Case {
        const char* What;
        int64_t LocalClock;
        int64_t Ut;
    };
    const Case cases[] = {
        {"before spring", ClockSeconds(2024, 3, 10, 1, 59), ClockSeconds(2024, 3, 10, 6, 59)},
        // 2:30 does not exist; the day goes on at 3:00 EDT, 07:00 UT.
        {"skipped", ClockSeconds(2024, 3, 10, 2, 30), ClockSeconds(2024, 3, 10, 7, 30)},
        {"after spring", ClockSeconds(2024, 3, 10, 3, 0), ClockSeconds(2024, 3, 10, 7, 0)},
        // 1:30 is shown twice; its first showing is still EDT.
        {"shown twice", ClockSeconds(2024, 11, 3, 1, 30), ClockSeconds(2024, 11, 3, 5, 30)},
        {"after autumn", ClockSeconds(2024, 11, 3, 2, 0), ClockSeconds(2024, 11, 3, 7, 0)},
    };
    for (const int16_t mode : {DstSystem, DstUS}) {
        const Settings settings = SettingsOf(Eastern, mode);
        for (const Case& c : cases) {
            EXPECT_EQ(UtInstantOfLocalClock(settings, c.LocalClock), c.Ut)
                << DstModeNames[mode] << " " << c.What;
        }
    }
}

TEST(OffsetInForce, ListRulesChangeAtTheirHour) {
    struct Case {
        const char* What;
        int16_t Zone, Mode;
        int64_t Ut;
        double UtOffsetHours;
    };
    const Case cases[] = {
        {"Europe before", CentralEurope, DstEurope, ClockSeconds(2024, 10, 27, 0, 59), -2},
        {"Europe after", CentralEurope, DstEurope, ClockSeconds(2024, 10, 27, 1, 0), -1},
        {"UK before", 0, DstUK, ClockSeconds(2024, 3, 31, 0, 59), 0},
        {"UK after", 0, DstUK, ClockSeconds(2024, 3, 31, 1, 0), -1},
        // Sydney: 3:00 AEDT on 7 April 2024 is 16:00 UT on the 6th.
        {"Australia before", AustralianEastern, DstAustralia, ClockSeconds(2024, 4, 6, 15, 59),
         -11},
        {"Australia after", AustralianEastern, DstAustralia, ClockSeconds(2024, 4, 6, 16, 0), -10},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(
            UtOffsetHoursAt(SettingsOf(c.Zone, c.Mode), static_cast<std::time_t>(c.Ut)),
            c.UtOffsetHours)
            << c.What;
    }
}

TEST(OffsetInForce, PresentMomentOfTheSystemZoneAndItsDescription) {
    ScopedZone zone("Europe/Berlin");
    const Settings settings = SettingsOf(Eastern, DstSystem);
    ClockState clock{};
    FixClockAt(static_cast<std::time_t>(ClockSeconds(2024, 7, 15, 12, 0)));
    ReadClock(clock);
    UseSystemClock();
    ApplyZoneAndSummerTime(settings, clock);
    EXPECT_EQ(clock.Hour, 14);
    EXPECT_DOUBLE_EQ(clock.UtOffsetHours, -2);
    EXPECT_TRUE(clock.SummerTime);
    EXPECT_EQ(clock.ZoneSeconds, -3600);
    EXPECT_EQ(clock.SegmentShift, -7200 - 18000);
    EXPECT_STREQ(clock.ZoneText, "Europe/Berlin, CEST (UT+2)");
    EXPECT_EQ(SystemZoneLabel(clock.Now), "Europe/Berlin (CET/CEST)");
}

TEST(OffsetInForce, ZoneDescriptions) {
    {
        ScopedZone zone("Asia/Kathmandu");
        EXPECT_EQ(SystemZoneLabel(static_cast<std::time_t>(ClockSeconds(2024, 1, 1, 0, 0))),
                  "Asia/Kathmandu (+0545)");
    }
    struct Case {
        int16_t Zone, HalfHour, Mode;
        int Month;
        const char* Text;
    };
    const Case cases[] = {
        {Eastern, 0, DstUS, 7, "EST, US summer time (UT-4)"},
        {Eastern, 0, DstUS, 1, "EST (UT-5)"},
        {Eastern, 1, DstNone, 7, "EST +30 min (UT-5:30)"},
        {CentralEurope, 0, DstManual, 1, "CET, summer time (UT+2)"},
        {25, 0, DstNone, 1, "NPT (UT+5:45)"},
    };
    for (const Case& c : cases) {
        Settings settings = SettingsOf(c.Zone, c.Mode);
        settings.Your30Min = c.HalfHour;
        char text[ZoneTextCapacity];
        DescribeZoneInForce(settings,
                            static_cast<std::time_t>(ClockSeconds(2024, c.Month, 15, 12, 0)), text);
        EXPECT_STREQ(text, c.Text);
    }
    EXPECT_EQ(FormatUtOffset(12600), "UT-3:30");
    EXPECT_EQ(FormatUtOffset(0), "UT+0");
}

TEST(OffsetInForce, TheClockKnowsTheOffsetsOfItsDate) {
    struct Case {
        const char* Zone;
        int Month, Day; // 2024, at noon local time
        bool Changes;
        double Start, End, ChangeUtHours;
    };
    const Case cases[] = {
        // New York: 2:00 EDT is 06:00 UT; 2:00 EST is 07:00 UT.
        {"America/New_York", 11, 3, true, 4, 5, 6},
        {"America/New_York", 3, 10, true, 5, 4, 7},
        {"America/New_York", 11, 4, false, 5, 5, 0},
        // Lord Howe Island goes back half an hour at 2:00 local summer time (15:00 UT the day
        // before).
        {"Australia/Lord_Howe", 4, 7, true, -11, -10.5, -9},
    };
    for (const Case& c : cases) {
        ScopedZone zone(c.Zone);
        const Settings settings = SettingsOf(Eastern, DstSystem);
        ClockState clock{};
        std::tm noon = DateOf(2024, c.Month, c.Day);
        noon.tm_hour = 12;
        noon.tm_isdst = -1;
        FixClockAt(mktime(&noon));
        ReadClock(clock);
        UseSystemClock();
        ApplyZoneAndSummerTime(settings, clock);
        SCOPED_TRACE(testing::Message() << c.Zone << " " << c.Month << "-" << c.Day);
        EXPECT_EQ(clock.ClocksChangeToday, c.Changes);
        if (c.Changes) {
            EXPECT_DOUBLE_EQ(clock.DayStartUtOffsetHours, c.Start);
            EXPECT_DOUBLE_EQ(clock.DayEndUtOffsetHours, c.End);
            EXPECT_DOUBLE_EQ(clock.ChangeUtHours, c.ChangeUtHours);
            EXPECT_DOUBLE_EQ(MidnightUtOffsetHours(clock), c.Start);
        } else {
            EXPECT_DOUBLE_EQ(MidnightUtOffsetHours(clock), clock.UtOffsetHours);
        }
    }
}

// The present moment is the computer's UT instant whatever zone the computer is set to: in
// every mode but System the local clock is that instant on the clock of the picked zone
// with its summer-time rule, in System the computer's own.
TEST(OffsetInForce, PresentMomentIsTheComputersInstantInEveryComputerZone) {
    struct Case {
        int16_t Zone, Mode;
        int Hour, Minute;     // the local clock at 2026-12-13 10:06:25 UT
        const char* ZoneText; // in System mode, for the computer zone Asia/Tokyo
    };
    const Case cases[] = {
        {Eastern, DstUS, 5, 6, "EST (UT-5)"},
        {AustralianEastern, DstAustralia, 21, 6, "EST, Australia summer time (UT+11)"},
        {0, DstUK, 10, 6, "GMT (UT+0)"},
        {Eastern, DstSystem, 19, 6, "Asia/Tokyo, JST (UT+9)"},
    };
    const auto ut = static_cast<std::time_t>(ClockSeconds(2026, 12, 13, 10, 6) + 25);
    for (const char* computerZone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        ScopedZone zone(computerZone);
        for (const Case& c : cases) {
            const Settings settings = SettingsOf(c.Zone, c.Mode);
            ClockState clock{};
            FixClockAt(ut);
            ReadClock(clock);
            UseSystemClock();
            ApplyZoneAndSummerTime(settings, clock);
            SCOPED_TRACE(testing::Message()
                         << computerZone << ", zone " << c.Zone << ", mode " << c.Mode);
            EXPECT_EQ(clock.Now, ut);
            if (c.Mode == DstSystem && std::string(computerZone) != "Asia/Tokyo") {
                continue; // the computer's own clock, checked in Tokyo
            }
            EXPECT_EQ(clock.Hour, c.Hour);
            EXPECT_EQ(clock.Minute, c.Minute);
            EXPECT_EQ(clock.LocalTime.tm_sec, 25);
            EXPECT_EQ(clock.Day, 13);
            EXPECT_STREQ(clock.ZoneText, c.ZoneText);
        }
    }
}
