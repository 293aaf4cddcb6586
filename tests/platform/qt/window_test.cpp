// Windows: classes, creation, minimized and restored states with their messages, placing,
// the title, destruction, and the desktop's own events.
#include "platform/message_loop.h"
#include "platform/qt/platform_window.h"
#include "platform/system_menu.h"
#include "platform/window_text.h"
#include "qt_support/platform_test.h"

namespace {

// The side of a minimized window's picture; these tests expect the client area, the outer
// rectangle, SM_CXICON and SM_CYICON all to equal it.
constexpr int kIconSize = 36;

// Fixture with helpers that read a window's rectangles and the kinds of its WM_SIZE reports.
class WindowTest : public PlatformTest {
  protected:
    // The EXPECT_TRUE marks the test failed if the call fails, and the rectangle returned is then
    // all zeros.
    static RECT WindowRect(HWND window) {
        RECT rect{};
        EXPECT_TRUE(GetWindowRect(window, &rect));
        return rect;
    }
    static RECT ClientRect(HWND window) {
        RECT rect{};
        EXPECT_TRUE(GetClientRect(window, &rect));
        return rect;
    }
    // The WM_SIZE kinds received, oldest first.
    std::vector<WPARAM> SizeKinds() const {
        std::vector<WPARAM> kinds;
        for (const ReceivedMessage& m : ReceivedOf(WM_SIZE)) {
            kinds.push_back(m.WParam);
        }
        return kinds;
    }
};

TEST_F(WindowTest, AClassIsRegisteredOnceAndOnlyKnownClassesMakeWindows) {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    // Loading the cursor must give a handle, as checked after registration.
    windowClass.hCursor = LoadCursor(nullptr, IDC_UPARROW);
    windowClass.lpszClassName = "Once";
    EXPECT_TRUE(RegisterClass(&windowClass));
    // The same class name cannot be registered twice.
    EXPECT_FALSE(RegisterClass(&windowClass));
    EXPECT_NE(windowClass.hCursor, nullptr);
    // Only a registered class name makes a window; an unknown one gives nullptr.
    EXPECT_EQ(CreateWindow("Unknown", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_NE(CreateWindow("Once", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
}

TEST_F(WindowTest, CreationSendsWmCreateAndMayBeRefused) {
    HWND window = CreateTestWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(CountOf(WM_CREATE), 1);
    EXPECT_EQ(ReceivedOf(WM_CREATE)[0].Window, window);

    Respond = [](HWND w, unsigned message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // Answering -1 to WM_CREATE refuses the window, and creation then returns nullptr.
        return message == WM_CREATE ? -1 : DefWindowProc(w, message, wParam, lParam);
    };
    EXPECT_EQ(CreateTestWindow(), nullptr);
}

TEST_F(WindowTest, AWindowCreatedMinimizedIsAnIconOf36By36) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    EXPECT_TRUE(IsIconic(window));
    const RECT client = ClientRect(window);
    // The client area and the outer rectangle are both 36 by 36, so a minimized window has no
    // frame around its picture.
    EXPECT_EQ(client.right, kIconSize);
    EXPECT_EQ(client.bottom, kIconSize);
    const RECT outer = WindowRect(window);
    EXPECT_EQ(outer.right - outer.left, kIconSize);
    EXPECT_EQ(outer.bottom - outer.top, kIconSize);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), kIconSize);
    // Created minimized without WS_VISIBLE, it is not shown until ShowWindow.
    EXPECT_FALSE(ReadWindowAppearance(window).Visible);
}

TEST_F(WindowTest, TheRestoredWindowKeepsItsSizeOnTheScreen) {
    // The last two arguments are the client size: the client rectangle below reads 300 by 200,
    // while the outer rectangle starts at 10, 40.
    HWND window = CreateTestWindow(WS_SYSMENU, 10, 40, 300, 200);
    EXPECT_FALSE(IsIconic(window));
    const RECT outer = WindowRect(window);
    EXPECT_EQ(outer.left, 10);
    EXPECT_EQ(outer.top, 40);
    EXPECT_EQ(ClientRect(window).right, 300);
    EXPECT_EQ(ClientRect(window).bottom, 200);

    // A window bigger than the screen, or beyond it, is brought onto it, below the room its
    // title bar needs.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_GT(screenWidth, 0);
    // Starts 5 short of the right edge, 50 above the top, and three screens wide; the window is
    // pulled fully onto the screen, with its top exactly at kTitleBarRoom.
    HWND huge = CreateTestWindow(WS_SYSMENU, screenWidth - 5, -50, 3 * screenWidth, 200);
    const RECT placed = WindowRect(huge);
    EXPECT_GE(placed.left, 0);
    EXPECT_LE(placed.right, screenWidth);
    EXPECT_EQ(placed.top, kTitleBarRoom);
    EXPECT_LE(placed.bottom, screenHeight);
}

TEST_F(WindowTest, FirstShowingReportsSizeAndPlace) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    // Answers false because the window was hidden before this call; the second ShowWindow below
    // answers true.
    EXPECT_FALSE(ShowWindow(window, SW_MINIMIZE));
    EXPECT_TRUE(IsIconic(window));
    EXPECT_EQ(SizeKinds(), (std::vector<WPARAM>{SIZE_MINIMIZED}));
    // The first showing reports the minimized size, 36 by 36, packed into lParam, and one move
    // that reports the outer rectangle's top-left corner.
    EXPECT_EQ(ReceivedOf(WM_SIZE)[0].LParam, MAKELPARAM(kIconSize, kIconSize));
    ASSERT_EQ(CountOf(WM_MOVE), 1);
    const RECT outer = WindowRect(window);
    EXPECT_EQ(ReceivedOf(WM_MOVE)[0].LParam, MAKELPARAM(outer.left, outer.top));
    const WindowAppearance shown = ReadWindowAppearance(window);
    EXPECT_TRUE(shown.Visible);
    EXPECT_TRUE(shown.IconShown);
    EXPECT_FALSE(shown.RestoredShown);

    // Showing again in the same state reports nothing new.
    EXPECT_TRUE(ShowWindow(window, SW_SHOWMINNOACTIVE));
    // Still one WM_SIZE: a showing that does not change the state sends no report.
    EXPECT_EQ(CountOf(WM_SIZE), 1);
}

TEST_F(WindowTest, MinimizingAndRestoringFlipTheStateAndReportTheKind) {
    HWND window = CreateTestWindow(WS_SYSMENU, 10, 20, 300, 200);
    ShowWindow(window, SW_SHOWNORMAL);
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_EQ(ClientRect(window).right, kIconSize);
    ShowWindow(window, SW_RESTORE);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(ClientRect(window).right, 300);
    // One report per change: restored by the first showing, then minimized, then restored again.
    EXPECT_EQ(SizeKinds(), (std::vector<WPARAM>{SIZE_RESTORED, SIZE_MINIMIZED, SIZE_RESTORED}));
    // The restored size 300 by 200 is kept through the minimized spell and reported again.
    EXPECT_EQ(ReceivedOf(WM_SIZE)[2].LParam, MAKELPARAM(300, 200));
    const WindowAppearance shown = ReadWindowAppearance(window);
    EXPECT_TRUE(shown.RestoredShown);
    EXPECT_FALSE(shown.IconShown);

    ShowWindow(window, SW_HIDE);
    // Hiding clears both the visible flag and the restored showing.
    EXPECT_FALSE(ReadWindowAppearance(window).Visible);
    EXPECT_FALSE(ReadWindowAppearance(window).RestoredShown);
}

TEST_F(WindowTest, TheDesktopsOwnMinimizeAndTheIconsDoubleClickGoThroughMessages) {
    HWND window = CreateTestWindow(WS_SYSMENU);
    ShowWindow(window, SW_SHOWNORMAL);
    // Cleared so that only the reports caused by the desktop's action are counted.
    Received.clear();
    SimulateDesktopMinimize(window);
    ASSERT_TRUE(RunMessagesUntil([window] { return IsIconic(window); }, 2000));
    // A little more time after the state flips, so that a second WM_SIZE, if any came, would be
    // counted.
    RunMessagesFor(20);
    EXPECT_EQ(SizeKinds(), (std::vector<WPARAM>{SIZE_MINIMIZED}));
    EXPECT_TRUE(ReadWindowAppearance(window).IconShown);

    Received.clear();
    SimulateIconDoubleClick(window);
    ASSERT_TRUE(RunMessagesUntil([window] { return !IsIconic(window); }, 2000));
    // The double click arrives as an SC_RESTORE command, and the default procedure does the
    // restore.
    ASSERT_EQ(CountOf(WM_SYSCOMMAND), 1);
    EXPECT_EQ(ReceivedOf(WM_SYSCOMMAND)[0].WParam, SC_RESTORE);
    EXPECT_EQ(SizeKinds(), (std::vector<WPARAM>{SIZE_RESTORED}));
}

TEST_F(WindowTest, DraggingTheIconMovesItAndPostsWmMove) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    ShowWindow(window, SW_MINIMIZE);
    // Sets a known start so that the drag's result can be computed.
    SetWindowPos(window, nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Received.clear();
    // A drag by (30, -40) from (100, 120) ends at (130, 80), which both the rectangle and the
    // single WM_MOVE report.
    SimulateIconDrag(window, 30, -40);
    RunMessagesFor(20);
    const RECT outer = WindowRect(window);
    EXPECT_EQ(outer.left, 130);
    EXPECT_EQ(outer.top, 80);
    ASSERT_EQ(CountOf(WM_MOVE), 1);
    EXPECT_EQ(ReceivedOf(WM_MOVE)[0].LParam, MAKELPARAM(130, 80));
}

TEST_F(WindowTest, SetWindowPosPlacesTheIconOnTheScreenAndKeepsItsSize) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    ShowWindow(window, SW_MINIMIZE);
    Received.clear();
    // The given size equals the icon's, so only a move is reported: one WM_MOVE, no WM_SIZE, and
    // one WM_PAINT because repainting is asked for.
    ASSERT_TRUE(MoveWindow(window, 200, 150, 36, 36, true));
    RECT outer = WindowRect(window);
    EXPECT_EQ(outer.left, 200);
    EXPECT_EQ(outer.top, 150);
    EXPECT_EQ(outer.right, 236);
    EXPECT_EQ(CountOf(WM_MOVE), 1);
    EXPECT_EQ(CountOf(WM_SIZE), 0);
    EXPECT_EQ(CountOf(WM_PAINT), 1); // MoveWindow repaints at once

