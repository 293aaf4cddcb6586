#include <gtest/gtest.h>

#include "calendar_dates.h"
#include "settings/option_lists.h"
#include "timekeeping/summer_time.h"
#include "timekeeping/time_units.h"

namespace {

struct DayCase {
    int16_t Mode;
    int Year;
    int Month, Day;
    bool Expected;
};

// Summer time at noon of a date, in a zone on Greenwich.
bool SummerTimeAtNoon(int16_t mode, int year, int month, int day) {
    std::tm date = DateOf(year, month, day);
    return IsSummerTimeAt(mode, 0, timegm(&date) + 12 * SecondsPerHour);
}

// The UT instant of a local clock time in a zone standardSeconds west.
std::time_t LocalStandard(int year, int month, int day, int hour, int minute,
                          int32_t standardSeconds) {
    std::tm date = DateOf(year, month, day);
    return timegm(&date) + hour * SecondsPerHour + minute * SecondsPerMinute + standardSeconds;
}

void ExpectDays(const DayCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const DayCase& c = cases[i];
        EXPECT_EQ(SummerTimeAtNoon(c.Mode, c.Year, c.Month, c.Day), c.Expected)
            << DstModeNames[c.Mode] << " " << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

} // namespace

TEST(SummerTime, TableYearsStartOnTheFirstDayAndEndOnTheLast) {
    const DayCase cases[] = {
        // US 1994: days 93 (3 April) to 303 (30 October), which at noon has ended.
        {DstUS, 1994, 4, 2, false},
        {DstUS, 1994, 4, 3, true},
        {DstUS, 1994, 10, 29, true},
        {DstUS, 1994, 10, 30, false},
        // UK and Europe share the spring day but not the autumn one.
        {DstUK, 1996, 3, 24, true},
        {DstUK, 1996, 3, 23, false},
        {DstUK, 1996, 10, 26, true},
        {DstUK, 1996, 10, 27, false},
        {DstEurope, 1996, 9, 21, true},
        {DstEurope, 1996, 9, 22, false},
        // The last table year still comes from the table: US 1997 starts on day 96.
        {DstUS, 1997, 4, 6, true},
        {DstUS, 1997, 4, 5, false},
    };
    ExpectDays(cases, std::size(cases));
}

TEST(SummerTime, AustraliaSpansTheTurnOfTheYear) {
    // 1993 row: 73 and 304. Summer time at noon on days 1..72 and 304..365.
    std::tm newYear = DateOf(1993, 1, 1);
    for (int day = 1; day <= 365; ++day) {
        const bool expected = day < 73 || day >= 304;
        const std::time_t noon = timegm(&newYear) + (day - 1) * SecondsPerDay + 12 * SecondsPerHour;
        EXPECT_EQ(IsSummerTimeAt(DstAustralia, 0, noon), expected) << "day " << day;
    }
}

TEST(SummerTime, YearsOutsideTheTableFollowTodaysRules) {
    const DayCase cases[] = {
        // US: second Sunday of March to first Sunday of November.
        {DstUS, 2026, 3, 7, false},
        {DstUS, 2026, 3, 8, true},
        {DstUS, 2026, 10, 31, true},
        {DstUS, 2026, 11, 1, false},
        // A leap year moves every day of year after February.
        {DstUS, 2024, 3, 9, false},
        {DstUS, 2024, 3, 10, true},
        {DstUS, 2024, 11, 2, true},
        {DstUS, 2024, 11, 3, false},
        // The years just around the table.
        {DstUS, 1992, 3, 8, true},
        {DstUS, 1992, 3, 7, false},
        {DstUS, 1998, 3, 8, true},
        {DstUS, 1998, 11, 2, false},
        // Europe and the UK: last Sunday of March to last Sunday of October.
        {DstEurope, 2026, 3, 28, false},
        {DstEurope, 2026, 3, 29, true},
        {DstEurope, 2026, 10, 24, true},
        {DstEurope, 2026, 10, 25, false},
        {DstUK, 2024, 3, 30, false},
        {DstUK, 2024, 3, 31, true},
        {DstUK, 2024, 10, 26, true},
        {DstUK, 2024, 10, 27, false},
        // Past 2038.
        {DstEurope, 2040, 3, 25, true},
        {DstEurope, 2040, 3, 24, false},
        // Australia: on until the first Sunday of April, again from the first of October.
        {DstAustralia, 2026, 1, 1, true},
        {DstAustralia, 2026, 4, 4, true},
        {DstAustralia, 2026, 4, 5, false},
        {DstAustralia, 2026, 10, 3, false},
        {DstAustralia, 2026, 10, 4, true},
        {DstAustralia, 2026, 12, 31, true},
        {DstAustralia, 2024, 4, 6, true},
        {DstAustralia, 2024, 4, 7, false},
        {DstAustralia, 2024, 10, 6, true},
    };
    ExpectDays(cases, std::size(cases));
}

TEST(SummerTime, NoneNeverManualAlways) {
    const int years[] = {1993, 2026};
    for (int year : years) {
        for (int month : {1, 7, 12}) {
            EXPECT_FALSE(SummerTimeAtNoon(DstNone, year, month, 1)) << year << "-" << month;
            EXPECT_TRUE(SummerTimeAtNoon(DstManual, year, month, 1)) << year << "-" << month;
        }
    }
}

TEST(SummerTime, ModeOutsideTheListAndSystemHaveNone) {
    for (int16_t mode : {DstSystem, DstModeCount, int16_t{-1}}) {
        EXPECT_FALSE(SummerTimeAtNoon(mode, 2026, 7, 1)) << mode;
    }
}

TEST(SummerTime, ClocksChangeAtTheRulesHour) {
    struct Case {
        const char* What;
        int16_t Mode;
        int32_t StandardSeconds;
        std::time_t LastBefore; // the last second of the old state
    };
    constexpr int32_t Eastern = 5 * SecondsPerHour;
    constexpr int32_t Berlin = -SecondsPerHour;
    constexpr int32_t Sydney = -10 * SecondsPerHour;
    const Case cases[] = {
        // US: 2:00 EST in spring, 2:00 EDT (1:00 EST) in autumn.
        {"US spring 2024", DstUS, Eastern, LocalStandard(2024, 3, 10, 2, 0, Eastern) - 1},
        {"US autumn 2024", DstUS, Eastern, LocalStandard(2024, 11, 3, 1, 0, Eastern) - 1},
        {"US spring 1994", DstUS, Eastern, LocalStandard(1994, 4, 3, 2, 0, Eastern) - 1},
        // Europe and the UK at 01:00 UT, whatever the zone.
        {"Europe spring 2024", DstEurope, Berlin, LocalStandard(2024, 3, 31, 1, 0, 0) - 1},
        {"Europe autumn 2024", DstEurope, Berlin, LocalStandard(2024, 10, 27, 1, 0, 0) - 1},
        {"UK autumn 2024", DstUK, 0, LocalStandard(2024, 10, 27, 1, 0, 0) - 1},
        // Australia: 3:00 summer time (2:00 standard) in April, 2:00 standard in October.
        {"Australia autumn 2024", DstAustralia, Sydney,
         LocalStandard(2024, 4, 7, 2, 0, Sydney) - 1},
        {"Australia spring 2024", DstAustralia, Sydney,
         LocalStandard(2024, 10, 6, 2, 0, Sydney) - 1},
    };
    for (const Case& c : cases) {
        const bool before = IsSummerTimeAt(c.Mode, c.StandardSeconds, c.LastBefore);
        EXPECT_NE(before, IsSummerTimeAt(c.Mode, c.StandardSeconds, c.LastBefore + 1)) << c.What;
        // The state holds for the rest of the day either side.
        EXPECT_EQ(before, IsSummerTimeAt(c.Mode, c.StandardSeconds, c.LastBefore - 3600)) << c.What;
        EXPECT_NE(before, IsSummerTimeAt(c.Mode, c.StandardSeconds, c.LastBefore + 20 * 3600))
            << c.What;
    }
}
