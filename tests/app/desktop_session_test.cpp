// The applet on a real X desktop with a window manager (Xvfb and openbox, started here):
// opening the page, minimizing it with the window manager's button, closing it with the
// window manager's close command, moving the icon and ending the program with SIGTERM. Each
// step must leave exactly one mapped window of the applet: the page or the icon, never a
// frame left behind. Skipped where Xvfb, openbox or xdotool is not installed.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace {

using DesktopSessionTest = DesktopTest;

TEST_F(DesktopSessionTest, EachPathLeavesExactlyOneMappedWindow) {
    std::ofstream(iniPath) << "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n"
                              "SaveIconPos=1\r\nIconXPos=200\r\nIconYPos=150\r\n";
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    WaitForOnly(false);

    StartAgain();
    const MappedWindow page = WaitForOnly(true);
    EXPECT_GE(page.Height, 300);

    Output("xdotool windowminimize --sync " + page.Id);
    WaitForOnly(false);

    StartAgain();
    const MappedWindow pageAgain = WaitForOnly(true);
    // The window manager's close command (openbox binds it to Alt+F4).
    Output("xdotool windowactivate --sync " + pageAgain.Id + " key --clearmodifiers alt+F4");
    WaitForOnly(false);
    EXPECT_EQ(waitpid(applet, nullptr, WNOHANG), 0) << "closing the page ended the applet";

    // Dragging the icon keeps its new place in the file at once.
    Output("xdotool mousemove 218 168 mousedown 1 mousemove 260 210 mousemove 300 250 mouseup 1");
    EXPECT_TRUE(WaitFor([&] {
        return ReadFileBytes(iniPath).find("IconXPos=200") == std::string::npos;
    })) << ReadFileBytes(iniPath);

    // SIGTERM ends the applet as the menu's Close does: exit code 0, settings written.
    ASSERT_EQ(kill(applet, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(applet), 0);
    applet = -1;
    const std::string saved = ReadFileBytes(iniPath);
    EXPECT_NE(saved.find("[Page]"), std::string::npos) << saved;
}

TEST_F(DesktopSessionTest, ALostDisplayEndsTheAppletAsASessionEndDoes) {
    std::ofstream(iniPath) << "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n";
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    WaitForOnly(false);
    StartAgain();
    WaitForOnly(true);

    Stop(xvfb);
    xvfb = -1;
    // The desktop's library ends the process with status 1 when its display is gone.
    EXPECT_EQ(WaitForExit(applet), 1);
    applet = -1;
    EXPECT_NE(ReadFileBytes(iniPath).find("[Page]"), std::string::npos) << ReadFileBytes(iniPath);
}

TEST_F(DesktopSessionTest, TheTrayIconAppearsWithALateTrayHostAndAClickOpensThePage) {
    if (!OnPath("trayer")) {
        GTEST_SKIP() << "trayer is not installed (scripts/install-deps installs it)";
    }
    std::ofstream(iniPath) << "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n";
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    WaitForOnly(false);

    tray = Spawn({"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                  "--width", "100", "--height", "24"});
    ASSERT_GT(tray, 0);
    MappedWindow trayIcon;
    ASSERT_TRUE(WaitFor([&] {
        for (const MappedWindow& window : MappedWindows()) {
            if (window.Width <= 32 && window.Height <= 32) {
                trayIcon = window;
                return true;
            }
        }
        return false;
    })) << "no tray icon in the tray host";

    Output("xdotool mousemove --window " + trayIcon.Id + " 8 8 click 1");
    EXPECT_TRUE(WaitFor([&] {
        const std::vector<MappedWindow> windows = MappedWindows();
        return std::any_of(windows.begin(), windows.end(),
                           [](const MappedWindow& window) { return window.Width >= 300; });
    })) << "the click did not open the page";
}

TEST_F(DesktopSessionTest, TheIconKeepsItsPlaceThroughThePageAndAfterADrag) {
    // A title wider than the picture: its box reaches left of the picture.
    std::ofstream(iniPath) << "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n"
                              "SaveIconPos=1\r\nIconXPos=400\r\nIconYPos=300\r\n"
                              "IconTitle=A title much wider than the Moon's own picture\r\n";
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    const MappedWindow icon = WaitForOnly(false);
    EXPECT_LT(icon.X, 400);

    for (int round = 0; round < 2; ++round) {
        StartAgain();
        const MappedWindow page = WaitForOnly(true);
        if (round == 0) {
            Output("xdotool windowminimize --sync " + page.Id);
        } else {
            Output("xdotool windowactivate --sync " + page.Id + " key --clearmodifiers alt+F4");
        }
        const MappedWindow back = WaitForOnly(false);
        EXPECT_EQ(back.X, icon.X) << "round " << round;
        EXPECT_EQ(back.Y, icon.Y) << "round " << round;
    }

    // A drag at once after the page went back to the icon stays where it was dropped.
    StartAgain();
    Output("xdotool windowminimize --sync " + WaitForOnly(true).Id);
    WaitForOnly(false);
    Output("xdotool mousemove 418 318 mousedown 1 mousemove 460 360 mousemove 518 398 mouseup 1");
    std::this_thread::sleep_for(1500ms);
    const MappedWindow dropped = WaitForOnly(false);
    EXPECT_EQ(dropped.X, icon.X + 100);
    EXPECT_EQ(dropped.Y, icon.Y + 80);
    ASSERT_EQ(kill(applet, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(applet), 0);
    applet = -1;
    EXPECT_NE(ReadFileBytes(iniPath).find("IconXPos=500"), std::string::npos)
        << ReadFileBytes(iniPath);
}

TEST_F(DesktopSessionTest, SigtermEndsTheAppletWhileTheFirstRunsWelcomeIsOpen) {
    applet = Spawn({kApplet, "--ini", iniPath}); // no file yet: a first run
    ASSERT_GT(applet, 0);
    ASSERT_TRUE(WaitFor([&] { return !MappedWindows().empty(); })) << "no welcome shown";
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(applet, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(applet), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);
    applet = -1;
}

TEST_F(DesktopSessionTest, LeavingTheMaximizedStateReturnsThePageToItsLines) {
    if (!OnPath("wmctrl")) {
        GTEST_SKIP() << "wmctrl is not installed (scripts/install-deps installs it)";
    }
    std::ofstream(iniPath) << "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n";
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    WaitForOnly(false);
    StartAgain();
    const std::string id = WaitForOnly(true).Id;
    // Asked to be tiny, the page stops at its lines' size, its minimum.
    Output("xdotool windowsize --sync " + id + " 100 100");
    const MappedWindow page = WaitForOnly(true);
    EXPECT_GT(page.Width, 100);
    EXPECT_GT(page.Height, 100);
    // Made larger by hand, so that only the lines' size can explain the size after.
    Output("xdotool windowsize --sync " + id + " " + std::to_string(page.Width + 200) + " " +
           std::to_string(page.Height + 100));
    Output("wmctrl -i -r " + page.Id + " -b add,maximized_vert,maximized_horz");
    ASSERT_TRUE(WaitFor([&] { return WaitForOnly(true).Width >= 1200; })) << "not maximized";
    // The applet hears of the new state after the window manager has shown it; a slow applet
    // (built with the sanitizers, on a busy machine) is given the time to.
    std::this_thread::sleep_for(2s);
    Output("wmctrl -i -r " + page.Id + " -b remove,maximized_vert,maximized_horz");
    EXPECT_TRUE(WaitFor([&] {
        const MappedWindow back = WaitForOnly(true);
        return back.Width == page.Width && back.Height == page.Height;
    })) << "the page kept "
        << WaitForOnly(true).Width << " x " << WaitForOnly(true).Height;
}

} // namespace
