// The restored window, the information page: where and how big it opens, its place and size
// kept in the settings file, and the ways back to the icon (the desktop's minimize and close
// buttons, the tray icon) that leave the program running.
#include <algorithm>
#include <string>

#include "platform/message_loop.h"
#include "platform/platform_testing.h"
#include "platform/private_profile.h"
#include "platform/system_menu.h"
#include "platform/window.h"
#include "window/page_window.h"
#include "window/shell_fixture.h"

namespace {

// Each test calls Start before OpenPage; the one test that uses KeepPageRect writes the rectangle
// before Start, so the program finds it in the file when it starts.
class PageWindowTest : public ShellTest {
  protected:
    // Opens the page as the user does, with a double click on the icon.
    void OpenPage() {
        SimulateIconDoubleClick(mainWindow);
        // The double click travels as messages, so the test waits up to 2000 ms for the window to
        // stop being iconic, then runs more messages so the first paint lands before any picture
        // is read.
        ASSERT_TRUE(RunMessagesUntil([this] { return !IsIconic(mainWindow); }, 2000));
        RunMessages(20, 50); // the first paint
    }

    RECT PageRect() const {
        RECT rect{};
        // The outer rectangle in screen coordinates, frame included, so the sizes the tests
        // compare are outer sizes.
        GetWindowRect(mainWindow, &rect);
        return rect;
    }

    // The rightmost and lowest client pixel that differs from the page's background, plus one.
    POINT PaintedExtent() const {
        const WindowPicture picture = ReadWindowPicture(mainWindow);
        // The bottom-right client pixel stands for the background, so this scan counts on nothing
        // being painted in that corner. If the last differing pixel in any row is at x = 611,
        // extent.x ends as 612.
        const std::uint32_t background = picture.At(picture.Width - 1, picture.Height - 1);
        POINT extent{0, 0};
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (picture.At(x, y) != background) {
                    extent.x = std::max(extent.x, x + 1);
                    extent.y = std::max(extent.y, y + 1);
                }
            }
        }
        return extent;
    }

    void KeepPageRect(int left, int top, int right, int bottom) {
        for (const auto& [key, value] : {std::pair{"Left", left}, std::pair{"Top", top},
                                         std::pair{"Right", right}, std::pair{"Bottom", bottom}}) {
            // A zero return means the key was not written; the example 200, 150, 500, 350 keeps a
            // 300 x 200 page.
            ASSERT_NE(WritePrivateProfileString(PageSection, key, std::to_string(value).c_str(),
                                                IniPath().c_str()),
                      0);
        }
    }
};

TEST_F(PageWindowTest, FirstOpensCentredOnTheScreenWithEveryLineInside) {
    Start();
    OpenPage();
    const RECT rect = PageRect();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    EXPECT_GE(width, DefaultPageWidth);
    EXPECT_GE(height, DefaultPageHeight);
    // For a 1920-wide screen and an 800-wide page the expected left is 560; the tolerance of one
    // allows for rounding when the program halves an odd difference.
    EXPECT_NEAR(rect.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, 1);
    EXPECT_NEAR(rect.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 1);
    const POINT painted = PaintedExtent();
    // More than half the default width shows that text was drawn, not only the background.
    EXPECT_GT(painted.x, DefaultPageWidth / 2) << "the page was drawn";
    EXPECT_LT(painted.x, width) << "the widest line ends inside";
    EXPECT_LT(painted.y, height) << "the lowest line ends inside";
}

TEST_F(PageWindowTest, AKeptSizeTooSmallForTheLinesGrowsToFitThemOnTheScreen) {
    // 300 x 200 is too small for the lines, so the page must open larger and still lie within the
    // screen.
    KeepPageRect(200, 150, 500, 350);
    Start();
    OpenPage();
    const RECT rect = PageRect();
    EXPECT_GT(rect.right - rect.left, 300);
    EXPECT_GT(rect.bottom - rect.top, 200);
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
    const POINT painted = PaintedExtent();
    EXPECT_LT(painted.x, rect.right - rect.left) << "the widest line ends inside";
    EXPECT_LT(painted.y, rect.bottom - rect.top) << "the lowest line ends inside";
}

