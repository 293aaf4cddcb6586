// The applet's end: the session's end (whatever its flag) or the window's destruction stop
// the timer, release the drawing objects and end the message loop, and the icon's place is
// written to the INI file only when the user asked for it.
#include <sys/stat.h>

#include "platform/platform_testing.h"
#include "platform/system_menu.h"
#include "platform/timer.h"
#include "window/menu_commands.h"
#include "window/shell_fixture.h"

namespace {

class SessionEndTest : public ShellTest, public ::testing::WithParamInterface<WPARAM> {};

TEST_P(SessionEndTest, TheSessionsEndEndsTheProgramWhateverItsFlag) {
    Start();
    PostMessage(mainWindow, WM_ENDSESSION, GetParam(), 0);
    EXPECT_EQ(RunMessageLoop(app.Window), 0);
    EXPECT_EQ(ReadTimerInterval(mainWindow, TickTimerId), -1);
}

INSTANTIATE_TEST_SUITE_P(Shell, SessionEndTest, ::testing::Values(WPARAM{0}, WPARAM{1}));

using ShellEndTest = ShellTest;

TEST_F(ShellEndTest, ClosingTheWindowEndsTheProgram) {
    Start();
    ChooseSystemMenuItem(mainWindow, SC_CLOSE);
    EXPECT_EQ(RunMessageLoop(app.Window), 0);
    EXPECT_FALSE(ReadWindowAppearance(mainWindow).Visible); // destroyed
}

TEST_F(ShellEndTest, TheMovedIconIsSavedAtOnceWhenAskedFor) {
    WriteSettings([](Settings& settings) {
        settings.SaveIconPos = 1;
        settings.IconXPos = 100;
        settings.IconYPos = 120;
    });
    Start();
    SimulateIconDrag(mainWindow, 30, 40);
    // Kept as soon as the move ends, whatever way the program ends later.
    EXPECT_TRUE(RunMessagesUntil([this] { return ReadSavedSettings().IconXPos == 130; }, 2000));
    EXPECT_EQ(ReadSavedSettings().IconYPos, 160);
    SendMessage(mainWindow, WM_ENDSESSION, 1, 0);
    const Settings saved = ReadSavedSettings();
    EXPECT_EQ(saved.IconXPos, 130);
    EXPECT_EQ(saved.IconYPos, 160);
}

// At the end nothing may wait for an answer: a place that cannot be kept is one line on
// standard error (and a desktop notification), never a box.
TEST_F(ShellEndTest, APlaceThatCannotBeRememberedIsToldWithoutABox) {
    WriteSettings([](Settings& settings) { settings.SaveIconPos = 1; });
    Start();
    TakeMessageBoxes();
    ASSERT_EQ(chmod(IniPath().c_str(), 0444), 0);
    testing::internal::CaptureStderr();
    SendMessage(mainWindow, WM_ENDSESSION, 1, 0);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(TakeMessageBoxes().empty());
    const std::string line =
        "tidewell: " + IniPath() + " is marked as Read-Only; the settings were not saved\n";
    EXPECT_NE(told.find(line), std::string::npos) << told;
}

TEST_F(ShellEndTest, TickingSaveIconPosKeepsTheIconsRealPlace) {
    WriteSettings([](Settings& settings) { settings.SaveIconPos = 0; });
    Start();
    RECT icon;
    ASSERT_TRUE(GetWindowRect(mainWindow, &icon));
    ASSERT_NE(icon.top, 0);
    modals.ScriptNextDialog([](QDialog& dialog) {
        Click(dialog, "saveIconPos");
        Click(dialog, "ok");
    });
    SendMessage(mainWindow, WM_SYSCOMMAND, GeneralOptionsCommand, 0);
    const Settings saved = ReadSavedSettings();
    EXPECT_EQ(saved.SaveIconPos, 1);
    EXPECT_EQ(saved.IconXPos, icon.left);
    EXPECT_EQ(saved.IconYPos, icon.top);
}

TEST_F(ShellEndTest, WithoutSaveIconPosNothingIsWrittenAtTheEnd) {
    WriteSettings([](Settings& settings) {
        settings.SaveIconPos = 0;
        settings.IconXPos = 100;
        settings.IconYPos = 120;
    });
    const std::string before = ReadFileBytes(IniPath());
    Start();
    SimulateIconDrag(mainWindow, 30, 40);
    SendMessage(mainWindow, WM_ENDSESSION, 1, 0);
    EXPECT_EQ(ReadFileBytes(IniPath()), before);
}

TEST_F(ShellEndTest, ARestoredWindowAtTheEndKeepsTheIconsRememberedPlace) {
    WriteSettings([](Settings& settings) {
        settings.SaveIconPos = 1;
        settings.IconXPos = 100;
        settings.IconYPos = 120;
    });
    Start();
    ShowWindow(mainWindow, SW_RESTORE);
    SendMessage(mainWindow, WM_ENDSESSION, 1, 0);
    const Settings saved = ReadSavedSettings();
    EXPECT_EQ(saved.IconXPos, 100);
    EXPECT_EQ(saved.IconYPos, 120);
}

TEST_F(ShellEndTest, TheHelpItemOpensTheHelpIndex) {
    WriteFileBytes(directory.File("tidewell-help.html"), "<html></html>");
    Start();
    TakeDesktopRequests();
    ChooseSystemMenuItem(mainWindow, 101);
    RunMessagesFor(100);
    const DesktopRequests requests = TakeDesktopRequests();
    ASSERT_EQ(requests.DocumentsOpened.size(), 1u);
    EXPECT_EQ(requests.DocumentsOpened[0], directory.File("tidewell-help.html"));
    EXPECT_TRUE(IsIconic(mainWindow)); // the default handling of the command changes nothing
}

TEST_F(ShellEndTest, MovingOrActivatingHasTheWholePageDrawnAgain) {
    Start();
    for (unsigned message : {WM_MOVE, WM_ACTIVATE}) {
        SCOPED_TRACE(message);
        app.Window.PageDrawn = true;
        app.Window.LayerDrawn = true;
        app.Window.RepaintPending = false;
        SendMessage(mainWindow, message, 0, 0);
        EXPECT_FALSE(app.Window.PageDrawn);
        EXPECT_FALSE(app.Window.LayerDrawn);
        EXPECT_TRUE(app.Window.RepaintPending);
    }
}

} // namespace
