/*
 * Checks the text fields that BuildDateNames derives from ClockState.LocalTime: the year, the day
 * and its ordinal suffix, and the month and weekday texts. Dates come from DateOf, which fills in
 * the weekday and day of year without using the machine's time zone. Because of that, the expected
 * weekday names hold on any machine.
 */
#include <gtest/gtest.h>

#include "calendar_dates.h"
#include "timekeeping/date_names.h"

namespace {

ClockState NamesOf(int year, int month, int day) {
    ClockState clock{};
    clock.LocalTime = DateOf(year, month, day);
    BuildDateNames(clock);
    return clock;
}

} // namespace

TEST(DateNames, YearDayMonthAndWeekday) {
    struct Case {
        int Year, Month, Day;
        const char *YearText, *ShortYearText, *DayText, *MonthName, *MonthAbbrev, *MonthNumberText,
            *WeekdayName, *WeekdayAbbrev;
    };
    // Year 2000 gives the short year 00, so the two-digit form keeps its leading zero; 2040 lies
    // past the 2038 limit of 32-bit time.
    const Case cases[] = {
        {1994, 1, 7, "1994", "94", "7", "January", "Jan", "1", "Friday", "Fri"},
        {2000, 1, 1, "2000", "00", "1", "January", "Jan", "1", "Saturday", "Sat"},
        {2026, 9, 23, "2026", "26", "23", "September", "Sep", "9", "Wednesday", "Wed"},
        {2040, 12, 31, "2040", "40", "31", "December", "Dec", "12", "Monday", "Mon"},
    };
    for (const Case& c : cases) {
        const ClockState clock = NamesOf(c.Year, c.Month, c.Day);
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << "-" << c.Day);
        EXPECT_STREQ(clock.YearText, c.YearText);
        EXPECT_STREQ(clock.ShortYearText, c.ShortYearText);
        EXPECT_STREQ(clock.DayText, c.DayText);
        EXPECT_STREQ(clock.MonthName, c.MonthName);
        EXPECT_STREQ(clock.MonthAbbrev, c.MonthAbbrev);
        EXPECT_STREQ(clock.MonthNumberText, c.MonthNumberText);
        EXPECT_STREQ(clock.WeekdayName, c.WeekdayName);
        EXPECT_STREQ(clock.WeekdayAbbrev, c.WeekdayAbbrev);
    }
}

TEST(DateNames, OrdinalSuffixOfTheDay) {
    struct Case {
        int Day;
        const char* Suffix;
    };
    // 11, 12 and 13 take th although their last digits are 1, 2 and 3; 21 to 23 and 31 go back to
    // st, nd and rd.
    const Case cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},
                          {12, "th"}, {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"},
                          {24, "th"}, {30, "th"}, {31, "st"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(NamesOf(2026, 1, c.Day).DaySuffix, c.Suffix) << "day " << c.Day;
    }
}

TEST(DateNames, ShortYearOfAYearWithFewerDigits) {
    ClockState clock{};
    clock.LocalTime = DateOf(2026, 1, 1);
    // Set directly on the finished date, so only the year changes; a one-digit year gives YearText
    // 5 and an empty ShortYearText rather than a padded one.
    clock.LocalTime.tm_year = 5 - 1900; // the year 5
    BuildDateNames(clock);
    EXPECT_STREQ(clock.YearText, "5");
    EXPECT_STREQ(clock.ShortYearText, "");
}
