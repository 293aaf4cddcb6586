// The applet's start: what it reads, computes and shows before its message loop runs, the
// three start-up failures, and the program entry's disregard of the show command.
#include <vector>

#include "platform/platform_testing.h"
#include "platform/system_menu.h"
#include "platform/timer.h"
#include "window/main_window.h"
#include "window/shell_fixture.h"

namespace {

using ShellStartTest = ShellTest;

// The fixture's Greenwich settings are replaced here by zone 13 with summer time 4, so the title
// and UT offset show the picked zone's clock rather than the computer's UT one.
TEST_F(ShellStartTest, ReadsTheSettingsAndShowsTheDayMinimized) {
    WriteSettings([](Settings& settings) {
        snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", "~W, ~M ~d~o ~Y ~2");
        settings.TimeZoneSelection = 13; // Central European Time
        settings.YourDST = 4;            // European summer time
    });
    Start();

    EXPECT_EQ(app.Window.IniPath, IniPath());
    EXPECT_STREQ(app.UserSettings.IconTitle, "~W, ~M ~d~o ~Y ~2");
    EXPECT_DOUBLE_EQ(app.Clock.UtOffsetHours, -2.0); // UT = local - 2 h in a European May
    EXPECT_TRUE(IsIconic(mainWindow));
    EXPECT_TRUE(ReadWindowAppearance(mainWindow).IconShown);
    EXPECT_FALSE(ReadWindowAppearance(mainWindow).RestoredShown);
    EXPECT_EQ(app.Window.TickSeconds, 60);
    EXPECT_EQ(ReadTimerInterval(mainWindow, TickTimerId), 60000);
    EXPECT_DOUBLE_EQ(app.Ephemeris.DateJulianDay, 2460440.5); // 2024 May 10
    EXPECT_NE(app.Texts.SunRiseText[0], '\0');
    // The computer's clock reads 15:07 UT: 17:07 on the clock of the zone picked.
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, "Friday, May 10th 2024 17:07");
    // The first tick found a new day segment; the page is drawn whole at the first paint.
    EXPECT_EQ(app.Clock.ShownDaySegment, app.Clock.DaySegment);
    EXPECT_FALSE(app.Window.PageDrawn);
    EXPECT_FALSE(app.Window.LayerDrawn);
}

// SetUp wrote the working directory's INI file; removing it makes the start fall back to the
// folder under the fixture's own XDG_CONFIG_HOME.
TEST_F(ShellStartTest, WithoutASettingsFileTheDefaultsServeAndGoToTheConfigurationFolder) {
    std::filesystem::remove(IniPath());
    // The empty script answers the first run's dialog; without it, TearDown would fail on a dialog
    // that no script waited for.
    modals.ScriptNextDialog([](QDialog&) {}); // the first run's dialog, left without confirming
    Start();
    EXPECT_STREQ(app.UserSettings.IconTitle, "~i");
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, app.Title.IconTitleText);
    EXPECT_NE(app.Title.IconTitleText[0], '\0');
    // The defaults are saved to the configuration folder, and the working directory gets no file.
    EXPECT_EQ(app.Window.IniPath, ConfigIniPath());
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
    EXPECT_TRUE(std::filesystem::exists(ConfigIniPath()));
}

// With SaveIconPos set, the start places the minimized window at the saved coordinates instead of
// letting the desktop choose.
TEST_F(ShellStartTest, RemembersTheIconPlaceAndKeepsOnTopWhenAsked) {
    WriteSettings([](Settings& settings) {
        settings.SaveIconPos = 1;
        settings.IconXPos = 100;
        settings.IconYPos = 120;
        settings.AlwaysOnTop = 1;
    });
    Start();
    RECT rect;
    ASSERT_TRUE(GetWindowRect(mainWindow, &rect));
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 120);
    EXPECT_TRUE(ReadWindowAppearance(mainWindow).Topmost);
}

TEST_F(ShellStartTest, TheSystemMenuOffersTheAppletsCommands) {
    Start();
    struct Expected {
        const char* Text; // null for a separator
        unsigned Id;
    };
    // Order matters: the menu is compared position by position, so an entry inserted anywhere
    // shifts every later one.
    const Expected expected[] = {
        {"&About Tidewell...", 100},
        {nullptr, 0},
        {"&Your Location", 105},
        {nullptr, 0},
        {"C&lock options", 103},
        {nullptr, 0},
        {"&Notifications and view...", 107},
        {nullptr, 0},
        {"&Help!!!", 101},
        {nullptr, 0},
        {"S&un and Moon info", SC_RESTORE},
        {nullptr, 0},
        {"&Move", SC_MOVE},
        {"Mi&nimize", SC_MINIMIZE},
        {nullptr, 0},
        {"&Close\tAlt+F4", SC_CLOSE},
        {nullptr, 0},
        {"S&witch To...\tCtrl+Esc", SC_TASKLIST},
    };
    const std::vector<SystemMenuItem> items = ReadMenuItems(GetSystemMenu(mainWindow, false));
    // Asserting the count first keeps the indexing of expected within range inside the loop.
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t position = 0; position < items.size(); ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(items[position].Separator, expected[position].Text == nullptr);
        // Separators carry no text or id, so only their Separator flag is compared.
        if (expected[position].Text != nullptr) {
            EXPECT_EQ(items[position].Text, expected[position].Text);
            EXPECT_EQ(items[position].Id, expected[position].Id);
        }
    }
}

