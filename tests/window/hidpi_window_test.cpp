// On a screen scaled to 200 % the icon and the page are pictures of twice the pixels,
// painted at that size, while the program keeps working in its own pixels.
#include "platform/message_loop.h"
#include "platform/platform_testing.h"
#include "window/shell_fixture.h"

namespace {

using HiDpiWindowTest = ShellTest;

TEST_F(HiDpiWindowTest, PicturesHaveTheScreensPixelsAndTheClientItsOwn) {
    UseDevicePixelRatio(2);
    Start();
    RunMessages(20, 50);
    WindowPicture icon = ReadWindowPicture(mainWindow);
    EXPECT_EQ(icon.Width, 72);
    EXPECT_EQ(icon.Height, 72);
    RECT client;
    ASSERT_TRUE(GetClientRect(mainWindow, &client));
    EXPECT_EQ(client.right, 36);
    EXPECT_EQ(client.bottom, 36);

    ShowWindow(mainWindow, SW_RESTORE);
    RunMessages(20, 50);
    ASSERT_TRUE(GetClientRect(mainWindow, &client));
    const WindowPicture page = ReadWindowPicture(mainWindow);
    EXPECT_EQ(page.Width, 2 * client.right);
    EXPECT_EQ(page.Height, 2 * client.bottom);
}

} // namespace
