/*
 * Checks the clock and date texts the reports show. FormatShortTime writes hours to the minute and
 * FormatLongTime writes them to the second. Each has a 12-hour form with am or pm and a 24-hour
 * form, chosen by LL24Hour in Settings. Values below 0 or above 239 hours turn into -- or ++
 * markers. FormatLongTime also hands back the hour, minute and second it displayed, and FormatDate
 * writes month, day and a two-digit year.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/sky_texts.h"
#include "reports/time_format.h"

namespace {

constexpr double Minute = 1.0 / 60;
// Both constants are in hours, the unit the formatters take.
constexpr double Second = 1.0 / 3600;

Settings ClockSettings(bool twentyFourHour) {
    Settings settings{};
    settings.LL24Hour = twentyFourHour ? 1 : 0;
    return settings;
}

std::string ShortTime(double hours, bool twentyFourHour) {
    char text[ClockTimeCapacity];
    FormatShortTime(ClockSettings(twentyFourHour), hours, text, sizeof text);
    return text;
}

std::string LongTime(double hours, bool twentyFourHour) {
    char text[ClockTimeCapacity];
    ClockParts parts{};
    FormatLongTime(ClockSettings(twentyFourHour), hours, text, sizeof text, parts);
    return text;
}

} // namespace

TEST(ShortTime, RoundsToTheMinuteInBothForms) {
    struct Case {
        double Hours;
        const char* TwelveHour;
        const char* TwentyFourHour;
    };
    // Rounding can carry into the hour: 11:59:59.6 shows as 12:00pm, and 23:59:31 shows as 24:00
    // in the 24-hour form but 12:00am in the 12-hour form. Past 24 the 24-hour form keeps counting
    // up to 239:00, while the 12-hour form wraps, so 25.5 is 1:30am. The 24-hour short form and
    // every marker end in two spaces where am or pm would stand.
    const Case cases[] = {
        {-0.0001, "--:--  ", "--:--  "},
        {0, "12:00am", "00:00  "},
        {0.5, "12:30am", "00:30  "},
        {6 + 5 * Minute + 29 * Second, " 6:05am", "06:05  "},
        {6 + 5 * Minute + 31 * Second, " 6:06am", "06:06  "},
        {11 + 59 * Minute + 59.6 * Second, "12:00pm", "12:00  "},
        {12, "12:00pm", "12:00  "},
        {12 + 59 * Minute, "12:59pm", "12:59  "},
        {13, " 1:00pm", "13:00  "},
        {23 + 59 * Minute + 31 * Second, "12:00am", "24:00  "},
        {25.5, " 1:30am", "25:30  "},
        {239, "11:00pm", "239:00  "},
        {239.0001, "++:++  ", "++:++  "},
        {-2376, "--:--  ", "--:--  "},
        {2376, "++:++  ", "++:++  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortTime(c.Hours, false), c.TwelveHour) << c.Hours;
        EXPECT_EQ(ShortTime(c.Hours, true), c.TwentyFourHour) << c.Hours;
    }
}

TEST(LongTime, RoundsToTheSecondInBothForms) {
    struct Case {
        double Hours;
        const char* TwelveHour;
        const char* TwentyFourHour;
    };
    // Unlike the short form, the 24-hour long form gets no trailing spaces.
    const Case cases[] = {
        {-0.0001, "--:--:--  ", "--:--:--  "},
        {0, "12:00:00am", "00:00:00"},
        {6 + 5 * Minute + 29.4 * Second, " 6:05:29am", "06:05:29"},
        {6 + 5 * Minute + 29.6 * Second, " 6:05:30am", "06:05:30"},
        {11 + 59 * Minute + 59.6 * Second, "12:00:00pm", "12:00:00"},
        {18 + 45 * Minute + 13 * Second, " 6:45:13pm", "18:45:13"},
        {24 + 19 * Minute, "12:19:00am", "24:19:00"},
        {239, "11:00:00pm", "239:00:00"},
        {239.0001, "++:++:++  ", "++:++:++  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LongTime(c.Hours, false), c.TwelveHour) << c.Hours;
        EXPECT_EQ(LongTime(c.Hours, true), c.TwentyFourHour) << c.Hours;
    }
}

TEST(LongTime, HandsBackTheDisplayedPartsInTheTwentyFourHourForm) {
    char text[ClockTimeCapacity];
    ClockParts parts{};
    // The parts are in 24-hour form even when the text is 12-hour, and they carry the rounding:
    // 12.6 s becomes 13, and 11:59:59.6 becomes 12:00:00.
    ASSERT_TRUE(FormatLongTime(ClockSettings(false), 19 + 45 * Minute + 12.6 * Second, text,
                               sizeof text, parts));
    EXPECT_EQ(parts.Hour, 19);
    EXPECT_EQ(parts.Minute, 45);
    EXPECT_EQ(parts.Second, 13);

    ASSERT_TRUE(FormatLongTime(ClockSettings(false), 11 + 59 * Minute + 59.6 * Second, text,
                               sizeof text, parts));
    EXPECT_EQ(parts.Hour, 12);
    EXPECT_EQ(parts.Minute, 0);
    EXPECT_EQ(parts.Second, 0);
}

TEST(LongTime, NoEventValuesHandBackNoParts) {
    // Marker values make the call return false and leave the caller's parts as they were.
    for (const double hours : {-0.0001, -2376.0, 239.0001, 2376.0}) {
        char text[ClockTimeCapacity];
        ClockParts parts{7, 8, 9};
        EXPECT_FALSE(FormatLongTime(ClockSettings(true), hours, text, sizeof text, parts));
        EXPECT_EQ(parts.Hour, 7);
        EXPECT_EQ(parts.Minute, 8);
        EXPECT_EQ(parts.Second, 9);
    }
}

TEST(ClockTimes, StayWithinASmallBuffer) {
    char text[6 + 1] = {'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    ClockParts parts{};
    // With a size of 6 the text is cut to five characters plus its terminating zero, and byte 6 of
    // the array stays untouched.
    FormatLongTime(ClockSettings(false), 18.5, text, 6, parts);
    EXPECT_STREQ(text, " 6:30");
    EXPECT_EQ(text[6], 'x');
}

TEST(Date, MonthDayAndTwoDigitYear) {
    struct Case {
        int16_t Month, Day, Year;
        const char* Expected;
    };
    const Case cases[] = {
        {5, 10, 1994, "05/10/94"}, {1, 3, 2001, "01/03/01"}, {12, 31, 2000, "12/31/00"}};
    for (const Case& c : cases) {
        char text[DateTextCapacity];
        // Only the last two digits of the year are kept, so 2000 gives 00 and 1994 gives 94.
        FormatDate(c.Month, c.Day, c.Year, text, sizeof text);
        EXPECT_STREQ(text, c.Expected);
    }
}
