// The icon as the settings make it: the Moon at every phase, its sizes, colours and southern
// view, the clock face, hands and marks, the background with its outline and hatch, the sky
// that follows the Sun, and transparency where nothing is drawn.
#include <ostream>
#include <string>

#include "astro/julian_day.h"
#include "astro/moon_phase.h"
#include "icon_fixture.h"
#include "timekeeping/clock_hands.h"

namespace {

constexpr uint32_t Lit = WhitePixel;  // RBLtWhite, the default
constexpr uint32_t Dark = BlackPixel; // RBDkBlack, the default
constexpr int MiddleRow = 18;
constexpr int Last = 35; // the last pixel of a row or column of the icon

// The Moon along its middle row: near the left rim, left of centre, right of centre, near
// the right rim.
struct PhaseRow {
    double OrbitPosition; // degrees
    uint32_t FarLeft, NearLeft, NearRight, FarRight;
};
constexpr int FarLeftX = 3, NearLeftX = 12, NearRightX = 24, FarRightX = 32;

std::string RowName(const PhaseRow& row) {
    return "At" + std::to_string(static_cast<int>(row.OrbitPosition));
}

void PrintTo(const PhaseRow& row, std::ostream* out) {
    *out << RowName(row);
}

class MoonPhaseTest : public IconTest, public testing::WithParamInterface<PhaseRow> {};

TEST_P(MoonPhaseTest, WaxingLitOnTheRightWaningOnTheLeft) {
    const PhaseRow& row = GetParam();
    ShowBareMoon(row.OrbitPosition);
    const Picture icon = PaintIcon();
    EXPECT_EQ(icon.At(FarLeftX, MiddleRow), row.FarLeft);
    EXPECT_EQ(icon.At(NearLeftX, MiddleRow), row.NearLeft);
    EXPECT_EQ(icon.At(NearRightX, MiddleRow), row.NearRight);
    EXPECT_EQ(icon.At(FarRightX, MiddleRow), row.FarRight);
}

INSTANTIATE_TEST_SUITE_P(
    EightPositions, MoonPhaseTest,
    testing::Values(PhaseRow{0, Dark, Dark, Dark, Dark}, PhaseRow{45, Dark, Dark, Dark, Lit},
                    PhaseRow{90, Dark, Dark, Lit, Lit}, PhaseRow{135, Dark, Lit, Lit, Lit},
                    PhaseRow{180, Lit, Lit, Lit, Lit}, PhaseRow{225, Lit, Lit, Lit, Dark},
                    PhaseRow{270, Lit, Lit, Dark, Dark}, PhaseRow{315, Lit, Dark, Dark, Dark}),
    [](const testing::TestParamInfo<PhaseRow>& info) { return RowName(info.param); });

// Across the middle of the big disc the lit part is as wide as the illuminated fraction
// says, every 12 hours through a whole lunation (from 2026 December 1): the terminator's
// ellipse has the half-width |cos p| of the disc's. Its edges fall on whole pixels, so the
// width may be off by a pixel and a half of the 36; a half-width linear in the orbit
// position was off by up to three and a half pixels between the quarters.
TEST_F(IconTest, LitWidthAcrossTheMiddleFollowsTheIlluminatedFraction) {
    constexpr double TolerancePixels = 1.5;
    UserSettings.BigMoon = 1;
    const JulianDay start = JulianDayFromCivilDate(2026, 12, 1);
    for (int step = 0; step <= 60; ++step) {
        double fraction = 0;
        double orbitPosition = 0;
        MoonIllumination(start + step * 0.5, fraction, orbitPosition);
        ShowBareMoon(orbitPosition);
        const Picture icon = PaintIcon();
        int lit = 0;
        for (int x = 0; x < IconSize; ++x) {
            lit += icon.At(x, MiddleRow) == Lit ? 1 : 0;
        }
        EXPECT_NEAR(lit, fraction * IconSize, TolerancePixels)
            << "orbit position " << orbitPosition << " degrees";
    }
}

using MoonSizeTest = IconTest;

// The small disc fills the box two pixels in; at full width its inner ellipse reaches one
// pixel further on each side. The big disc fills the whole box.
TEST_F(MoonSizeTest, SmallMoonLeavesTheRimAndItsFullEllipseOverhangsByOnePixel) {
    ShowBareMoon(180);
    const Picture icon = PaintIcon();
    EXPECT_TRUE(IsTransparent(icon.At(0, MiddleRow)));
    EXPECT_EQ(icon.At(1, MiddleRow), Lit);
    EXPECT_EQ(icon.At(2, MiddleRow), Lit);
    EXPECT_EQ(icon.At(34, MiddleRow), Lit);
    EXPECT_TRUE(IsTransparent(icon.At(35, MiddleRow)));
    EXPECT_TRUE(IsTransparent(icon.At(MiddleRow, 1)));
    EXPECT_EQ(icon.At(MiddleRow, 2), Lit);
    EXPECT_EQ(icon.At(MiddleRow, 33), Lit);
    EXPECT_TRUE(IsTransparent(icon.At(MiddleRow, 34)));
}

TEST_F(MoonSizeTest, BigMoonFillsTheWholeBox) {
    ShowBareMoon(180);
    UserSettings.BigMoon = 1;
    const Picture icon = PaintIcon();
    EXPECT_EQ(icon.At(0, MiddleRow), Lit);
    EXPECT_EQ(icon.At(35, MiddleRow), Lit);
    EXPECT_EQ(icon.At(MiddleRow, 0), Lit);
    EXPECT_EQ(icon.At(MiddleRow, 35), Lit);
    EXPECT_TRUE(IsTransparent(icon.At(0, 0)));
}

TEST_F(MoonSizeTest, BigNewMoonIsOneDarkDisc) {
    ShowBareMoon(0);
    UserSettings.BigMoon = 1;
    const Picture icon = PaintIcon();
    for (int x = 0; x < 36; ++x) {
        EXPECT_EQ(icon.At(x, MiddleRow), Dark) << x;
    }
}

// The light colour is white or light gray whatever RBLtLtGray says; the dark one black, dark
// gray, or the table's "Gray" (0, 128, 128) whatever RBDkGray says.
TEST_F(MoonSizeTest, MoonColoursFallThroughToTheLastChoiceOfTheirGroup) {
    struct MoonColourRow {
        int16_t LtWhite, LtLtGray, DkBlack, DkDkGray, DkGray;
        uint32_t Light, Dark;
    };
    ShowBareMoon(90);
    for (const MoonColourRow& row : {
             MoonColourRow{1, 0, 1, 0, 0, Pixel(255, 255, 255), Pixel(0, 0, 0)},
             MoonColourRow{0, 1, 0, 1, 0, Pixel(192, 192, 192), Pixel(128, 128, 128)},
             MoonColourRow{0, 0, 0, 0, 1, Pixel(192, 192, 192), Pixel(0, 128, 128)},
             MoonColourRow{0, 0, 0, 0, 0, Pixel(192, 192, 192), Pixel(0, 128, 128)},
         }) {
        UserSettings.RBLtWhite = row.LtWhite;
        UserSettings.RBLtLtGray = row.LtLtGray;
        UserSettings.RBDkBlack = row.DkBlack;
        UserSettings.RBDkDkGray = row.DkDkGray;
        UserSettings.RBDkGray = row.DkGray;
        const Picture icon = PaintIcon();
        EXPECT_EQ(icon.At(FarRightX, MiddleRow), row.Light);
        EXPECT_EQ(icon.At(FarLeftX, MiddleRow), row.Dark);
    }
}

TEST_F(MoonSizeTest, NothingDrawnOutsideTheMoonWithoutBackgroundOrClock) {
    ShowBareMoon(180);
    const Picture icon = PaintIcon();
    for (const auto& [x, y] : {std::pair{0, 0}, {35, 0}, {0, 35}, {35, 35}, {3, 3}}) {
        EXPECT_TRUE(IsTransparent(icon.At(x, y))) << x << "," << y;
    }
}

struct ViewRow {
    double OrbitPosition; // degrees
    int16_t BigMoon;
    double Ratio; // device pixels per icon pixel
};

std::string ViewName(const testing::TestParamInfo<ViewRow>& info) {
    return "At" + std::to_string(static_cast<int>(info.param.OrbitPosition)) +
           (info.param.BigMoon != 0 ? "Big" : "Small") + "Ratio" +
           std::to_string(static_cast<int>(info.param.Ratio));
}

class MoonViewTest : public IconTest, public testing::WithParamInterface<ViewRow> {};

// The Moon seen from the southern hemisphere is the northern picture turned half a turn
// about the icon's centre, pixel for pixel, also in the device pixels of a scaled screen.
TEST_P(MoonViewTest, SouthernPictureIsTheNorthernTurnedHalfATurn) {
    ShowBareMoon(GetParam().OrbitPosition);
    UserSettings.BigMoon = GetParam().BigMoon;
    SouthernView = false;
    const Picture north = PaintIcon(GetParam().Ratio);
    SouthernView = true;
    const Picture south = PaintIcon(GetParam().Ratio);
    const QImage& image = north.Image();
    EXPECT_EQ(CountDifferences(south.Image(), image.mirrored(true, true)), 0);
}

INSTANTIATE_TEST_SUITE_P(EightPhasesBothSizes, MoonViewTest,
                         testing::Values(ViewRow{0, 0, 1}, ViewRow{45, 0, 1}, ViewRow{90, 0, 1},
                                         ViewRow{135, 0, 1}, ViewRow{180, 0, 1}, ViewRow{225, 0, 1},
                                         ViewRow{270, 0, 1}, ViewRow{315, 0, 1}, ViewRow{0, 1, 1},
                                         ViewRow{45, 1, 1}, ViewRow{90, 1, 1}, ViewRow{135, 1, 1},
                                         ViewRow{180, 1, 1}, ViewRow{225, 1, 1}, ViewRow{270, 1, 1},
                                         ViewRow{315, 1, 1}, ViewRow{45, 0, 2}, ViewRow{225, 1, 2}),
                         ViewName);

TEST_F(IconTest, WaxingCrescentSeenFromTheSouthIsLitOnTheLeft) {
    ShowBareMoon(45);
    SouthernView = true;
    const Picture icon = PaintIcon();
    EXPECT_EQ(icon.At(5, MiddleRow), Lit);
    EXPECT_EQ(icon.At(30, MiddleRow), Dark);
}

// At twice the pixels the icon is the same picture with finer curves: the middle of every
// pixel's block agrees with the picture at scale 1 away from the edges.
TEST_F(IconTest, ScaledScreensGetTheSamePictureInFinerPixels) {
    ShowBareMoon(135);
    const Picture plain = PaintIcon(1);
    const Picture fine = PaintIcon(2);
    ASSERT_EQ(fine.Image().width(), 72);
    for (const int x : {4, 10, 18, 26, 31}) {
        EXPECT_EQ(fine.At(x, MiddleRow), plain.At(x, MiddleRow)) << x;
    }
    EXPECT_GT(CountDifferences(fine.Image(), plain.Image().scaled(72, 72, Qt::IgnoreAspectRatio,
                                                                  Qt::FastTransformation)),
              0);
}

// The clock at 3:00 with the default hand sizes: the minute hand from (18, 19) up to
// (18, 2), the hour hand from (16, 18) out to (27, 17).
class ClockTest : public IconTest {
  protected:
    void SetUp() override {
        IconTest::SetUp();
        UserSettings.BackgroundSelection = ColorIndex::Transparent;
        UserSettings.MinHandColor = ColorIndex::Red;
        UserSettings.HourHandColor = ColorIndex::Blue;
        UserSettings.Mark3Color = ColorIndex::LimeGreen;
        UserSettings.OtherMarkColor = ColorIndex::Brown;
        UserSettings.FaceColor = ColorIndex::Transparent;
        Clock.Hour = 3;
        Clock.Minute = 0;
        ComputeHandPoints(UserSettings, Clock);
        Ephemeris.OrbitPosition = 90;
    }

