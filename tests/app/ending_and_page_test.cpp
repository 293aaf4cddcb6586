// The applet's end and its page window as a user and the desktop meet them, on a real X
// desktop (Xvfb and openbox): SIGTERM, SIGINT and SIGHUP end it within two seconds in every
// state, also with the greeting of a first start, the box saying the settings file cannot be
// written or an option dialog open, after the usual save, and a save that fails then is one
// line on standard error; the page keeps the size of its lines as its least, paints the
// whole of a new size the window manager gives it, and comes back to its size from
// maximized.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace {

constexpr auto EndWithin = 2s;

const char* const CurrentSettings = "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n";

class EndingAndPageTest : public DesktopTest {
  protected:
    // Waits until the applet shows a window other than those given (a box or a dialog).
    bool WaitForAnotherWindow(const std::vector<MappedWindow>& before) {
        return WaitFor([&] {
            for (const MappedWindow& window : MappedWindows()) {
                if (std::none_of(before.begin(), before.end(), [&](const MappedWindow& known) {
                        return known.Id == window.Id;
                    })) {
                    return true;
                }
            }
            return false;
        });
    }

    // Sends the signal and expects the applet to end with status 0 within EndWithin.
    void ExpectEndsOn(int signal) {
        ASSERT_EQ(kill(applet, signal), 0);
        EXPECT_EQ(WaitForExit(applet, EndWithin), 0) << "signal " << signal;
        Stop(applet); // only if it is still there
        applet = -1;
    }

    struct Geometry {
        int Width = 0;
        int Height = 0;
    };
    static Geometry GeometryOf(const std::string& id) {
        Geometry geometry;
        const std::string shape = Output("xdotool getwindowgeometry --shell " + id);
        std::istringstream lines(shape);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("WIDTH=")) {
                geometry.Width = std::stoi(line.substr(6));
            } else if (line.starts_with("HEIGHT=")) {
                geometry.Height = std::stoi(line.substr(7));
            }
        }
        return geometry;
    }

    // The colour (0xRRGGBB) of the window's pixel at x, y, from xwd's picture of it (a
    // 24-bit TrueColor screen: 32 bits a pixel, in the byte order the header gives).
    uint32_t PixelOf(const std::string& id, int x, int y) const {
        const std::string path = home.File("window.xwd");
        Output("xwd -silent -id " + id + " -out " + path);
        const std::string dump = ReadFileBytes(path);
        const auto field = [&dump](size_t index) {
            uint32_t value = 0;
            for (size_t i = 0; i < 4 && index * 4 + i < dump.size(); ++i) {
                value = value << 8 | static_cast<uint8_t>(dump[index * 4 + i]);
            }
            return value;
        };
        // Header fields (32 bits each, most significant byte first): 0 header size, 7 byte
        // order of the pixels (0 least significant first), 12 bytes per line, 19 colours of
        // the colour map (12 bytes each, after the header).
        const uint32_t headerSize = field(0);
        const bool leastFirst = field(7) == 0;
        const uint32_t bytesPerLine = field(12);
        const uint32_t colours = field(19);
        const size_t at = headerSize + colours * 12 + static_cast<size_t>(y) * bytesPerLine +
                          static_cast<size_t>(x) * 4;
        if (at + 4 > dump.size()) {
            return 0xFFFFFFFF;
        }
        uint32_t pixel = 0;
        for (size_t i = 0; i < 4; ++i) {
            pixel = pixel << 8 | static_cast<uint8_t>(dump[at + (leastFirst ? 3 - i : i)]);
        }
        return pixel & 0xFFFFFF;
    }
};

TEST_F(EndingAndPageTest, EachSignalEndsTheFirstStartsGreeting) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // No settings file: the greeting of a first start waits for the user.
        std::filesystem::remove_all(home.File("tidewell"));
        applet = Spawn({kApplet});
        ASSERT_GT(applet, 0);
        ASSERT_TRUE(WaitForAnotherWindow({})) << "no greeting";
        ExpectEndsOn(signal);
    }
}

TEST_F(EndingAndPageTest, SigtermEndsTheBoxThatTheFileCannotBeWritten) {
    std::ofstream(iniPath) << CurrentSettings;
    ASSERT_EQ(chmod(iniPath.c_str(), 0444), 0);
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    ASSERT_TRUE(WaitForAnotherWindow({})) << "no box";
    ExpectEndsOn(SIGTERM);
}