    // Far off the screen and 500 wide: the icon is clamped so its right edge meets the screen's
    // right edge and its top is 0, and its size stays 36.
    SetWindowPos(window, nullptr, 100000, -100000, 500, 500, SWP_NOZORDER);
    outer = WindowRect(window);
    EXPECT_EQ(outer.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(outer.top, 0);
    EXPECT_EQ(outer.right - outer.left, kIconSize);
}

TEST_F(WindowTest, TheIconsTitleStaysWholeOnTheScreenBesideItsPicture) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    SetWindowText(window, "Low in the SSE");
    ShowWindow(window, SW_MINIMIZE);
    // Checks that the picture keeps the window's rectangle and that the icon's area, picture and
    // title together, is wider than the picture and lies wholly on the screen.
    const auto expectWholeOnScreen = [&](const char* where) {
        const WindowAppearance shown = ReadWindowAppearance(window);
        const RECT outer = WindowRect(window);
        // The window's rectangle stays the picture's, where the picture is drawn.
        EXPECT_EQ(outer.right - outer.left, kIconSize) << where;
        EXPECT_EQ(shown.IconPicture.left, outer.left) << where;
        EXPECT_EQ(shown.IconPicture.top, outer.top) << where;
        EXPECT_GT(shown.IconArea.right - shown.IconArea.left, kIconSize) << where;
        EXPECT_GE(shown.IconArea.left, 0) << where;
        EXPECT_GE(shown.IconArea.top, 0) << where;
        EXPECT_LE(shown.IconArea.right, screenWidth) << where;
        EXPECT_LE(shown.IconArea.bottom, screenHeight) << where;
        return shown;
    };

