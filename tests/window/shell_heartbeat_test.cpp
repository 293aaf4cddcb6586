// The applet's heartbeat: the tick interval that follows the window's state, the daily
// recomputation in the first minutes after midnight, the icon title that follows the clock
// and the restored page drawn whole once a minute.
#include <ostream>
#include <string>

#include "platform/platform_testing.h"
#include "platform/system_menu.h"
#include "platform/timer.h"
#include "window/shell_fixture.h"

namespace {

using ShellHeartbeatTest = ShellTest;

TEST_F(ShellHeartbeatTest, TicksEverySecondWhileRestoredAndEveryMinuteWhileMinimized) {
    Start();
    ASSERT_EQ(ReadTimerInterval(mainWindow, TickTimerId), 60000);

    ChooseSystemMenuItem(mainWindow, SC_RESTORE); // "S&un and Moon info"
    ASSERT_TRUE(RunMessagesUntil([this] { return !IsIconic(mainWindow); }, 2000));
    EXPECT_EQ(app.Window.TickSeconds, 1);
    EXPECT_EQ(ReadTimerInterval(mainWindow, TickTimerId), 1000);
    EXPECT_NE(app.Texts.MoonAgeText[0], '\0'); // the page's texts of the moment are fresh

    SimulateDesktopMinimize(mainWindow);
    ASSERT_TRUE(RunMessagesUntil([this] { return IsIconic(mainWindow); }, 2000));
    RunMessagesFor(50); // the posted WM_SIZE
    EXPECT_EQ(app.Window.TickSeconds, 60);
    EXPECT_EQ(ReadTimerInterval(mainWindow, TickTimerId), 60000);
}

TEST_F(ShellHeartbeatTest, RestoredTheTimerReallyTicksEverySecond) {
    Start();
    ShowWindow(mainWindow, SW_RESTORE);
    const std::time_t started = app.Clock.Now;
    UseSystemClock();
    // Within 2.5 seconds a tick reads the (system) clock again.
    EXPECT_TRUE(RunMessagesUntil([this, started] { return app.Clock.Now != started; }, 2500));
}

// A tick at a moment of the day after the start (2024 May 10, 15:07:30): whether it
// recomputed the day, seen in the day's Julian day that the recomputation writes.
struct MidnightCase {
    const char* Name;
    int Day, Hour, Minute, Second;
    bool Recomputes;
};

void PrintTo(const MidnightCase& row, std::ostream* out) {
    *out << row.Name;
}

class MidnightTest : public ShellTest, public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(MidnightTest, OnlyFirstFiveMinutesRecompute) {
    const MidnightCase& row = GetParam();
    Start();
    constexpr double kUnset = 0.0;
    app.Ephemeris.DateJulianDay = kUnset;
    app.Clock.DayText[0] = '\0';

    TickAt(2024, 5, row.Day, row.Hour, row.Minute, row.Second);
    if (row.Recomputes) {
        EXPECT_DOUBLE_EQ(app.Ephemeris.DateJulianDay, 2460441.5); // 2024 May 11
        EXPECT_STREQ(app.Clock.WeekdayName, "Saturday");
    } else {
        EXPECT_EQ(app.Ephemeris.DateJulianDay, kUnset);
    }
    // The zone, its summer time and the date names follow every tick.
    EXPECT_STREQ(app.Clock.DayText, std::to_string(row.Day).c_str());
}

INSTANTIATE_TEST_SUITE_P(Shell, MidnightTest,
                         ::testing::Values(MidnightCase{"LastSecondBefore", 10, 23, 59, 59, false},
                                           MidnightCase{"Midnight", 11, 0, 0, 0, true},
                                           MidnightCase{"TwoMinutesIn", 11, 0, 2, 0, true},
                                           MidnightCase{"LastSecondIn", 11, 0, 4, 59, true},
                                           MidnightCase{"FiveMinutesIn", 11, 0, 5, 0, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ShellHeartbeatTest, TheIconTitleFollowsTheClock) {
    WriteSettings([](Settings& settings) {
        snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", "~1~a ~w");
    });
    Start();
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, "3:07pm Fri");
    TickAt(2024, 5, 10, 15, 8, 0);
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, "3:08pm Fri");
    EXPECT_STREQ(app.Title.IconTitleText, "3:08pm Fri");
}

TEST_F(ShellHeartbeatTest, TheRestoredPageIsDrawnWholeAfterSecondFiftyNine) {
    Start();
    ShowWindow(mainWindow, SW_RESTORE);
    TickAt(2024, 5, 10, 15, 7, 40);
    ASSERT_TRUE(app.Window.PageDrawn); // the tick painted the page
    TickAt(2024, 5, 10, 15, 7, 41);
    EXPECT_TRUE(app.Window.PageDrawn);
    TickAt(2024, 5, 10, 15, 7, 59);
    EXPECT_FALSE(app.Window.PageDrawn);
    EXPECT_FALSE(app.Window.LayerDrawn);
    TickAt(2024, 5, 10, 15, 8, 0);
    EXPECT_TRUE(app.Window.PageDrawn);
    EXPECT_TRUE(app.Window.LayerDrawn);
}

TEST_F(ShellHeartbeatTest, ASystemClockChangeTakesUpTheNewDay) {
    WriteSettings([](Settings& settings) {
        snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", "~W");
    });
    Start();
    FixClockAt(LocalMoment(2024, 5, 20, 12, 0, 0)); // a Monday, far from midnight
    SimulateSystemClockChange();
    ASSERT_TRUE(
        RunMessagesUntil([this] { return app.Ephemeris.DateJulianDay == 2460450.5; }, 2000));
    EXPECT_STREQ(app.Clock.WeekdayName, "Monday");
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, "Monday");
    EXPECT_TRUE(app.Window.PageDrawn); // cleared, then drawn again by the tick's repaint
}

} // namespace
