#include "window/dialog_commands.h"

#include <QDialog>
#include <string>

#include "dialogs/clock_options_dialog.h"
#include "dialogs/general_options_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/notifications_dialog.h"
#include "platform/autostart.h"
#include "platform/message_box.h"
#include "platform/qt/modal_dialog.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "reports/moon_status.h"
#include "reports/recompute.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "timekeeping/zone_and_summer_time.h"
#include "window/heartbeat.h"
#include "window/icon_position.h"

namespace {

constexpr const char* kSaveWarning =
    "TIDEWELL.INI is marked as Read-Only\r    Your changes cannot be saved";

// Runs the dialog over the main window; true when it was confirmed.
bool Confirmed(QDialog& dialog) {
    return RunModalDialog(dialog) == QDialog::Accepted;
}

// The options a dialog confirmed take effect: they become the settings, the icon's place is
// recorded when it is kept, the settings are saved, apply brings up to date what depends on
// them, everything is recomputed and repainted, and the sound plays.
void TakeOptions(Application& app, const Options& confirmed, void (*apply)(Application&),
                 const char* sound) {
    EncodeOptions(confirmed, app.UserSettings);
    if (app.UserSettings.SaveIconPos != 0) {
        RecordIconPosition(app.Window.MainWindow, app.UserSettings);
    }
    SaveSettingsWithWarning(app.UserSettings, app.Window.IniPath.c_str());
    apply(app);
    RefreshEverything(app);
    sndPlaySound(sound, SND_ASYNC | SND_NODEFAULT);
}

// The tick interval, the zone and summer time, the day's Sun and Moon, the icon title, the
// window's place among the topmost windows, the pens and brushes, and one tick that repaints
// what changed.
void ApplyGeneralOptions(Application& app) {
    Settings& settings = app.UserSettings;
    WindowState& window = app.Window;

    RefreshTickInterval(window);
    KillTimer(window.MainWindow, TickTimerId);
    StartTickTimer(window);

    ApplyZoneAndSummerTime(settings, app.Clock);
    RecomputeDay(settings, app.Clock, app.Location, app.Ephemeris, app.Texts);
    DescribeMoonNow(settings, app.Clock, app.Location, app.Ephemeris, app.Texts);
    ScanIconTitle(settings, app.Title);
    UpdateIconTitle(settings, app.Clock, app.Texts, window.MainWindow, app.Title);

    const HWND stacking = settings.AlwaysOnTop != 0 ? HWND_TOPMOST : HWND_NOTOPMOST;
    SetWindowPos(window.MainWindow, stacking, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    ClockTick(app);
}

// One tick computes the hands from the new sizes and repaints with the new colours.
void ApplyClockOptions(Application& app) {
    ClockTick(app);
}

// The observer's position, the whole day for it, and one tick that brings the Moon's status
// and the icon title up to date.
void ApplyLocation(Application& app) {
    app.Location = ObserverLocationOf(DecodeOptions(app.UserSettings).Place);
    RecomputeDay(app.UserSettings, app.Clock, app.Location, app.Ephemeris, app.Texts);
    ClockTick(app);
}

} // namespace

bool OpenGeneralOptions(Application& app) {
    GeneralOptionsDialog dialog(DecodeOptions(app.UserSettings),
                                ModalOwnerFor(app.Window.MainWindow));
    if (!Confirmed(dialog)) {
        return false;
    }
    TakeOptions(app, dialog.options(), ApplyGeneralOptions, "CLEARSKY.WAV");
    return true;
}

void OpenClockOptions(Application& app) {
    ClockOptionsDialog dialog(DecodeOptions(app.UserSettings),
                              ModalOwnerFor(app.Window.MainWindow));
    if (Confirmed(dialog)) {
        TakeOptions(app, dialog.options(), ApplyClockOptions, "OK.WAV");
    }
}

void OpenLocationOptions(Application& app) {
    LocationDialog dialog(DecodeOptions(app.UserSettings), ModalOwnerFor(app.Window.MainWindow));
    if (Confirmed(dialog)) {
        TakeOptions(app, dialog.options(), ApplyLocation, "OK.WAV");
    }
}

void OpenNotificationOptions(Application& app) {
    NotificationsDialog dialog(app.Desktop, StartsWithDesktop(),
                               ModalOwnerFor(app.Window.MainWindow));
    if (!Confirmed(dialog)) {
        return;
    }
    app.Desktop = dialog.options();
    if (!SaveDesktopOptions(app.Desktop, app.Window.IniPath.c_str())) {
        MessageBeep(0);
        MessageBox(app.Window.MainWindow, kSaveWarning, "Tidewell", MB_OK | MB_ICONINFORMATION);
    }
    const std::string failure =
        ChooseStartWithDesktop(dialog.startWithDesktop(), app.Window.IniPath);
    if (!failure.empty()) {
        MessageBox(app.Window.MainWindow, failure.c_str(), "Tidewell", MB_OK | MB_ICONEXCLAMATION);
    }
    // The Moon's picture may have turned: the whole icon or page is drawn again.
    ForgetDrawnPage(app.Window);
    app.Window.RepaintPending = true;
    ClockTick(app);
    sndPlaySound("OK.WAV", SND_ASYNC | SND_NODEFAULT);
}