    void ChooseMarks(int16_t none, int16_t three, int16_t all) {
        UserSettings.ClkNoMark = none;
        UserSettings.Clk3Mark = three;
        UserSettings.ClkAllMark = all;
    }

    void ChooseClock(int16_t none, int16_t only, int16_t top) {
        UserSettings.ClkNoClock = none;
        UserSettings.ClkOnlyClock = only;
        UserSettings.ClkTopClock = top;
    }

    static constexpr uint32_t MinuteHand = Pixel(255, 0, 0);
    static constexpr uint32_t HourHand = Pixel(0, 0, 255);
    static constexpr uint32_t ThreeHourMark = Pixel(0, 255, 0);
    static constexpr uint32_t OtherMark = Pixel(128, 128, 0);
    static constexpr uint32_t Face = Pixel(255, 255, 0);
};

TEST_F(ClockTest, OnlyClockWithoutFaceShowsJustHandsAndMarks) {
    ChooseClock(0, 1, 0);
    ChooseMarks(0, 0, 1);
    const Picture icon = PaintIcon();
    EXPECT_EQ(icon.At(18, 2), MinuteHand);
    EXPECT_EQ(icon.At(18, 10), MinuteHand);
    EXPECT_EQ(icon.At(22, 17), HourHand);
    EXPECT_EQ(icon.At(26, 17), HourHand);
    // No Moon and no face: the rest stays transparent.
    EXPECT_TRUE(IsTransparent(icon.At(FarLeftX, MiddleRow)));
    EXPECT_TRUE(IsTransparent(icon.At(28, 28)));
    EXPECT_TRUE(IsTransparent(icon.At(18, 25)));
}

TEST_F(ClockTest, AllMarksPutADotAtEachHourAndTicksAtTheQuarters) {
    ChooseClock(0, 1, 0);
    ChooseMarks(0, 0, 1);
    for (const double ratio : {1.0, 2.0}) {
        const Picture icon = PaintIcon(ratio);
        for (const auto& [x, y] :
             {std::pair{26, 3}, {32, 9}, {32, 26}, {26, 32}, {9, 32}, {3, 26}, {3, 9}, {9, 3}}) {
            EXPECT_EQ(icon.At(x, y), OtherMark) << x << "," << y;
            EXPECT_TRUE(IsTransparent(icon.At(x + 1, y))) << x << "," << y;
        }
        // The ticks cover the dots of 12, 3, 6 and 9 and end one pixel short of their end.
        for (const auto& [x, y] : {std::pair{18, 0},
                                   {18, 1},
                                   {35, 18},
                                   {34, 18},
                                   {18, 35},
                                   {18, 34},
                                   {0, 18},
                                   {1, 18}}) {
            EXPECT_EQ(icon.At(x, y), ThreeHourMark) << x << "," << y;
        }
        for (const auto& [x, y] : {std::pair{33, 18}, {18, 33}, {2, 18}}) {
            EXPECT_TRUE(IsTransparent(icon.At(x, y))) << x << "," << y;
        }
    }
}

TEST_F(ClockTest, ThreeHourMarksAloneLeaveTheOtherHoursBare) {
    ChooseClock(0, 1, 0);
    ChooseMarks(0, 1, 0);
    const Picture icon = PaintIcon();
    EXPECT_EQ(icon.At(35, 18), ThreeHourMark);
    EXPECT_TRUE(IsTransparent(icon.At(26, 3)));
}

TEST_F(ClockTest, NoMarksByDefault) {
    ChooseClock(0, 1, 0);
    const Picture icon = PaintIcon();
    EXPECT_TRUE(IsTransparent(icon.At(35, 18)));
    EXPECT_TRUE(IsTransparent(icon.At(26, 3)));
}

// Without filled hands only the outline is drawn: with wide hands the centre line from the
// tail to the tip and the cross line are missing.
TEST_F(ClockTest, OutlineHandsLeaveTheirMiddleOpen) {
    ChooseClock(0, 1, 0);
    UserSettings.HourWidth = 3;
    UserSettings.MinWidth = 3;
    ComputeHandPoints(UserSettings, Clock);
    UserSettings.ClkFilledHands = 1;
    const Picture filled = PaintIcon();
    UserSettings.ClkFilledHands = 0;
    const Picture outline = PaintIcon();
    int filledOnly = 0;
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            EXPECT_FALSE(outline.IsPainted(x, y) && !filled.IsPainted(x, y)) << x << "," << y;
            filledOnly += !outline.IsPainted(x, y) && filled.IsPainted(x, y);
        }
    }
    EXPECT_GT(filledOnly, 0);
}

