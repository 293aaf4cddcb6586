#include "window/shell.h"

#include <filesystem>
#include <system_error>

#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/single_instance.h"
#include "platform/window.h"
#include "reports/recompute.h"
#include "settings/desktop_options.h"
#include "settings/ini_path.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"
#include "window/heartbeat.h"
#include "window/main_window.h"
#include "window/served_application.h"
#include "window/startup_settings.h"

namespace {

void ReportStartFailure(HWND owner, const char* text) {
    MessageBox(owner, text, "Tidewell", MB_OK);
}

// The folder the settings file goes in exists before the first save (the user's
// configuration folder is new on a first run). A folder that cannot be made shows up as the
// save's own warning.
void MakeSettingsFolder(const std::string& iniPath) {
    const std::filesystem::path folder = std::filesystem::path(iniPath).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
}

} // namespace

bool StartApplication(Application& app, HINSTANCE instance, HINSTANCE previousInstance,
                      const std::string& iniPath) {
    WindowState& window = app.Window;
    ClockState& clock = app.Clock;

    window.SecondInstance = previousInstance != nullptr;
    // The first tick then finds a new day segment and repaints the whole icon.
    clock.ShownDaySegment = 0;
    clock.DaySegment = 1;

    // One applet per settings file: a later start brings up the running one's page instead.
    const std::string settingsPath = iniPath.empty() ? LocateIniPath() : iniPath;
    if (!ClaimInstance(settingsPath, MainWindowClassName)) {
        return false;
    }

    if (!window.SecondInstance && !RegisterMainWindowClass(instance)) {
        ReportStartFailure(nullptr, "ERROR: Class registration failed");
        return false;
    }
    window.AppInstance = instance;
    window.MainWindow = nullptr;
    ServeApplication(&app);

    window.IniPath = settingsPath;
    MakeSettingsFolder(window.IniPath);
    ReadClock(clock);
    RunStartupSettings(app);
    LoadDesktopOptions(app.Desktop, window.IniPath.c_str());
    LoadAnnouncedEvents(app.Announced, window.IniPath.c_str());
    ApplyZoneAndSummerTime(app.UserSettings, clock);

    CreateMainWindow(app);
    if (window.MainWindow == nullptr) {
        ReportStartFailure(nullptr, "ERROR: Couldn't create window");
        return false;
    }
    ShowWindow(window.MainWindow, SW_MINIMIZE);

    RefreshTickInterval(window);
    if (!StartTickTimer(window)) {
        ReportStartFailure(window.MainWindow, "ERROR: No More Timers Available");
        DestroyWindow(window.MainWindow);
        return false;
    }

    RecomputeDay(app.UserSettings, clock, app.Location, app.Ephemeris, app.Texts);
    DescribeSkyNow(app.UserSettings, clock, app.Location, app.Ephemeris, app.Texts);
    ClockTick(app);
    ForgetDrawnPage(window);
    return true;
}

int RunMessageLoop(WindowState& window) {
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        RepaintIfPending(window);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

int RunTidewell(HINSTANCE instance, HINSTANCE previousInstance, const std::string& iniPath) {
    Application app{};
    const int exitCode =
        StartApplication(app, instance, previousInstance, iniPath) ? RunMessageLoop(app.Window) : 0;
    ServeApplication(nullptr);
    return exitCode;
}

int TidewellMain(HINSTANCE instance, HINSTANCE previousInstance, const char* /*commandLine*/,
                 int /*showCommand*/) {
    return RunTidewell(instance, previousInstance, {});
}
