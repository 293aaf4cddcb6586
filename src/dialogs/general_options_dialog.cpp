#include "dialogs/general_options_dialog.h"

#include <cstdio>

#include "dialogs/dialog_controls.h"
#include "dialogs/option_dialog.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "reports/moon_status.h"
#include "reports/recompute.h"
#include "resources/about_box_template.h"
#include "settings/option_lists.h"
#include "timekeeping/zone_and_summer_time.h"
#include "window/drawing_objects.h"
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

constexpr ListBinding kLists[] = {
    {TimeZoneList, kZoneNames, &Settings::TimeZoneSelection, TextOf<&Settings::TimeZoneName>},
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

void ShowGeneralOptions(HWND dialog, Settings& settings) {
    ShowText(dialog, IconTitleEdit, settings.IconTitle);
    ShowLists(dialog, settings, kLists);
    ShowChecks(dialog, settings, kChecks);
}

void ReadGeneralOptions(HWND dialog, Settings& settings) {
    ReadText(dialog, IconTitleEdit, settings.IconTitle);
    if (settings.IconTitle[0] == '\0') {
        std::snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", kDefaultIconTitle);
    }
    ReadLists(dialog, kLists, settings);
    ReadChecks(dialog, kChecks, settings);
}

// The new settings take effect: the tick interval, the zone and summer time, the day's Sun
// and Moon, the icon title, the window's place among the topmost windows, the pens and
// brushes, and one tick that repaints what changed.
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

    DeleteDrawingObjects(nullptr, app.Drawing);
    CreateDrawingObjects(settings, app.Drawing);
    ClockTick(app);
}

constexpr OptionDialog kGeneralOptionsDialog{
    "AboutBox",         ShowGeneralOptions,  nullptr,
    ReadGeneralOptions, ApplyGeneralOptions, "CLEARSKY.WAV"};

} // namespace

int RunGeneralOptionsDialog(Application& app) {
    return RunOptionDialog(app, kGeneralOptionsDialog);
}