TEST_F(ClockTest, NoClockDrawsNeitherFaceNorHands) {
    ChooseClock(1, 0, 0);
    ChooseMarks(0, 0, 1);
    UserSettings.FaceColor = ColorIndex::Yellow;
    UserSettings.ClkFaceFull = 1;
    const Picture icon = PaintIcon();
    EXPECT_TRUE(IsTransparent(icon.At(0, 18)));
    EXPECT_TRUE(IsTransparent(icon.At(26, 3)));
    EXPECT_EQ(icon.At(18, 10), Lit); // the Moon, without the minute hand over it
    EXPECT_EQ(icon.At(8, 17), Dark); // and without the hour hand's tail
}

// A full face behind the small Moon shows as a ring two pixels wide; the hands lie over
// the Moon.
TEST_F(ClockTest, TopClockWithFullFaceRingsTheSmallMoon) {
    ChooseClock(0, 0, 1);
    UserSettings.FaceColor = ColorIndex::Yellow;
    UserSettings.ClkFaceFull = 1;
    const Picture icon = PaintIcon();
    for (const auto& [x, y] :
         {std::pair{0, 18}, {1, 18}, {34, 18}, {35, 18}, {18, 35}, {18, 34}, {17, 0}, {17, 1}}) {
        EXPECT_EQ(icon.At(x, y), Face) << x << "," << y;
    }
    EXPECT_EQ(icon.At(2, 18), Dark);
    EXPECT_EQ(icon.At(33, 18), Lit);
    EXPECT_TRUE(IsTransparent(icon.At(0, 0)));
    EXPECT_EQ(icon.At(18, 10), MinuteHand);
    EXPECT_EQ(icon.At(24, 17), HourHand);
}

