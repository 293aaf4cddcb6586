/*
 * Checks TextBuilder against std::snprintf. StartText binds a builder to a caller's buffer, and
 * AppendText, AppendFixed and AppendWhole add text, fixed-point numbers and whole numbers with an
 * optional width and fill. Each is expected to write what the matching printf format writes, and
 * to cut at the end of the buffer. CopyText is the one-step copy that cuts the same way.
 */
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "reports/text_builder.h"

TEST(TextBuilder, WritesWhatTheFormattedPrintWrites) {
    // 5.05 and 5.15 are not exact in binary, so their rounding shows whether the digits come from
    // the stored value as printf takes it.
    for (const double value : {0.0, 5.04, 5.05, 5.15, -0.05, 105.0, 359.96, -12.25, 1234.5}) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "[%5.1f|%.4f]", value, value);
        char text[32];
        TextBuilder out = StartText(text, sizeof text);
        AppendText(out, "[");
        AppendFixed(out, value, 1, 5);
        AppendText(out, "|");
        AppendFixed(out, value, 4);
        AppendText(out, "]");
        EXPECT_STREQ(text, expected) << value;
    }
    for (const long value :
         {0L, 7L, 12L, 123L, -3L, -45L, 100000L, -9876543L, LONG_MAX, LONG_MIN}) {
        char expected[80];
        std::snprintf(expected, sizeof expected, "%2ld:%02ld:%04ld", value, value, value);
        char text[80];
        TextBuilder out = StartText(text, sizeof text);
        AppendWhole(out, value, 2);
        AppendText(out, ":");
        AppendWhole(out, value, 2, '0');
        AppendText(out, ":");
        AppendWhole(out, value, 4, '0');
        EXPECT_STREQ(text, expected) << value;
    }
}

TEST(TextBuilder, NumbersOfEveryRangeAsTheFormattedPrintRoundsThem) {
    // Values across the ranges the reports and the CSV write, ties and near-ties included.
    uint64_t state = 12345;
    const auto next = [&]() {
        // A fixed seed keeps the 200000 values the same on every run.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0; // [0, 1)
    };
    for (int i = 0; i < 200000; ++i) {
        // Scales rotate every four values and decimals every three, so every pairing of scale and
        // decimals occurs.
        const double scale = (i % 4 == 0) ? 1 : (i % 4 == 1) ? 360 : (i % 4 == 2) ? 2.5e6 : 1e-3;
        double value = (next() - 0.25) * scale;
        if (i % 7 == 0) {
            value = std::round(value * 2e4) / 2e4; // ties at the fourth decimal
        }
        const int decimals = i % 3 == 0 ? 1 : i % 3 == 1 ? 4 : 6;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
        char text[64];
        TextBuilder out = StartText(text, sizeof text);
        AppendFixed(out, value, decimals);
        ASSERT_STREQ(text, expected) << value << " " << decimals;
    }
}

TEST(TextBuilder, CutsWhatDoesNotFitAndAlwaysEndsTheText) {
    char field[6];
    TextBuilder out = StartText(field, sizeof field);
    AppendText(out, "Moon");
    // The 6-byte field holds five characters and the terminating zero. 001234 keeps only its first
    // 0, 1.50 is dropped whole, and Length stays at 5.
    AppendWhole(out, 1234, 6, '0');
    AppendFixed(out, 1.5, 2);
    EXPECT_STREQ(field, "Moon0");
    EXPECT_EQ(out.Length, 5u);
    CopyText(field, sizeof field, "Northeast");
    EXPECT_STREQ(field, "North");
    // A size of 1 leaves room only for the terminating zero.
    CopyText(field, 1, "x");
    EXPECT_STREQ(field, "");
}
