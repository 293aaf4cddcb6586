#include "window/startup_settings.h"

#include "settings/settings_file.h"
#include "timekeeping/zone_and_summer_time.h"

void ReadStartupSettings(Application& app) {
    LoadSettings(app.UserSettings, app.Location, app.Window.IniPath.c_str());
    ApplyZoneAndSummerTime(app.UserSettings, app.Clock);
    ScanIconTitle(app.UserSettings, app.Title);
    UpdateIconTitle(app.UserSettings, app.Clock, app.Texts, app.Window.MainWindow, app.Title);
}