TEST_F(ClockTest, InsetFaceLeavesTheRimBare) {
    ChooseClock(0, 1, 0);
    UserSettings.FaceColor = ColorIndex::Yellow;
    UserSettings.ClkFaceFull = 0;
    const Picture icon = PaintIcon();
    EXPECT_TRUE(IsTransparent(icon.At(1, 18)));
    EXPECT_EQ(icon.At(2, 18), Face);
    EXPECT_EQ(icon.At(8, 25), Face);
}

// The hands tell the time the same way in both views.
TEST_F(ClockTest, IsNotTurnedInTheSouthernView) {
    ChooseClock(0, 1, 0);
    SouthernView = false;
    const Picture north = PaintIcon();
    SouthernView = true;
    const Picture south = PaintIcon();
    EXPECT_EQ(south.At(18, 5), MinuteHand); // the minute hand points up
    EXPECT_EQ(CountDifferences(south.Image(), north.Image()), 0);
}

constexpr uint32_t RedPixel = Pixel(255, 0, 0);
constexpr uint32_t NavyPixel = Pixel(0, 0, 128);

class BackgroundTest : public IconTest {
  protected:
    void SetUp() override {
        IconTest::SetUp();
        ShowBareMoon(180);
        // Twilight from 0.20, sunrise 0.25, sunset 0.80, twilight's end 0.85.
        Ephemeris.TwilightStart = 0.20;
        Ephemeris.SunRise = 0.25;
        Ephemeris.SunSet = 0.80;
        Ephemeris.TwilightEnd = 0.85;
    }
};

