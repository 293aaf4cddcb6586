// The icon's background: a colour or hatch with its outline, and the effects that replace
// it, the sky that follows the Sun and the sky shown only while the Moon is up.
#include "painting_fixture.h"
#include "platform/qt/paint_context.h"
#include "reports/moon_status.h"

namespace {

constexpr uint32_t RedPixel = Pixel(255, 0, 0);
constexpr uint32_t NavyPixel = Pixel(0, 0, 128);

class BackgroundPaintingTest : public PaintingTest {
  protected:
    void SetUp() override {
        PaintingTest::SetUp();
        ShowBareMoon(180);
        // Twilight from 0.20, sunrise 0.25, sunset 0.80, twilight's end 0.85.
        Ephemeris.TwilightStart = 0.20;
        Ephemeris.SunRise = 0.25;
        Ephemeris.SunSet = 0.80;
        Ephemeris.TwilightEnd = 0.85;
    }
};

TEST_F(BackgroundPaintingTest, ColourFillsTheIconWithItsOwnOutlineUnlessATextColourIsChosen) {
    UserSettings.BackgroundSelection = ColorIndex::Red;
    UserSettings.TextSelection = ColorIndex::Transparent;
    WindowPicture icon = PaintIcon();
    EXPECT_EQ(icon.At(0, 0), RedPixel);
    EXPECT_EQ(icon.At(1, 1), RedPixel);
    EXPECT_EQ(icon.At(18, 18), WhitePixel); // the Moon lies over it

    ResetPlatformForTest();
    UserSettings.TextSelection = 12; // Navy
    icon = PaintIcon();
    EXPECT_EQ(icon.At(0, 0), NavyPixel);
    EXPECT_EQ(icon.At(35, 35), NavyPixel);
    EXPECT_EQ(icon.At(1, 1), RedPixel);
}

// Hatch lines in the colour, the gaps in the paint context's background colour (white).
TEST_F(BackgroundPaintingTest, HatchDrawsItsPatternOverTheBackgroundColour) {
    UserSettings.BackgroundSelection = ColorIndex::Red;
    UserSettings.Hatch = 4; // Diagonal-Down
    const WindowPicture icon = PaintIcon();
    int lines = 0;
    for (int y = 1; y < 9; ++y) {
        const bool line = IsHatchLine(HS_FDIAGONAL, 1, y);
        EXPECT_EQ(icon.At(1, y), line ? RedPixel : WhitePixel) << y;
        lines += line;
    }
    EXPECT_EQ(lines, 1);
}

// The twilight example: twilight from 0.20, sunrise at 0.25, now 0.23: ratio 0.6.
TEST_F(BackgroundPaintingTest, TwilightSkyFollowsTheSunAndRebuildsTheObjects) {
    ChooseBackgroundEffect(0, 1, 0);
    UserSettings.BackgroundSelection = ColorIndex::Red; // replaced by the sky
    RebuildDrawingObjects();
    HWND window = OpenWindow(true);

    Clock.DayFraction = 0.23;
    WindowPicture icon = Repaint(window);
    EXPECT_EQ(Drawing.SkyLevel, 153);
    EXPECT_EQ(icon.At(0, 0), Pixel(0, 0, 153));
    EXPECT_EQ(icon.At(1, 1), Pixel(0, 0, 153));

    Clock.DayFraction = 0.5;
    icon = Repaint(window);
    EXPECT_EQ(Drawing.SkyLevel, 255);
    EXPECT_EQ(icon.At(1, 1), Pixel(0, 0, 255));

    Clock.DayFraction = 0.9;
    icon = Repaint(window);
    EXPECT_EQ(icon.At(1, 1), BlackPixel);
    EXPECT_EQ(icon.At(18, 18), WhitePixel);
}

TEST_F(BackgroundPaintingTest, MoonInSkyShowsTheSkyOnlyWhileTheMoonIsUp) {
    ChooseBackgroundEffect(0, 0, 1);
    UserSettings.BackgroundSelection = ColorIndex::Red;
    Clock.DayFraction = 0.5;
    Texts.MoonState = MoonIsUp;
    EXPECT_EQ(PaintIcon().At(1, 1), Pixel(0, 0, 255));

    for (const uint8_t state : {MoonHasSet, MoonNotRisen, MoonNearSun}) {
        ResetPlatformForTest();
        Texts.MoonState = state;
        const WindowPicture icon = PaintIcon();
        EXPECT_TRUE(IsTransparent(icon.At(0, 0))) << int{state};
        EXPECT_TRUE(IsTransparent(icon.At(1, 1))) << int{state};
        EXPECT_EQ(icon.At(18, 18), WhitePixel) << int{state};
    }
}

} // namespace
