#include "dialogs/general_options_dialog.h"

#include <cstdio>
#include <string>

#include "dialogs/dialog_controls.h"
#include "dialogs/option_dialog.h"
#include "platform/clock_source.h"
#include "platform/dialog.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "reports/moon_status.h"
#include "reports/recompute.h"
#include "resources/about_box_template.h"
#include "settings/option_lists.h"
#include "timekeeping/zone_and_summer_time.h"
#include "timekeeping/zone_names.h"
#include "window/heartbeat.h"

namespace {

// The template an emptied title field falls back to: the Moon sentence.
constexpr const char* kDefaultIconTitle = "~i";

constexpr OptionNames kZoneNames{TimeZoneCount,
                                 [](int16_t index) { return TimeZones[index].Name; }};
constexpr OptionNames kDstModeNames{DstModeCount,
                                    [](int16_t index) { return DstModeNames[index]; }};
constexpr OptionNames kColorNames{ColorCount, [](int16_t index) { return Colors[index].Name; }};
constexpr OptionNames kHatchNames{HatchCount, [](int16_t index) { return Hatches[index].Name; }};

// The zone list is read only when the mode is not "System", which does not use it.
constexpr ListBinding kZoneList[] = {
    {TimeZoneList, kZoneNames, &Settings::TimeZoneSelection, TextOf<&Settings::TimeZoneName>},
};

constexpr ListBinding kLists[] = {
    {SummerTimeList, kDstModeNames, &Settings::YourDST, TextOf<&Settings::DstRuleName>},
    {BackgroundList, kColorNames, &Settings::BackgroundSelection,
     TextOf<&Settings::BackgroundName>},
    {TextColorList, kColorNames, &Settings::TextSelection, TextOf<&Settings::TextColorName>},
    {HatchList, kHatchNames, &Settings::Hatch, TextOf<&Settings::HatchName>},
};

constexpr CheckBinding kChecks[] = {
    {HalfHourCheck, &Settings::Your30Min},        {LightWhiteRadio, &Settings::RBLtWhite},
    {LightLightGrayRadio, &Settings::RBLtLtGray}, {DarkBlackRadio, &Settings::RBDkBlack},
    {DarkDarkGrayRadio, &Settings::RBDkDkGray},   {DarkGrayRadio, &Settings::RBDkGray},
    {BigMoonCheck, &Settings::BigMoon},           {AlwaysOnTopCheck, &Settings::AlwaysOnTop},
    {SaveIconPosCheck, &Settings::SaveIconPos},
};

// The controls the mode "System" does not use: the zone comes from the computer.
constexpr int kListZoneControls[] = {TimeZoneList, HalfHourCheck};

// In the mode "System" the zone list is disabled and shows the computer's zone in an entry
// after the list's own ("Europe/Berlin (CET/CEST)"); leaving it, the list is enabled again
// and shows the zone of the settings. Between other modes the list stays as the user left it.
void ShowZoneOfMode(HWND dialog, const Settings& settings, int16_t mode) {
    const bool system = mode == DstSystem;
    const bool showingSystem =
        SendDlgItemMessage(dialog, TimeZoneList, CB_GETCOUNT, 0, 0) > TimeZoneCount;
    if (system && !showingSystem) {
        const std::string label = SystemZoneLabel(CurrentCalendarTime());
        SendDlgItemMessage(dialog, TimeZoneList, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(label.c_str()));
        SendDlgItemMessage(dialog, TimeZoneList, CB_SETCURSEL, TimeZoneCount, 0);
    } else if (!system && showingSystem) {
        SendDlgItemMessage(dialog, TimeZoneList, CB_DELETESTRING, TimeZoneCount, 0);
        SelectListEntry(dialog, TimeZoneList, settings.TimeZoneName);
    }
    EnableControls(dialog, kListZoneControls, !system);
}

void ShowGeneralOptions(HWND dialog, Settings& settings) {
    ShowTextField(dialog, IconTitleEdit, settings.IconTitle);
    ShowLists(dialog, settings, kZoneList);
    ShowLists(dialog, settings, kLists);
    ShowChecks(dialog, settings, kChecks);
    ShowZoneOfMode(dialog, settings, settings.YourDST);
}

// The user chose a summer-time mode: the zone controls follow whether it is "System".
void GeneralOptionClicked(HWND dialog, WPARAM command, Settings& settings) {
    if (LOWORD(command) == SummerTimeList && HIWORD(command) == CBN_SELCHANGE) {
        const auto mode =
            static_cast<int16_t>(SendDlgItemMessage(dialog, SummerTimeList, CB_GETCURSEL, 0, 0));
        ShowZoneOfMode(dialog, settings, mode);
    }
}

void ReadGeneralOptions(HWND dialog, Settings& settings) {
    ReadText(dialog, IconTitleEdit, settings.IconTitle);
    if (settings.IconTitle[0] == '\0') {
        std::snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", kDefaultIconTitle);
    }
    ReadLists(dialog, kLists, settings);
    if (settings.YourDST != DstSystem) {
        ReadLists(dialog, kZoneList, settings);
    }
    ReadChecks(dialog, kChecks, settings);
}

// The new settings take effect: the tick interval, the zone and summer time, the day's Sun
// and Moon, the icon title, the window's place among the topmost windows, and one tick that
// repaints what changed in the new colours.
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

constexpr OptionDialog kGeneralOptionsDialog{"AboutBox",           ShowGeneralOptions,
                                             GeneralOptionClicked, ReadGeneralOptions,
                                             ApplyGeneralOptions,  "CLEARSKY.WAV"};

} // namespace

int RunGeneralOptionsDialog(Application& app) {
    return RunOptionDialog(app, kGeneralOptionsDialog);
}