// Registering a class under the applet's own class name first makes the applet's registration
// fail.
TEST_F(ShellStartTest, AClassThatCannotBeRegisteredEndsTheStart) {
    WNDCLASS taken{};
    taken.lpfnWndProc = DefWindowProc;
    taken.lpszClassName = MainWindowClassName;
    ASSERT_TRUE(RegisterClass(&taken));

    EXPECT_EQ(TidewellMain(nullptr, nullptr, "", SW_SHOWNORMAL), 0);
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The box has no owner because the failure comes before any main window exists.
    EXPECT_EQ(boxes[0].Owner, nullptr);
    EXPECT_EQ(boxes[0].Text, "ERROR: Class registration failed");
    EXPECT_EQ(boxes[0].Caption, "Tidewell");
    EXPECT_EQ(boxes[0].Type, MB_OK);
}

// With timers unavailable, the window is created but its tick timer cannot be set.
TEST_F(ShellStartTest, WithoutATimerTheWindowIsDestroyedAndTheProgramEnds) {
    SetTimersAvailable(false);
    EXPECT_FALSE(StartApplication(app, nullptr, nullptr));
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Here the box is owned by the main window, which existed when the timer failed.
    EXPECT_NE(boxes[0].Owner, nullptr);
    EXPECT_EQ(boxes[0].Owner, app.Window.MainWindow);
    EXPECT_EQ(boxes[0].Text, "ERROR: No More Timers Available");
    EXPECT_EQ(boxes[0].Caption, "Tidewell");
    // IsIconic gives false for a destroyed window, though the start leaves a live one minimized.
    EXPECT_FALSE(IsIconic(app.Window.MainWindow)); // no longer a live window
    // It starts at -1, so an unwritten exit code cannot pass for 0.
    int exitCode = -1;
    EXPECT_TRUE(QuitPosted(&exitCode));
    EXPECT_EQ(exitCode, 0);
}

// The program entry runs its message loop; a test window's timer looks at the applet's
// window from inside that loop and then ends the session.
struct EntryObservation {
    bool Looked = false;
    bool Minimized = false;
    bool IconShown = false;
};

// A function-local static, because the timer callback is a plain function with no test object; it
// persists across the parameterized runs, so each run resets it.
EntryObservation& Observation() {
    static EntryObservation observation;
    return observation;
}

// This callback runs inside TidewellMain's message loop. Killing its timer first makes it run
// once. The session end then stops the loop, so TidewellMain returns.
void LookAndEndSession(HWND testWindow, unsigned /*message*/, unsigned timerId,
                       unsigned long /*time*/) {
    KillTimer(testWindow, timerId);
    const HWND mainWindow = ServedApplication()->Window.MainWindow;
    Observation() = {true, IsIconic(mainWindow), ReadWindowAppearance(mainWindow).IconShown};
    SimulateSessionEnd();
}

class ShowCommandTest : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShowCommandTest, AnyShowCommandGivesAMinimizedWindow) {
    Observation() = {};
    // A 10 ms timer on a window of the test's own is the only way to act while TidewellMain holds
    // the thread.
    const HWND testWindow = CreateTestWindow();
    ASSERT_NE(SetTimer(testWindow, 1, 10, LookAndEndSession), 0u);

    EXPECT_EQ(TidewellMain(nullptr, nullptr, "", GetParam()), 0);
    EXPECT_TRUE(Observation().Looked);
    EXPECT_TRUE(Observation().Minimized);
    EXPECT_TRUE(Observation().IconShown);
    // After TidewellMain returns, no application is served any longer.
    EXPECT_EQ(ServedApplication(), nullptr);
}

// The values include maximized and minimized commands, and every one of them must still end in the
// minimized icon.
constexpr int kShowMaximized = 3;
INSTANTIATE_TEST_SUITE_P(Shell, ShowCommandTest,
                         ::testing::Values(SW_SHOWNORMAL, SW_RESTORE, SW_SHOW, kShowMaximized,
                                           SW_SHOWMINIMIZED));

} // namespace
