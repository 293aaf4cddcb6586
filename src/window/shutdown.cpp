#include "window/shutdown.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/desktop_notice.h"
#include "platform/help.h"
#include "platform/message_loop.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "settings/settings_file.h"
#include "window/heartbeat.h"
#include "window/icon_position.h"
#include "window/menu_commands.h"
#include "window/page_window.h"

void ShutDown(Application& app) {
    const HWND window = app.Window.MainWindow;
    if (app.UserSettings.SaveIconPos != 0) {
        RecordIconPosition(window, app.UserSettings);
        // Nothing may wait for an answer now (the session or a signal may be ending the
        // program): a failure is one line on standard error and a desktop notification.
        const std::string failure =
            SaveSettingsAtExit(app.UserSettings, app.Window.IniPath.c_str());
        if (!failure.empty()) {
            std::fprintf(stderr, "tidewell: %s\n", failure.c_str());
            ShowDesktopNotice(window, "Tidewell", failure.c_str(), {});
        }
    }
    if (!IsIconic(window)) {
        SavePageRect(window, app.Window.IniPath.c_str());
    }
    KillTimer(window, TickTimerId);
    WinHelp(window, HelpFileName, HELP_QUIT, 0);
    PostQuitMessage(0);
}
