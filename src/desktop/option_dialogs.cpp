/*
 * The chosen option dialog works on a temporary Application filled from the records. After the
 * dialog, the settings, desktop options and location are always copied back into the records. The
 * result says whether the settings or desktop options now differ from before.
 */
#include "desktop/option_dialogs.h"

#include <cstring>

#include "dialogs/clock_options_dialog.h"
#include "dialogs/general_options_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/notifications_dialog.h"

bool RunOptionDialog(MenuCommand command, AppletRecords& records, QWidget* /*parent*/) {
    // The Application is value-initialised, so anything not copied in starts zeroed; IniPath is
    // copied so the dialog can reach the settings file.
    Application app{};
    app.UserSettings = records.UserSettings;
    app.Desktop = records.Desktop;
    app.Location = records.Location;
    app.Clock = records.Clock;
    app.Ephemeris = records.Ephemeris;
    app.Texts = records.Texts;
    app.Title = records.Title;
    app.Announced = records.Announced;
    app.Window.IniPath = records.IniPath;
    switch (command) {
    case MenuCommand::GeneralOptions:
        RunGeneralOptionsDialog(app);
        break;
    case MenuCommand::Location:
        RunLocationDialog(app);
        break;
    case MenuCommand::ClockOptions:
        RunClockOptionsDialog(app);
        break;
    case MenuCommand::Notifications:
        RunNotificationsDialog(app);
        break;
    // Any other command runs no dialog, leaves the records untouched and returns false.
    default:
        return false;
    }
    const bool changed =
        std::memcmp(&app.UserSettings, &records.UserSettings, sizeof(Settings)) != 0 ||
        !(app.Desktop == records.Desktop);
    // Only these three are copied back; changes the dialog made to the clock, ephemeris, texts,
    // title or announcements are dropped.
    records.UserSettings = app.UserSettings;
    records.Desktop = app.Desktop;
    records.Location = app.Location;
    return changed;
}

const char* ConfirmSound(MenuCommand command) {
    // Every command except GeneralOptions gets OK.WAV, including commands RunOptionDialog does not
    // run.
    return command == MenuCommand::GeneralOptions ? "CLEARSKY.WAV" : "OK.WAV";
}
