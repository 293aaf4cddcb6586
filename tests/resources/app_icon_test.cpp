/*
 * Checks the application icon's picture. Each of the AppIconSize rows is a string of hexadecimal
 * digits, one per pixel, and AppIconPixel reads a digit as an index into AppIconPalette. ColorAt
 * looks up the colour of a pixel, and the small predicates sort it into grey, black, white or
 * blue. The tests then check the picture band by band: a grey moon on black at the top and blue
 * letters on white at the bottom.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "resources/app_icon.h"

namespace {

constexpr int SkyRows = 16;     // the upper half: the Moon on the night sky
constexpr int NameBandTop = 22; // from this row down: the name on white

const PaletteColor& ColorAt(int x, int y) {
    return AppIconPalette[AppIconPixel(x, y)];
}

bool IsGrey(const PaletteColor& c) {
    // Red, green and blue are equal, which includes black and white.
    return c.Red == c.Green && c.Green == c.Blue;
}

bool IsBlack(const PaletteColor& c) {
    return c.Red == 0 && c.Green == 0 && c.Blue == 0;
}

bool IsWhite(const PaletteColor& c) {
    return c.Red == 255 && c.Green == 255 && c.Blue == 255;
}

bool IsBlue(const PaletteColor& c) {
    // Any blue with no red or green counts, whatever its brightness.
    return c.Red == 0 && c.Green == 0 && c.Blue > 0;
}

} // namespace

TEST(AppIcon, ThirtyTwoRowsOfPaletteIndexes) {
    for (int y = 0; y < AppIconSize; ++y) {
        ASSERT_EQ(std::strlen(AppIconRows[y]), static_cast<size_t>(AppIconSize)) << "row " << y;
        for (int x = 0; x < AppIconSize; ++x) {
            EXPECT_NE(std::strchr("0123456789ABCDEF", AppIconRows[y][x]), nullptr)
                << "row " << y << " column " << x;
            EXPECT_GE(AppIconPixel(x, y), 0);
            EXPECT_LT(AppIconPixel(x, y), AppIconColorCount);
        }
    }
    // The corners check how digits are read: 0 at the top left, and F read as 15 at the bottom
    // right.
    EXPECT_EQ(AppIconPixel(0, 0), 0);
    EXPECT_EQ(AppIconPixel(AppIconSize - 1, AppIconSize - 1), 15);
}

TEST(AppIcon, SixteenDistinctColours) {
    std::set<std::tuple<int, int, int>> colours;
    for (const PaletteColor& c : AppIconPalette) {
        colours.insert({c.Red, c.Green, c.Blue});
    }
    // Duplicates collapse in the set, so its size equals the palette's count only when every
    // colour differs.
    EXPECT_EQ(colours.size(), static_cast<size_t>(AppIconColorCount));
}

TEST(AppIcon, GreyMoonOnBlackInTheUpperHalf) {
    int black = 0;
    int grey = 0;
    for (int y = 0; y < SkyRows; ++y) {
        for (int x = 0; x < AppIconSize; ++x) {
            const PaletteColor& c = ColorAt(x, y);
            // White is excluded, so the top half uses only greys from black up to just below
            // white.
            ASSERT_TRUE(IsGrey(c) && !IsWhite(c)) << "row " << y << " column " << x;
            (IsBlack(c) ? black : grey) += 1;
        }
    }
    EXPECT_GT(grey, 40);    // a crescent, not a speck
    EXPECT_GT(black, grey); // on a night sky
}

TEST(AppIcon, BlueNameOnWhiteInTheLowerPart) {
    int blue = 0;
    for (int y = NameBandTop; y < AppIconSize; ++y) {
        for (int x = 0; x < AppIconSize; ++x) {
            const PaletteColor& c = ColorAt(x, y);
            ASSERT_TRUE(IsWhite(c) || IsBlue(c)) << "row " << y << " column " << x;
            blue += IsBlue(c) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 0);
}

// T, I, D, E, W, E, L, L: eight letters, each a run of columns holding blue, with a white
// column between neighbours.
TEST(AppIcon, NameHasEightSeparateLetters) {
    int letters = 0;
    bool inLetter = false;
    for (int x = 0; x < AppIconSize; ++x) {
        bool columnHasBlue = false;
        for (int y = NameBandTop; y < AppIconSize; ++y) {
            columnHasBlue = columnHasBlue || IsBlue(ColorAt(x, y));
        }
        // A letter starts wherever a column with blue follows one without, so the count is the
        // number of runs of blue columns. Two letters touching without a white column between them
        // would count as one.
        letters += columnHasBlue && !inLetter ? 1 : 0;
        inLetter = columnHasBlue;
    }
    EXPECT_EQ(letters, 8);
}
