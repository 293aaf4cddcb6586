#include <gtest/gtest.h>

#include "calendar_dates.h"
#include "settings/option_lists.h"
#include "timekeeping/summer_time.h"

namespace {

struct DayCase {
    int16_t Mode;
    int Year;
    int Month, Day;
    bool Expected;
};

void ExpectDays(const DayCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const DayCase& c = cases[i];
        EXPECT_EQ(IsSummerTimeDay(c.Mode, c.Year, DayOfYear(c.Year, c.Month, c.Day)), c.Expected)
            << DstModeNames[c.Mode] << " " << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

} // namespace

TEST(SummerTime, TableYearsIncludeBothChangingDays) {
    const DayCase cases[] = {
        // US 1994: days 93 (3 April) to 303 (30 October).
        {DstUS, 1994, 4, 2, false},
        {DstUS, 1994, 4, 3, true},
        {DstUS, 1994, 10, 30, true},
        {DstUS, 1994, 10, 31, false},
        // UK and Europe share the spring day but not the autumn one.
        {DstUK, 1996, 3, 24, true},
        {DstUK, 1996, 3, 23, false},
        {DstUK, 1996, 10, 27, true},
        {DstEurope, 1996, 9, 22, true},
        {DstEurope, 1996, 9, 23, false},
        // The last table year still comes from the table: US 1997 starts on day 96.
        {DstUS, 1997, 4, 6, true},
        {DstUS, 1997, 4, 5, false},
    };
    ExpectDays(cases, std::size(cases));
}

TEST(SummerTime, AustraliaSpansTheTurnOfTheYear) {
    // 1993 row: 73 and 304. Summer time on days 1..73 and 304..365.
    for (int day = 1; day <= 365; ++day) {
        const bool expected = day <= 73 || day >= 304;
        EXPECT_EQ(IsSummerTimeDay(DstAustralia, 1993, day), expected) << "day " << day;
    }
}

TEST(SummerTime, YearsOutsideTheTableFollowTodaysRules) {
    const DayCase cases[] = {
        // US: second Sunday of March to first Sunday of November.
        {DstUS, 2026, 3, 7, false},
        {DstUS, 2026, 3, 8, true},
        {DstUS, 2026, 11, 1, true},
        {DstUS, 2026, 11, 2, false},
        // A leap year moves every day of year after February.
        {DstUS, 2024, 3, 9, false},
        {DstUS, 2024, 3, 10, true},
        {DstUS, 2024, 11, 3, true},
        {DstUS, 2024, 11, 4, false},
        // The years just around the table.
        {DstUS, 1992, 3, 8, true},
        {DstUS, 1992, 3, 7, false},
        {DstUS, 1998, 3, 8, true},
        {DstUS, 1998, 11, 2, false},
        // Europe and the UK: last Sunday of March to last Sunday of October.
        {DstEurope, 2026, 3, 28, false},
        {DstEurope, 2026, 3, 29, true},
        {DstEurope, 2026, 10, 25, true},
        {DstEurope, 2026, 10, 26, false},
        {DstUK, 2024, 3, 30, false},
        {DstUK, 2024, 3, 31, true},
        {DstUK, 2024, 10, 27, true},
        {DstUK, 2024, 10, 28, false},
        // Past 2038.
        {DstEurope, 2040, 3, 25, true},
        {DstEurope, 2040, 3, 24, false},
        // Australia: on until the first Sunday of April, again from the first of October.
        {DstAustralia, 2026, 1, 1, true},
        {DstAustralia, 2026, 4, 5, true},
        {DstAustralia, 2026, 4, 6, false},
        {DstAustralia, 2026, 10, 3, false},
        {DstAustralia, 2026, 10, 4, true},
        {DstAustralia, 2026, 12, 31, true},
        {DstAustralia, 2024, 4, 7, true},
        {DstAustralia, 2024, 4, 8, false},
        {DstAustralia, 2024, 10, 6, true},
    };
    ExpectDays(cases, std::size(cases));
}

TEST(SummerTime, NoneNeverManualAlways) {
    const int years[] = {1993, 2026};
    for (int year : years) {
        for (int day : {1, 180, 365}) {
            EXPECT_FALSE(IsSummerTimeDay(DstNone, year, day)) << year << " day " << day;
            EXPECT_TRUE(IsSummerTimeDay(DstManual, year, day)) << year << " day " << day;
        }
    }
}

TEST(SummerTime, ModeOutsideTheListHasNone) {
    EXPECT_FALSE(IsSummerTimeDay(DstModeCount, 2026, 180));
    EXPECT_FALSE(IsSummerTimeDay(-1, 2026, 180));
}