TEST_F(PageWindowTest, ThePlaceAndSizeAreKeptAfterTheSettingsWhenThePageGoesBack) {
    Start();
    OpenPage();
    // Left 50, top 40, width 700 and height 500 give right 750 and bottom 540, the values looked
    // for in the file.
    ASSERT_TRUE(SetWindowPos(mainWindow, nullptr, 50, 40, 700, 500, SWP_NOZORDER));
    SimulateDesktopMinimize(mainWindow);
    ASSERT_TRUE(
        RunMessagesUntil([this] { return InitialPageRect(IniPath().c_str()).left == 50; }, 2000));
    const std::string file = ReadFileBytes(IniPath());
    // The four keys must follow one another in this order with CRLF line ends, in a section placed
    // after [Tidewell] and its LLBEInSky key.
    const std::size_t page = file.find("[Page]\r\nLeft=50\r\nTop=40\r\nRight=750\r\nBottom=540");
    ASSERT_NE(page, std::string::npos) << file;
    EXPECT_LT(file.find("[Tidewell]"), page);
    EXPECT_LT(file.find("LLBEInSky="), page) << "after the settings' own keys";

    // The next start opens the page there.
    SendMessage(mainWindow, WM_ENDSESSION, 1, 0);
    ResetPlatformForTest();
    app = Application{};
    Start();
    OpenPage();
    const RECT rect = PageRect();
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.top, 40);
    EXPECT_EQ(rect.right, 750);
    EXPECT_EQ(rect.bottom, 540);
}

TEST_F(PageWindowTest, TheDesktopsCloseButtonTakesThePageBackToTheIcon) {
    Start();
    OpenPage();
    SimulateDesktopClose(mainWindow);
    ASSERT_TRUE(RunMessagesUntil([this] { return IsIconic(mainWindow); }, 2000));
    EXPECT_TRUE(ReadWindowAppearance(mainWindow).IconShown);
    EXPECT_FALSE(ReadWindowAppearance(mainWindow).RestoredShown);
    // Closing only returns to the icon, so no quit is posted.
    EXPECT_FALSE(QuitPosted(nullptr));
}

TEST_F(PageWindowTest, TheTrayIconTogglesThePageAndItsMenuHoldsTheCommandsAndQuit) {
    Start();
    // Empty strings stand for the separators between the menu items.
    EXPECT_EQ(
        ReadTrayMenu(mainWindow),
        (std::vector<std::string>{"&About Tidewell...", "", "&Your Location", "", "C&lock options",
                                  "", "&Notifications and view...", "", "&Help!!!", "", "&Quit"}));
    SimulateTrayClick(mainWindow);
    ASSERT_TRUE(RunMessagesUntil([this] { return !IsIconic(mainWindow); }, 2000));
    SimulateTrayClick(mainWindow);
    ASSERT_TRUE(RunMessagesUntil([this] { return IsIconic(mainWindow); }, 2000));

    ChooseTrayMenuItem(mainWindow, "&Quit");
    // Quit ends the loop with exit code 0, and the window no longer shows.
    EXPECT_EQ(RunMessageLoop(app.Window), 0);
    EXPECT_FALSE(ReadWindowAppearance(mainWindow).Visible);
}

TEST_F(PageWindowTest, TheIconCoversOnlyThePictureAndItsTitle) {
    WriteSettings([](Settings& settings) {
        settings.BackgroundSelection = 0; // transparent: the Moon's corners show the desktop
        settings.ClkNoClock = 1;
        settings.LLBENone = 1; // no sky behind the Moon
        settings.LLBETwi = 0;
    });
    Start();
    RunMessages(20, 50);
    // The top byte of a pixel is its alpha; zero here confirms the transparent corner that the
    // first hit test relies on.
    ASSERT_EQ(ReadWindowPicture(mainWindow).At(0, 0) >> 24, 0u) << "a transparent corner";
    const WindowAppearance shown = ReadWindowAppearance(mainWindow);
    const RECT& picture = shown.IconPicture;
    const RECT& area = shown.IconArea;
    EXPECT_FALSE(IconCovers(mainWindow, picture.left, picture.top)) << "a transparent corner";
    // Offset 18, 18 is the centre of the 36 x 36 picture; the title is probed three pixels above
    // the bottom of the icon's area.
    EXPECT_TRUE(IconCovers(mainWindow, picture.left + 18, picture.top + 18)) << "the Moon";
    EXPECT_TRUE(IconCovers(mainWindow, (area.left + area.right) / 2, area.bottom - 3))
        << "the title";
}

} // namespace