TEST_F(BackgroundTest, ColourFillsTheIconWithItsOwnOutlineUnlessATextColourIsChosen) {
    UserSettings.BackgroundSelection = ColorIndex::Red;
    UserSettings.TextSelection = ColorIndex::Transparent;
    Picture icon = PaintIcon();
    EXPECT_EQ(icon.At(0, 0), RedPixel);
    EXPECT_EQ(icon.At(1, 1), RedPixel);
    EXPECT_EQ(icon.At(18, 18), WhitePixel); // the Moon lies over it

    UserSettings.TextSelection = ColorIndex::Navy;
    icon = PaintIcon();
    EXPECT_EQ(icon.At(0, 0), NavyPixel);
    EXPECT_EQ(icon.At(35, 35), NavyPixel);
    EXPECT_EQ(icon.At(1, 1), RedPixel);
}

// Each hatch name gives its pattern: lines in the colour, the gaps white (the background
// colour a fresh painting surface starts with).
TEST_F(BackgroundTest, HatchDrawsItsPatternInTheColourOverWhite) {
    struct HatchRow {
        int16_t Hatch;
        BrushStyle Style;
    };
    UserSettings.BackgroundSelection = ColorIndex::Red;
    for (const HatchRow row : {HatchRow{1, BrushStyle::Cross},
                               {2, BrushStyle::DiagonalCross},
                               {3, BrushStyle::DiagonalUp},
                               {4, BrushStyle::DiagonalDown},
                               {5, BrushStyle::Horizontal},
                               {6, BrushStyle::Vertical}}) {
        UserSettings.Hatch = row.Hatch;
        EXPECT_EQ(Describe().Background.Hatch, row.Style) << row.Hatch;
        const Picture icon = PaintIcon();
        for (int y = 1; y < 9; ++y) {
            EXPECT_EQ(icon.At(1, y), IsHatchLine(row.Style, 1, y) ? RedPixel : WhitePixel)
                << row.Hatch << ": " << y;
        }
    }
}

