// The main window paints its picture: minimized the icon afresh over a transparent picture,
// which is also the window's and the tray's icon; restored the page, whose background and
// corner picture are drawn again only when their flags were cleared.
#include "painting_fixture.h"

namespace {

using WindowPaintingTest = PaintingTest;

// Every paint of the icon starts from the erased picture, so a background drawn before
// does not stay once the background becomes transparent.
TEST_F(WindowPaintingTest, EachIconPaintStartsFromAnErasedPicture) {
    ShowBareMoon(180);
    UserSettings.BackgroundSelection = ColorIndex::Red;
    HWND window = OpenWindow(true);
    EXPECT_EQ(Repaint(window).At(1, 1), Pixel(255, 0, 0));
    UserSettings.BackgroundSelection = ColorIndex::Transparent;
    EXPECT_TRUE(IsTransparent(Repaint(window).At(1, 1)));
}

// A waxing crescent seen from the south is lit on the left, and the window's icon (also the
// tray icon) shows the same picture as the window.
TEST_F(WindowPaintingTest, TheWindowIconShowsTheIconsPicture) {
    ShowBareMoon(45);
    SouthernView = true;
    HWND window = OpenWindow(true);
    const WindowPicture picture = Repaint(window);
    ASSERT_EQ(picture.Width, 36);
    EXPECT_EQ(picture.At(5, 18), WhitePixel);
    EXPECT_EQ(picture.At(30, 18), BlackPixel);
    EXPECT_EQ(ReadWindowIcon(window).Pixels, picture.Pixels);
}

// Restored, the first paint draws the page whole and sets both flags; later paints leave
// the corner's Moon until LayerDrawn is cleared, and the background until PageDrawn is.
TEST_F(WindowPaintingTest, ThePageRedrawsWhatItsFlagsAskFor) {
    ShowBareMoon(180);
    UserSettings.BackgroundSelection = ColorIndex::Blue;
    HWND window = OpenWindow(false, 400, 300);
    WindowPicture page = Repaint(window);
    EXPECT_TRUE(State.PageDrawn);
    EXPECT_TRUE(State.LayerDrawn);
    EXPECT_EQ(page.At(18, 18), WhitePixel);
    EXPECT_EQ(page.At(200, 290), Pixel(0, 0, 255));

    Ephemeris.OrbitPosition = 0;
    UserSettings.BackgroundSelection = ColorIndex::Red;
    page = Repaint(window);
    EXPECT_EQ(page.At(18, 18), WhitePixel);
    EXPECT_EQ(page.At(200, 290), Pixel(0, 0, 255));

    State.LayerDrawn = false;
    page = Repaint(window);
    EXPECT_EQ(page.At(18, 18), BlackPixel);
    EXPECT_EQ(page.At(200, 290), Pixel(0, 0, 255));

    State.PageDrawn = false;
    EXPECT_EQ(Repaint(window).At(200, 290), Pixel(255, 0, 0));
}

} // namespace