    // The default place is near the left edge: centred under the picture the title would
    // begin off the screen, so it starts at the edge and the picture stays where it is.
    const RECT first = WindowRect(window);
    const WindowAppearance atDefault = expectWholeOnScreen("default place");
    const int titleWidth = atDefault.IconArea.right - atDefault.IconArea.left;
    // Ensures the default place really is near the left edge: the window's left minus half the
    // title's extra width is below 0; with a left of 0 and a title 100 wide, 0 − (100 − 36) / 2 =
    // −32.
    ASSERT_LT(first.left - (titleWidth - kIconSize) / 2, 0);
    EXPECT_EQ(atDefault.IconArea.left, 0);

    SetWindowPos(window, nullptr, 100000, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Pushed to the right edge, the picture's right meets the screen's right, and the title, being
    // wider, ends there too instead of being centred.
    EXPECT_EQ(WindowRect(window).right, screenWidth);
    EXPECT_EQ(expectWholeOnScreen("right edge").IconArea.right, screenWidth);

    // At the bottom the picture stands as high as the title beneath it needs.
    SetWindowPos(window, nullptr, 200, 100000, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const RECT low = WindowRect(window);
    EXPECT_EQ(expectWholeOnScreen("bottom").IconArea.bottom, screenHeight);
    // The title area reaches the bottom of the screen, so the picture's bottom lies above it.
    EXPECT_LT(low.bottom, screenHeight);

    // A title of more lines lifts it further, and the window hears of the move.
    Received.clear();
    // A longer title takes more lines, so the picture must rise to keep the taller title area on
    // the screen, and the window is told of the move with its new top-left.
    SetWindowText(window, "The Moon rises at 9:41p in the ENE and sets at 6:02a in the WNW");
    const RECT lifted = WindowRect(window);
    EXPECT_LT(lifted.top, low.top);
    EXPECT_EQ(expectWholeOnScreen("taller title").IconArea.bottom, screenHeight);
    ASSERT_EQ(CountOf(WM_MOVE), 1);
    EXPECT_EQ(ReceivedOf(WM_MOVE)[0].LParam, MAKELPARAM(lifted.left, lifted.top));
}

TEST_F(WindowTest, SetWindowPosSizesTheRestoredWindow) {
    HWND window = CreateTestWindow(WS_SYSMENU, 10, 20, 300, 200);
    // With SWP_NOMOVE only the size changes: one WM_SIZE with 320 by 240 and no WM_MOVE, and the
    // left stays at 10.
    SetWindowPos(window, nullptr, 0, 0, 320, 240, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ClientRect(window).right, 320);
    EXPECT_EQ(WindowRect(window).left, 10);
    ASSERT_EQ(CountOf(WM_SIZE), 1);
    EXPECT_EQ(ReceivedOf(WM_SIZE)[0].LParam, MAKELPARAM(320, 240));
    EXPECT_EQ(CountOf(WM_MOVE), 0);
}

TEST_F(WindowTest, TopmostIsSetAndClearedWithoutMovingTheWindow) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    ShowWindow(window, SW_MINIMIZE);
    const RECT before = WindowRect(window);
    Received.clear();
    // Topmost changes neither the place nor the icon showing, and sends no WM_MOVE; HWND_NOTOPMOST
    // clears it again.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(ReadWindowAppearance(window).Topmost);
    EXPECT_TRUE(ReadWindowAppearance(window).IconShown);
    EXPECT_EQ(WindowRect(window).left, before.left);
    EXPECT_EQ(WindowRect(window).top, before.top);
    EXPECT_EQ(CountOf(WM_MOVE), 0);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(ReadWindowAppearance(window).Topmost);
}

TEST_F(WindowTest, SetWindowTextChangesTheTitleAndToolTipOnly) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    ShowWindow(window, SW_MINIMIZE);
    const RECT before = WindowRect(window);
    const WindowPicture picture = ReadWindowPicture(window);
    Received.clear();
    // Title and tooltip take the same text byte for byte; place and picture pixels stay as before
    // and no message is received.
    SetWindowText(window, "Moon sets 04:12 \xB0");
    const WindowAppearance shown = ReadWindowAppearance(window);
    EXPECT_EQ(shown.Title, "Moon sets 04:12 \xB0");
    EXPECT_EQ(shown.ToolTip, "Moon sets 04:12 \xB0");
    EXPECT_EQ(WindowRect(window).left, before.left);
    EXPECT_EQ(WindowRect(window).top, before.top);
    EXPECT_EQ(ReadWindowPicture(window).Pixels, picture.Pixels);
    EXPECT_TRUE(Received.empty());
}