// "Transparent" draws nothing, whatever the hatch; a hatch of 0 is a solid colour.
TEST_F(BackgroundTest, TransparentOrUnhatchedBackgroundsAreNotHatched) {
    UserSettings.Hatch = 1;
    UserSettings.BackgroundSelection = ColorIndex::Transparent;
    EXPECT_TRUE(IsTransparent(PaintIcon().At(1, 1)));
    UserSettings.BackgroundSelection = ColorIndex::Red;
    UserSettings.Hatch = 0;
    const Picture icon = PaintIcon();
    for (int y = 1; y < 9; ++y) {
        EXPECT_EQ(icon.At(1, y), RedPixel) << y;
    }
}

// The twilight example: twilight from 0.20, sunrise at 0.25, now 0.23: ratio 0.6, level 153.
TEST_F(BackgroundTest, TwilightSkyFollowsTheSun) {
    ChooseBackgroundEffect(0, 1, 0);
    UserSettings.BackgroundSelection = ColorIndex::Red; // replaced by the sky
    struct SkyRow {
        double DayFraction;
        uint32_t Sky;
    };
    for (const SkyRow row :
         {SkyRow{0.23, Pixel(0, 0, 153)}, SkyRow{0.5, Pixel(0, 0, 255)}, SkyRow{0.9, BlackPixel}}) {
        Clock.DayFraction = row.DayFraction;
        const Picture icon = PaintIcon();
        EXPECT_EQ(icon.At(0, 0), row.Sky) << row.DayFraction;
        EXPECT_EQ(icon.At(1, 1), row.Sky) << row.DayFraction;
        EXPECT_EQ(icon.At(18, 18), WhitePixel) << row.DayFraction;
    }
}

TEST_F(BackgroundTest, MoonInSkyShowsTheSkyOnlyWhileTheMoonIsUp) {
    ChooseBackgroundEffect(0, 0, 1);
    UserSettings.BackgroundSelection = ColorIndex::Red;
    Clock.DayFraction = 0.5;
    Texts.MoonState = MoonIsUp;
    EXPECT_EQ(PaintIcon().At(1, 1), Pixel(0, 0, 255));

    for (const uint8_t state : {MoonHasSet, MoonNotRisen, MoonNearSun}) {
        Texts.MoonState = state;
        const Picture icon = PaintIcon();
        EXPECT_TRUE(IsTransparent(icon.At(0, 0))) << int{state};
        EXPECT_TRUE(IsTransparent(icon.At(1, 1))) << int{state};
        EXPECT_EQ(icon.At(18, 18), WhitePixel) << int{state};
    }
}

// In the page's corner "Transparent" is the page's black with a white outline unless a text
// colour is chosen; a chosen colour keeps a white outline when the text colour is its own.
TEST_F(BackgroundTest, PageCornerTakesThePagesBackground) {
    struct PageRow {
        int16_t Background, Text;
        QColor Fill, Outline;
    };
    for (const PageRow& row :
         {PageRow{0, 0, QColor(0, 0, 0), QColor(255, 255, 255)},
          PageRow{0, ColorIndex::Cyan, QColor(0, 0, 0), QColor(0, 255, 255)},
          PageRow{ColorIndex::Red, ColorIndex::Red, QColor(255, 0, 0), QColor(255, 255, 255)},
          PageRow{ColorIndex::Red, ColorIndex::Cyan, QColor(255, 0, 0), QColor(0, 255, 255)}}) {
        UserSettings.BackgroundSelection = row.Background;
        UserSettings.TextSelection = row.Text;
        ChooseBackgroundEffect(0, 1, 0); // the sky is the desktop icon's alone
        const IconScene corner = Describe(IconPlace::PageCorner);
        EXPECT_EQ(corner.Background.Fill, row.Fill) << row.Background << "/" << row.Text;
        EXPECT_EQ(corner.Background.Outline, row.Outline) << row.Background << "/" << row.Text;
    }
}

TEST(ColourOfIndexTest, IndexesOutsideTheTableGiveBlack) {
    EXPECT_EQ(ColourOfIndex(-1), QColor(0, 0, 0));
    EXPECT_EQ(ColourOfIndex(17), QColor(0, 0, 0));
    EXPECT_EQ(ColourOfIndex(0), QColor(0, 0, 0));
    EXPECT_EQ(ColourOfIndex(16), QColor(128, 128, 0));
}

} // namespace
