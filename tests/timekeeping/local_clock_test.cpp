#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calendar_dates.h"
#include "platform/clock_source.h"
#include "timekeeping/local_clock.h"

namespace {

// New York's zone written out, so the test needs no time-zone database.
constexpr const char* EasternTimeRules = "EST5EDT,M3.2.0,M11.1.0";

// Runs each test in a fixed time zone and on a fixed clock, and gives the process its own
// zone and the system clock back afterwards.
class FixedClockTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        hadZone_ = zone != nullptr;
        if (hadZone_) {
            savedZone_ = zone;
        }
        UseZone(EasternTimeRules);
    }

    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        UseSystemClock();
    }

    static void UseZone(const char* rules) {
        setenv("TZ", rules, 1);
        tzset();
    }

    // Calendar time of a Universal Time date and time of day.
    static std::time_t UniversalTime(int year, int month, int day, int hour, int minute,
                                     int second) {
        std::tm date = DateOf(year, month, day);
        date.tm_hour = hour;
        date.tm_min = minute;
        date.tm_sec = second;
        return timegm(&date);
    }

  private:
    bool hadZone_ = false;
    std::string savedZone_;
};
} // namespace

TEST_F(FixedClockTest, ReadsTheLocalWallClockOfTheFixedTime) {
    struct Case {
        std::time_t Universal;
        int16_t Year, Month, Day;
        int32_t SecondsOfDay;
        uint8_t Hour, Minute;
        int Weekday, DayOfYear;
    };
    const Case cases[] = {
        // 16:20:30 UT is 12:20:30 in New York summer time, a Saturday.
        {UniversalTime(2026, 7, 4, 16, 20, 30), 2026, 7, 4, 44430, 12, 20, 6, 184},
        // 05:00 UT in winter is local midnight.
        {UniversalTime(2026, 1, 15, 5, 0, 0), 2026, 1, 15, 0, 0, 0, 4, 14},
        // 04:59:59 UT is still the evening before.
        {UniversalTime(2026, 1, 15, 4, 59, 59), 2026, 1, 14, 86399, 23, 59, 3, 13},
    };
    for (const Case& c : cases) {
        FixClockAt(c.Universal);
        ClockState clock{};
        ReadClock(clock);
        SCOPED_TRACE(testing::Message() << "calendar time " << c.Universal);
        EXPECT_EQ(clock.Now, c.Universal);
        EXPECT_EQ(clock.Year, c.Year);
        EXPECT_EQ(clock.Month, c.Month);
        EXPECT_EQ(clock.Day, c.Day);
        EXPECT_EQ(clock.SecondsOfDay, c.SecondsOfDay);
        EXPECT_DOUBLE_EQ(clock.DayFraction, c.SecondsOfDay / 86400.0);
        EXPECT_EQ(clock.Hour, c.Hour);
        EXPECT_EQ(clock.Minute, c.Minute);
        EXPECT_EQ(clock.LocalTime.tm_wday, c.Weekday);
        EXPECT_EQ(clock.LocalTime.tm_yday, c.DayOfYear);
    }
}

TEST_F(FixedClockTest, ReadsTimesPast2038) {
    UseZone("UTC0");
    const std::time_t leapDay2040 = UniversalTime(2040, 2, 29, 12, 0, 0);
    ASSERT_GT(leapDay2040, std::numeric_limits<int32_t>::max());
    FixClockAt(leapDay2040);
    ClockState clock{};
    ReadClock(clock);
    EXPECT_EQ(clock.Now, leapDay2040);
    EXPECT_EQ(clock.Year, 2040);
    EXPECT_EQ(clock.Month, 2);
    EXPECT_EQ(clock.Day, 29);
    EXPECT_EQ(clock.Hour, 12);
}

TEST_F(FixedClockTest, ReturnsToTheSystemClock) {
    FixClockAt(0);
    EXPECT_EQ(CurrentCalendarTime(), 0);
    UseSystemClock();
    const std::time_t before = std::time(nullptr);
    const std::time_t now = CurrentCalendarTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

TEST_F(FixedClockTest, MomentsBeyondTheCalendar) {
    const std::tm fallback = LocalWallClock(std::numeric_limits<std::time_t>::max());
    EXPECT_EQ(fallback.tm_year, 0);
    EXPECT_EQ(fallback.tm_mon, 0);
    EXPECT_EQ(fallback.tm_mday, 1);
    EXPECT_EQ(fallback.tm_wday, 1);
}
