// One applet per settings file: a later start on the same file brings up the running one's
// page and ends without a window of its own.
#include "platform/message_loop.h"
#include "platform/platform_testing.h"
#include "window/shell_fixture.h"

namespace {

using SingleInstanceTest = ShellTest;

TEST_F(SingleInstanceTest, ASecondStartShowsTheFirstsPageAndEnds) {
    Start();
    ASSERT_TRUE(IsIconic(mainWindow));

    Application second{};
    EXPECT_FALSE(StartApplication(second, nullptr, nullptr));
    EXPECT_EQ(second.Window.MainWindow, nullptr);
    for (const MessageBoxRecord& box : TakeMessageBoxes()) {
        ADD_FAILURE() << "a message box: " << box.Text;
    }
    EXPECT_EQ(ServedApplication(), &app);

    EXPECT_TRUE(RunMessagesUntil([this] { return !IsIconic(mainWindow); }, 5000));
    EXPECT_TRUE(ReadWindowAppearance(mainWindow).RestoredShown);
}

TEST_F(SingleInstanceTest, TheSameFileNamedAnotherWayIsTheSameClaim) {
    Start();
    Application second{};
    const std::string roundabout = directory.Path + "/./config/../TIDEWELL.INI";
    EXPECT_FALSE(StartApplication(second, nullptr, nullptr, roundabout));
    EXPECT_TRUE(RunMessagesUntil([this] { return !IsIconic(mainWindow); }, 5000));
}

} // namespace