TEST_F(EndingAndPageTest, SigtermEndsAnOpenOptionDialogAfterTheUsualSave) {
    std::ofstream(iniPath) << CurrentSettings
                           << "SaveIconPos=1\r\nIconXPos=200\r\nIconYPos=150\r\n";
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    WaitForOnly(false);
    StartAgain();
    const MappedWindow page = WaitForOnly(true);
    // The page's menu (a right click) and its "C&lock options".
    Output("xdotool mousemove --window " + page.Id + " 100 100 click 3 sleep 0.5 key l");
    ASSERT_TRUE(WaitForAnotherWindow({page})) << "no dialog";
    ExpectEndsOn(SIGTERM);
    // The usual save: the page's place, kept while it was open.
    EXPECT_NE(ReadFileBytes(iniPath).find("[Page]"), std::string::npos) << ReadFileBytes(iniPath);
}

TEST_F(EndingAndPageTest, ASaveThatFailsAtTheEndIsOneLineOnStandardError) {
    std::ofstream(iniPath) << CurrentSettings << "SaveIconPos=1\r\n";
    const std::string errors = home.File("errors.txt");
    applet = Spawn({kApplet, "--ini", iniPath}, errors);
    ASSERT_GT(applet, 0);
    WaitForOnly(false);
    ASSERT_EQ(chmod(iniPath.c_str(), 0444), 0);
    ExpectEndsOn(SIGTERM);
    std::istringstream lines(ReadFileBytes(errors));
    std::vector<std::string> told;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("tidewell: ")) {
            told.push_back(line);
        }
    }
    ASSERT_EQ(told.size(), 1u) << ReadFileBytes(errors);
    EXPECT_NE(told[0].find("TIDEWELL.INI"), std::string::npos) << told[0];
}

TEST_F(EndingAndPageTest, ThePageKeepsItsLinesAndPaintsEveryNewSize) {
    for (const char* program : {"xwd", "wmctrl"}) {
        if (!OnPath(program)) {
            GTEST_SKIP() << program << " is not installed (scripts/install-deps installs it)";
        }
    }
    std::ofstream(iniPath) << CurrentSettings;
    applet = Spawn({kApplet, "--ini", iniPath});
    ASSERT_GT(applet, 0);
    WaitForOnly(false);
    StartAgain();
    const MappedWindow page = WaitForOnly(true);

    // Smaller than its lines it cannot be made: the page's eighteen lines need more than
    // 500 x 350 pixels in the default font.
    Output("xdotool windowsize --sync " + page.Id + " 120 90");
    Output("xdotool sleep 0.5");
    const Geometry lines = GeometryOf(page.Id);
    EXPECT_GE(lines.Width, 500);
    EXPECT_GE(lines.Height, 350);

    // A larger size is painted whole: the page's background (the default Navy) reaches its
    // new bottom-right corner, not the toolkit's grey.
    constexpr uint32_t Navy = 0x000080;
    const int width = lines.Width + 200;
    const int height = lines.Height + 150;
    Output("xdotool windowsize --sync " + page.Id + " " + std::to_string(width) + " " +
           std::to_string(height));
    EXPECT_TRUE(WaitFor([&] { return PixelOf(page.Id, width - 3, height - 3) == Navy; }, 3s))
        << std::hex << PixelOf(page.Id, width - 3, height - 3);
    EXPECT_TRUE(WaitFor([&] { return PixelOf(page.Id, width - 3, 3) == Navy; }, 3s));

    // At its lines' size, maximized and back: it returns to that size.
    Output("xdotool windowsize --sync " + page.Id + " 120 90");
    Output("wmctrl -i -r " + page.Id + " -b add,maximized_vert,maximized_horz");
    EXPECT_TRUE(WaitFor([&] { return GeometryOf(page.Id).Width > lines.Width + 300; }));
    Output("wmctrl -i -r " + page.Id + " -b remove,maximized_vert,maximized_horz");
    EXPECT_TRUE(WaitFor([&] {
        const Geometry back = GeometryOf(page.Id);
        return back.Width == lines.Width && back.Height == lines.Height;
    })) << GeometryOf(page.Id).Width
        << " x " << GeometryOf(page.Id).Height;
}

} // namespace
