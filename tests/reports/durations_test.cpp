/*
 * Tests that turn counts of days, hours, minutes or seconds into worded durations and that reduce
 * raw numbers to the byte counts those wordings take. Duration wraps FormatDuration into a
 * std::string, and the tests check each wording's word choice, dropping of zero units, fixed-width
 * padding and truncation at a caller's capacity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "reports/durations.h"
#include "reports/sky_texts.h"

namespace {

// Formats into a buffer of the full duration capacity, so any cut seen in a result comes from the
// wording, not the buffer.
std::string Duration(DurationWording wording, std::initializer_list<uint8_t> counts) {
    char text[DurationTextCapacity];
    FormatDuration(wording, counts, text, sizeof text);
    return text;
}

} // namespace

TEST(Duration, SixWordings) {
    using W = DurationWording;
    struct Case {
        W Wording;
        uint8_t Large, Middle, Small;
        const char* Expected;
    };
    // Zero units are left out; an all-zero Age gives an empty text. Twilight texts always take 12
    // characters: shorter ones are padded with spaces and "min" becomes "mn" where it would make
    // 13, as "2 hrs, 15 min" would, while "1 hr, 16 min" keeps it.
    const Case cases[] = {
        {W::Age, 12, 0, 1, "12 days, 1 minute"},
        {W::Age, 1, 1, 1, "1 day, 1 hour, 1 minute"},
        {W::Age, 14, 18, 22, "14 days, 18 hours, 22 minutes"},
        {W::Age, 0, 0, 0, ""},
        {W::DayLength, 13, 33, 8, "13 hours, 33 minutes, 8 seconds"},
        {W::DayLength, 24, 0, 0, "24 hours"},
        {W::DayLength, 0, 1, 1, "1 minute, 1 second"},
        {W::Change, 2, 13, 0, "2 minutes, 13 sec"},
        {W::Change, 1, 0, 0, "1 minute"},
        {W::Change, 0, 45, 0, "45 sec"},
        {W::Change, 0, 1, 0, "1 sec"},
        {W::Twilight, 2, 15, 0, "2 hrs, 15 mn"},
        {W::Twilight, 2, 5, 0, "2 hrs, 5 min"},
        {W::Twilight, 1, 32, 0, "1 hr, 32 min"},
        {W::Twilight, 1, 1, 0, "1 hr, 1 min "},
        {W::Twilight, 1, 16, 0, "1 hr, 16 min"},
        {W::Twilight, 2, 16, 0, "2 hrs, 16 mn"},
        {W::Twilight, 0, 45, 0, "45 minutes  "},
        {W::Twilight, 0, 1, 0, "1 minute    "},
        {W::Twilight, 3, 0, 0, "3 hrs       "},
        {W::Twilight, 0, 0, 0, "            "},
        {W::Sentence, 3, 20, 0, "3 hours, 20 minutes"},
        {W::Sentence, 1, 1, 0, "1 hour, 1 minute"},
        {W::Sentence, 0, 45, 0, "45 minutes"},
        {W::Sentence, 2, 0, 0, "2 hours"},
        {W::ShortSentence, 3, 12, 0, "3 hours, 12 min"},
        {W::ShortSentence, 2, 5, 0, "2 hours, 5 min"},
        {W::ShortSentence, 1, 1, 0, "1 hour, 1 min"},
        {W::ShortSentence, 0, 1, 0, "1 minute"},
        {W::ShortSentence, 0, 45, 0, "45 minutes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Duration(c.Wording, {c.Large, c.Middle, c.Small}), c.Expected)
            << static_cast<int>(c.Wording) << ": " << int{c.Large} << " " << int{c.Middle} << " "
            << int{c.Small};
    }
}

TEST(Duration, NeverWritesPastTheCapacity) {
    char text[TwilightDurationCapacity + 4];
    // The 'x' fill shows any byte written past the capacity passed, which is smaller than the
    // array.
    std::memset(text, 'x', sizeof text);
    FormatDuration(DurationWording::Twilight, {10, 15}, text, TwilightDurationCapacity);
    EXPECT_STREQ(text, "10 hrs, 15 m");
    EXPECT_EQ(text[TwilightDurationCapacity], 'x');

    std::memset(text, 'x', sizeof text);
    // A capacity of 10 leaves room for 9 characters and the terminator, so "255 days," fills it
    // and text[10] must still read 'x'.
    FormatDuration(DurationWording::Age, {255, 255, 255}, text, 10);
    EXPECT_STREQ(text, "255 days,");
    EXPECT_EQ(text[10], 'x');
}

TEST(DisplayCount, TruncatesAndKeepsTheLowEightBits) {
    // Truncates toward zero before keeping the low eight bits: 255.9 gives 255, 256 wraps to 0,
    // 2376 gives 72, -0.9 truncates to 0 while -1 wraps to 255, and values with no integer value
    // (1e300, NaN) give 0.
    EXPECT_EQ(DisplayCount(255.9), 255);
    EXPECT_EQ(DisplayCount(256), 0);
    EXPECT_EQ(DisplayCount(2376.4), 2376 % 256);
    EXPECT_EQ(DisplayCount(-0.9), 0);
    EXPECT_EQ(DisplayCount(-1), 255);
    EXPECT_EQ(DisplayCount(1e300), 0);
    EXPECT_EQ(DisplayCount(std::nan("")), 0);
}
