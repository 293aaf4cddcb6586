// The minimized icon as PaintWindow draws it: the Moon at every phase, the two Moon sizes,
// the clock face, hands and marks, and transparency where nothing is drawn.
#include <ostream>
#include <string>

#include "astro/julian_day.h"
#include "astro/moon_phase.h"
#include "painting_fixture.h"
#include "timekeeping/clock_hands.h"
#include "window/icon_geometry.h"

namespace {

constexpr uint32_t Lit = WhitePixel;  // RBLtWhite, the default
constexpr uint32_t Dark = BlackPixel; // RBDkBlack, the default
constexpr int MiddleRow = 18;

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

class MoonPhaseTest : public PaintingTest, public testing::WithParamInterface<PhaseRow> {};

TEST_P(MoonPhaseTest, WaxingLitOnTheRightWaningOnTheLeft) {
    const PhaseRow& row = GetParam();
    ShowBareMoon(row.OrbitPosition);
    const WindowPicture icon = PaintIcon();
    ASSERT_EQ(icon.Width, 36);
    ASSERT_EQ(icon.Height, 36);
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

using MoonLitWidthTest = PaintingTest;

// Across the middle of the big disc the lit part is as wide as the illuminated fraction
// says, every 12 hours through a whole lunation (from 2026 December 1): the terminator's
// ellipse has the half-width |cos p| of the disc's. Its edges fall on whole pixels, so the
// width may be off by a pixel and a half of the 36; a half-width linear in the orbit
// position was off by up to three and a half pixels between the quarters.
TEST_F(MoonLitWidthTest, LitWidthAcrossTheMiddleFollowsTheIlluminatedFraction) {
    constexpr double TolerancePixels = 1.5;
    UserSettings.BigMoon = 1;
    const JulianDay start = JulianDayFromCivilDate(2026, 12, 1);
    for (int step = 0; step <= 60; ++step) {
        double fraction = 0;
        double orbitPosition = 0;
        MoonIllumination(start + step * 0.5, fraction, orbitPosition);
        ShowBareMoon(orbitPosition);
        const WindowPicture icon = PaintIcon();
        int lit = 0;
        for (int x = 0; x < IconSize; ++x) {
            lit += icon.At(x, MiddleRow) == Lit ? 1 : 0;
        }
        EXPECT_NEAR(lit, fraction * IconSize, TolerancePixels)
            << "orbit position " << orbitPosition << " degrees";
    }
}

using MoonSizeTest = PaintingTest;

// The small disc fills the box two pixels in; at full width its inner ellipse reaches one
// pixel further on each side. The big disc fills the whole box.
TEST_F(MoonSizeTest, SmallMoonLeavesTheRimAndItsFullEllipseOverhangsByOnePixel) {
    ShowBareMoon(180);
    const WindowPicture icon = PaintIcon();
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
    const WindowPicture icon = PaintIcon();
    EXPECT_EQ(icon.At(0, MiddleRow), Lit);
    EXPECT_EQ(icon.At(35, MiddleRow), Lit);
    EXPECT_EQ(icon.At(MiddleRow, 0), Lit);
    EXPECT_EQ(icon.At(MiddleRow, 35), Lit);
    EXPECT_TRUE(IsTransparent(icon.At(0, 0)));
}

TEST_F(MoonSizeTest, BigNewMoonIsOneDarkDisc) {
    ShowBareMoon(0);
    UserSettings.BigMoon = 1;
    const WindowPicture icon = PaintIcon();
    for (int x = 0; x < 36; ++x) {
        EXPECT_EQ(icon.At(x, MiddleRow), Dark) << x;
    }
}

TEST_F(MoonSizeTest, MoonColoursFollowTheSettings) {
    ShowBareMoon(90);
    UserSettings.RBLtWhite = 0;
    UserSettings.RBDkBlack = 0;
    UserSettings.RBDkDkGray = 1;
    const WindowPicture icon = PaintIcon();
    EXPECT_EQ(icon.At(FarRightX, MiddleRow), Pixel(192, 192, 192));
    EXPECT_EQ(icon.At(FarLeftX, MiddleRow), Pixel(128, 128, 128));
}

using IconTransparencyTest = PaintingTest;

TEST_F(IconTransparencyTest, NothingDrawnOutsideTheMoonWithoutBackgroundOrClock) {
    ShowBareMoon(180);
    const WindowPicture icon = PaintIcon();
    for (const auto& [x, y] : {std::pair{0, 0}, {35, 0}, {0, 35}, {35, 35}, {3, 3}}) {
        EXPECT_TRUE(IsTransparent(icon.At(x, y))) << x << "," << y;
    }
}

// Every paint of the icon starts from the erased picture, so a background drawn before
// does not stay once the background becomes transparent.
TEST_F(IconTransparencyTest, EachPaintStartsFromAnErasedPicture) {
    ShowBareMoon(180);
    UserSettings.BackgroundSelection = ColorIndex::Red;
    RebuildDrawingObjects();
    HWND window = OpenWindow(true);
    EXPECT_EQ(Repaint(window).At(1, 1), Pixel(255, 0, 0));
    UserSettings.BackgroundSelection = ColorIndex::Transparent;
    RebuildDrawingObjects();
    EXPECT_TRUE(IsTransparent(Repaint(window).At(1, 1)));
}

// The clock at 3:00 with the default hand sizes: the minute hand from (18, 19) up to
// (18, 2), the hour hand from (16, 18) out to (27, 17).
class ClockPaintingTest : public PaintingTest {
  protected:
    void SetUp() override {
        PaintingTest::SetUp();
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
};

TEST_F(ClockPaintingTest, OnlyClockWithoutFaceShowsJustHandsAndMarks) {
    ChooseClock(0, 1, 0);
    ChooseMarks(0, 0, 1);
    const WindowPicture icon = PaintIcon();
    EXPECT_EQ(icon.At(18, 2), MinuteHand);
    EXPECT_EQ(icon.At(18, 10), MinuteHand);
    EXPECT_EQ(icon.At(22, 17), HourHand);
    EXPECT_EQ(icon.At(26, 17), HourHand);
    // No Moon and no face: the rest stays transparent.
    EXPECT_TRUE(IsTransparent(icon.At(FarLeftX, MiddleRow)));
    EXPECT_TRUE(IsTransparent(icon.At(28, 28)));
    EXPECT_TRUE(IsTransparent(icon.At(18, 25)));
}

TEST_F(ClockPaintingTest, AllMarksPutADotAtEachHourAndTicksAtTheQuarters) {
    ChooseClock(0, 1, 0);
    ChooseMarks(0, 0, 1);
    const WindowPicture icon = PaintIcon();
    for (const auto& [x, y] :
         {std::pair{26, 3}, {32, 9}, {32, 26}, {26, 32}, {9, 32}, {3, 26}, {3, 9}, {9, 3}}) {
        EXPECT_EQ(icon.At(x, y), OtherMark) << x << "," << y;
        EXPECT_TRUE(IsTransparent(icon.At(x + 1, y))) << x << "," << y;
    }
    // The ticks cover the dots of 12, 3, 6 and 9 and end one pixel short of their end point.
    for (const auto& [x, y] :
         {std::pair{18, 0}, {18, 1}, {35, 18}, {34, 18}, {18, 35}, {18, 34}, {0, 18}, {1, 18}}) {
        EXPECT_EQ(icon.At(x, y), ThreeHourMark) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{33, 18}, {18, 33}, {2, 18}}) {
        EXPECT_TRUE(IsTransparent(icon.At(x, y))) << x << "," << y;
    }
}

TEST_F(ClockPaintingTest, ThreeHourMarksAloneLeaveTheOtherHoursBare) {
    ChooseClock(0, 1, 0);
    ChooseMarks(0, 1, 0);
    const WindowPicture icon = PaintIcon();
    EXPECT_EQ(icon.At(35, 18), ThreeHourMark);
    EXPECT_TRUE(IsTransparent(icon.At(26, 3)));
}

TEST_F(ClockPaintingTest, NoMarksByDefault) {
    ChooseClock(0, 1, 0);
    const WindowPicture icon = PaintIcon();
    EXPECT_TRUE(IsTransparent(icon.At(35, 18)));
    EXPECT_TRUE(IsTransparent(icon.At(26, 3)));
}

// Without filled hands only the outline is drawn: with wide hands the centre line from the
// tail to the tip and the cross line are missing.
TEST_F(ClockPaintingTest, OutlineHandsLeaveTheirMiddleOpen) {
    ChooseClock(0, 1, 0);
    UserSettings.HourWidth = 3;
    UserSettings.MinWidth = 3;
    ComputeHandPoints(UserSettings, Clock);
    UserSettings.ClkFilledHands = 1;
    const WindowPicture filled = PaintIcon();
    ResetPlatformForTest();
    UserSettings.ClkFilledHands = 0;
    const WindowPicture outline = PaintIcon();
    int filledOnly = 0;
    for (std::size_t i = 0; i < filled.Pixels.size(); ++i) {
        EXPECT_FALSE(!IsTransparent(outline.Pixels[i]) && IsTransparent(filled.Pixels[i]));
        filledOnly += IsTransparent(outline.Pixels[i]) && !IsTransparent(filled.Pixels[i]);
    }
    EXPECT_GT(filledOnly, 0);
}

TEST_F(ClockPaintingTest, NoClockDrawsNeitherFaceNorHands) {
    ChooseClock(1, 0, 0);
    ChooseMarks(0, 0, 1);
    UserSettings.FaceColor = ColorIndex::Yellow;
    UserSettings.ClkFaceFull = 1;
    const WindowPicture icon = PaintIcon();
    EXPECT_TRUE(IsTransparent(icon.At(0, 18)));
    EXPECT_TRUE(IsTransparent(icon.At(26, 3)));
    EXPECT_EQ(icon.At(18, 10), Lit); // the Moon, without the minute hand over it
    EXPECT_EQ(icon.At(8, 17), Dark); // and without the hour hand's tail
}

// A full face behind the small Moon shows as a ring two pixels wide; the hands lie over
// the Moon.
TEST_F(ClockPaintingTest, TopClockWithFullFaceRingsTheSmallMoon) {
    ChooseClock(0, 0, 1);
    UserSettings.FaceColor = ColorIndex::Yellow;
    UserSettings.ClkFaceFull = 1;
    const WindowPicture icon = PaintIcon();
    constexpr uint32_t Face = Pixel(255, 255, 0);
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

TEST_F(ClockPaintingTest, InsetFaceLeavesTheRimBare) {
    ChooseClock(0, 1, 0);
    UserSettings.FaceColor = ColorIndex::Yellow;
    UserSettings.ClkFaceFull = 0;
    const WindowPicture icon = PaintIcon();
    EXPECT_TRUE(IsTransparent(icon.At(1, 18)));
    EXPECT_EQ(icon.At(2, 18), Pixel(255, 255, 0));
    EXPECT_EQ(icon.At(8, 25), Pixel(255, 255, 0));
}

} // namespace
