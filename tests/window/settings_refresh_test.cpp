// Confirming an option dialog brings everything the settings feed up to date at once: the
// day, the Sun and the Moon of this moment, the icon title and the whole page, without
// waiting for the next minute's tick.
#include <string>

#include "platform/message_loop.h"
#include "platform/platform_testing.h"
#include "window/menu_commands.h"
#include "window/shell_fixture.h"

namespace {

using SettingsRefreshTest = ShellTest;

TEST_F(SettingsRefreshTest, ANewPlaceShowsOnThePageAndInTheTitleAtOnce) {
    Start();
    ShowWindow(mainWindow, SW_RESTORE);
    RunMessages(20, 50);
    const std::string sunBefore = app.Texts.SunCoordinatesText;
    const std::string titleBefore = ReadWindowAppearance(mainWindow).Title;
    const WindowPicture pageBefore = ReadWindowPicture(mainWindow);

    // Twenty degrees further west the Sun of 15:07 stands higher and further south.
    modals.ScriptNextDialog([](QDialog& dialog) {
        Type(dialog, "longitudeDegrees", "96");
        Click(dialog, "ok");
    });
    SendMessage(mainWindow, WM_SYSCOMMAND, LocationCommand, 0);

    EXPECT_NE(app.Texts.SunCoordinatesText, sunBefore);
    EXPECT_NE(ReadWindowAppearance(mainWindow).Title, titleBefore);
    EXPECT_TRUE(app.Window.PageDrawn) << "the whole page was drawn again";
    EXPECT_NE(ReadWindowPicture(mainWindow).Pixels, pageBefore.Pixels);
}

} // namespace