TEST_F(WindowTest, DestroyingSendsWmDestroyWhileTheWindowStillAnswers) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    // Static because the lambda has no captures; answered is reset in case the test runs again in
    // the same process.
    static RECT seenInDestroy{};
    static bool answered = false;
    answered = false;
    Respond = [](HWND w, unsigned message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DESTROY) {
            // During WM_DESTROY the window still answers for its rectangle and is still iconic.
            answered = GetWindowRect(w, &seenInDestroy) && IsIconic(w);
            DestroyWindow(w); // a second request while the first is under way does nothing
        }
        return DefWindowProc(w, message, wParam, lParam);
    };
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(CountOf(WM_DESTROY), 1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(seenInDestroy.right - seenInDestroy.left, kIconSize);
    // Once destroyed, the window is not iconic and a second DestroyWindow fails.
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(DestroyWindow(window));
}

TEST_F(WindowTest, ClosingOnTheDesktopAsksTheProcedureThroughTheSystemCommand) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE);
    SimulateDesktopClose(window);
    ASSERT_TRUE(RunMessagesUntil([this] { return CountOf(WM_DESTROY) == 1; }, 2000));
    // Other messages arrive in between, so only these three are picked out; they must come in this
    // order, starting with the SC_CLOSE command.
    const std::vector<unsigned> expected{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY};
    std::vector<unsigned> seen;
    for (const ReceivedMessage& m : Received) {
        if (m.Message == WM_SYSCOMMAND || m.Message == WM_CLOSE || m.Message == WM_DESTROY) {
            seen.push_back(m.Message);
        }
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ReceivedOf(WM_SYSCOMMAND)[0].WParam, SC_CLOSE);
}

