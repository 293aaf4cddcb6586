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

} // namespace
