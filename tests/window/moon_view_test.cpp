// The Moon as seen from the southern hemisphere: the northern picture turned half a turn
// about the icon's centre, in the window's picture and in its icon; the clock stays as it is.
#include <string>

#include "painting_fixture.h"
#include "timekeeping/clock_hands.h"

namespace {

constexpr int Last = 35; // the last pixel of a row or column of the icon

struct ViewRow {
    double OrbitPosition; // degrees
    int16_t BigMoon;
};

std::string RowName(const testing::TestParamInfo<ViewRow>& info) {
    return "At" + std::to_string(static_cast<int>(info.param.OrbitPosition)) +
           (info.param.BigMoon != 0 ? "Big" : "Small");
}

class MoonViewTest : public PaintingTest, public testing::WithParamInterface<ViewRow> {
  protected:
    WindowPicture PaintSeenFrom(bool southern) {
        SouthernView = southern;
        return PaintIcon();
    }
};

TEST_P(MoonViewTest, SouthernPictureIsTheNorthernTurnedHalfATurn) {
    ShowBareMoon(GetParam().OrbitPosition);
    UserSettings.BigMoon = GetParam().BigMoon;
    const WindowPicture north = PaintSeenFrom(false);
    const WindowPicture south = PaintSeenFrom(true);
    ASSERT_EQ(south.Width, 36);
    ASSERT_EQ(south.Height, 36);
    int mismatches = 0;
    for (int y = 0; y <= Last; ++y) {
        for (int x = 0; x <= Last; ++x) {
            mismatches += south.At(x, y) != north.At(Last - x, Last - y);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(EightPhasesBothSizes, MoonViewTest,
                         testing::Values(ViewRow{0, 0}, ViewRow{45, 0}, ViewRow{90, 0},
                                         ViewRow{135, 0}, ViewRow{180, 0}, ViewRow{225, 0},
                                         ViewRow{270, 0}, ViewRow{315, 0}, ViewRow{0, 1},
                                         ViewRow{45, 1}, ViewRow{90, 1}, ViewRow{135, 1},
                                         ViewRow{180, 1}, ViewRow{225, 1}, ViewRow{270, 1},
                                         ViewRow{315, 1}),
                         RowName);

using SouthernViewTest = PaintingTest;

// A waxing crescent seen from the south is lit on the left, and the window's icon (also the
// tray icon) shows the same picture as the window.
TEST_F(SouthernViewTest, WaxingCrescentLitOnTheLeftInWindowAndIcon) {
    ShowBareMoon(45);
    SouthernView = true;
    RebuildDrawingObjects();
    HWND window = OpenWindow(true);
    const WindowPicture picture = Repaint(window);
    EXPECT_EQ(picture.At(5, 18), WhitePixel);
    EXPECT_EQ(picture.At(30, 18), BlackPixel);
    const WindowPicture icon = ReadWindowIcon(window);
    EXPECT_EQ(icon.Pixels, picture.Pixels);
}

// The clock's hands tell the time the same way in both views.
TEST_F(SouthernViewTest, ClockIsNotTurned) {
    UserSettings.BackgroundSelection = ColorIndex::Transparent;
    UserSettings.MinHandColor = ColorIndex::Red;
    UserSettings.ClkNoClock = 0;
    UserSettings.ClkOnlyClock = 1;
    UserSettings.ClkTopClock = 0;
    Clock.Hour = 3;
    Clock.Minute = 0;
    ComputeHandPoints(UserSettings, Clock);
    SouthernView = false;
    const WindowPicture north = PaintIcon();
    SouthernView = true;
    const WindowPicture south = PaintIcon();
    EXPECT_EQ(south.At(18, 5), Pixel(255, 0, 0)); // the minute hand points up
    EXPECT_EQ(south.Pixels, north.Pixels);
}

} // namespace