TEST_F(WindowTest, AProcedureThatKeepsTheWindowOnCloseKeepsIt) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE);
    Respond = [](HWND w, unsigned message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // Swallowing every WM_SYSCOMMAND stops the close at its first step: no WM_DESTROY, and the
        // window stays shown restored.
        return message == WM_SYSCOMMAND ? 0 : DefWindowProc(w, message, wParam, lParam);
    };
    SimulateDesktopClose(window);
    RunMessagesFor(30);
    EXPECT_EQ(CountOf(WM_SYSCOMMAND), 1);
    EXPECT_EQ(CountOf(WM_DESTROY), 0);
    EXPECT_TRUE(ReadWindowAppearance(window).RestoredShown);
}

TEST_F(WindowTest, SessionEndIsSentToEveryWindowOnce) {
    HWND first = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    HWND second = CreateTestWindow(WS_SYSMENU);
    SimulateSessionEnd();
    // Called twice, yet each window hears of it once: two messages in all, in creation order, each
    // with a nonzero wParam.
    SimulateSessionEnd();
    const auto ends = ReceivedOf(WM_ENDSESSION);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].Window, first);
    EXPECT_EQ(ends[1].Window, second);
    EXPECT_NE(ends[0].WParam, 0u);
}

TEST_F(WindowTest, AClockChangeIsPostedToEveryWindow) {
    // The clock-change watch must be set up before a change can be seen.
    EXPECT_TRUE(ClockChangeWatchArmed());
    CreateTestWindow(WS_MINIMIZE | WS_SYSMENU);
    CreateTestWindow(WS_SYSMENU);
    SimulateSystemClockChange();
    // Posted, not sent: nothing arrives until messages run, then one reaches each of the two
    // windows.
    EXPECT_EQ(CountOf(WM_TIMECHANGE), 0); // posted, not sent
    RunMessagesFor(20);
    EXPECT_EQ(CountOf(WM_TIMECHANGE), 2);
}

TEST_F(WindowTest, TheScreenMetricsAreThePrimaryScreens) {
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
    EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
    // The icon's height matches the 36 used for its width.
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), kIconSize);
}

} // namespace
