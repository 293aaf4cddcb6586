#include "window/shutdown.h"

#include <cstdint>

#include "platform/help.h"
#include "platform/message_loop.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "settings/settings_file.h"
#include "window/heartbeat.h"
#include "window/menu_commands.h"

namespace {

// Takes the icon's top-left corner (screen pixels). A restored window's rectangle is its
// frame, not the icon's place, so the position kept from before stays then.
void RememberIconPosition(HWND window, Settings& settings) {
    RECT rect;
    if (IsIconic(window) && GetWindowRect(window, &rect)) {
        settings.IconXPos = static_cast<int16_t>(rect.left);
        settings.IconYPos = static_cast<int16_t>(rect.top);
    }
}

} // namespace

void ShutDown(Application& app) {
    const HWND window = app.Window.MainWindow;
    if (app.UserSettings.SaveIconPos != 0) {
        RememberIconPosition(window, app.UserSettings);
        SaveSettingsWithWarning(app.UserSettings, app.Window.IniPath.c_str());
    }
    KillTimer(window, TickTimerId);
    DeleteDrawingObjects(nullptr, app.Drawing);
    WinHelp(window, HelpFileName, HELP_QUIT, 0);
    PostQuitMessage(0);
}
