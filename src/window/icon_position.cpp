/*
 * Copies the minimized window's position into the settings and, when the position changed, writes
 * the settings file.
 */
#include "window/icon_position.h"

#include <cstdint>

#include "platform/window.h"
#include "settings/settings_file.h"

bool RecordIconPosition(HWND window, Settings& settings) {
    WINDOWPLACEMENT placement{};
    if (!GetWindowPlacement(window, &placement)) {
        return false;
    }
    // ptMinPosition is the minimized position; each coordinate is cast to the settings' 16-bit
    // fields.
    const auto x = static_cast<int16_t>(placement.ptMinPosition.x);
    const auto y = static_cast<int16_t>(placement.ptMinPosition.y);
    const bool changed = x != settings.IconXPos || y != settings.IconYPos;
    settings.IconXPos = x;
    settings.IconYPos = y;
    return changed;
}

void SaveMovedIcon(Application& app) {
    Settings& settings = app.UserSettings;
    // Because of short-circuiting, with SaveIconPos off the position is neither recorded nor
    // saved.
    if (settings.SaveIconPos != 0 && RecordIconPosition(app.Window.MainWindow, settings)) {
        SaveSettings(settings, app.Window.IniPath.c_str());
    }
}
