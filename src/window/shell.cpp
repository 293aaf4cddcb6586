#include "window/shell.h"

#include <filesystem>
#include <system_error>

#include "dialogs/startup_settings.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "reports/recompute.h"
#include "settings/desktop_options.h"
#include "settings/ini_path.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"
#include "window/drawing_objects.h"
#include "window/heartbeat.h"
#include "window/main_window.h"
#include "window/served_application.h"

namespace {

void ReportStartFailure(HWND owner, const char* text) {
    MessageBox(owner, text, "Tidewell", MB_OK);
}

// The working directory, empty when it cannot be read (the INI file then lies in whatever
// directory is current when it is opened).
std::string WorkingDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? std::string() : directory.string();
}

} // namespace

bool StartApplication(Application& app, HINSTANCE instance, HINSTANCE previousInstance) {
    WindowState& window = app.Window;
    ClockState& clock = app.Clock;

    window.SecondInstance = previousInstance != nullptr;
    // The first tick then finds a new day segment and repaints the whole icon.
    clock.ShownDaySegment = 0;
    clock.DaySegment = 1;

    if (!window.SecondInstance && !RegisterMainWindowClass(instance)) {
        ReportStartFailure(nullptr, "ERROR: Class registration failed");
        return false;
    }
    window.AppInstance = instance;
    window.MainWindow = nullptr;
    ServeApplication(&app);

    window.IniPath = BuildIniPath(WorkingDirectory());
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
    app.Drawing.SkyLevel = FullSkyLevel; // before the painter has looked at the Sun
    CreateDrawingObjects(app.UserSettings, app.Drawing);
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

int TidewellMain(HINSTANCE instance, HINSTANCE previousInstance, const char* /*commandLine*/,
                 int /*showCommand*/) {
    Application app{};
    const int exitCode =
        StartApplication(app, instance, previousInstance) ? RunMessageLoop(app.Window) : 0;
    ServeApplication(nullptr);
    return exitCode;
}
