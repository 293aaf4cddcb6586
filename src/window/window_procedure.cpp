#include "window/window_procedure.h"

#include "platform/help.h"
#include "platform/painting.h"
#include "platform/system_menu.h"
#include "platform/timer.h"
#include "reports/moon_age.h"
#include "reports/recompute.h"
#include "settings/desktop_options.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"
#include "window/dialog_commands.h"
#include "window/heartbeat.h"
#include "window/icon_position.h"
#include "window/menu_commands.h"
#include "window/page_window.h"
#include "window/paint_window.h"
#include "window/served_application.h"
#include "window/shutdown.h"
#include "window/system_menu_edits.h"

namespace {

void RedrawWholePage(WindowState& window) {
    ForgetDrawnPage(window);
    window.RepaintPending = true;
}

// A failed restart is not reported: the window then gets no ticks until the next restart.
// The page, once restored, grows to the size its lines need; going back to the icon keeps
// its place and size for the next time.
void Resized(Application& app, WPARAM sizeKind) {
    WindowState& window = app.Window;
    const bool wasRestored = window.TickSeconds == RestoredTickSeconds;
    KillTimer(window.MainWindow, TickTimerId);
    RefreshTickInterval(window);
    StartTickTimer(window);
    if (sizeKind == SIZE_RESTORED) {
        // A new size (from the window manager or a script too) is painted whole: the
        // background of the new area, and the lines and the Moon over it.
        RedrawWholePage(window);
        InvalidateRect(window.MainWindow, nullptr, true);
        DescribeSkyNow(app.UserSettings, app.Clock, app.Location, app.Ephemeris, app.Texts);
        FormatMoonAge(app.Ephemeris, app.Texts);
        FitPageToLines(app);
    } else if (sizeKind == SIZE_MINIMIZED && wasRestored) {
        SavePageRect(window.MainWindow, window.IniPath.c_str());
    }
    window.RepaintPending = true;
}

// The clock is read before the zone is applied, so that the summer time and the date names
// are those of the new date, not of the last tick before the change.
void SystemClockChanged(Application& app) {
    RedrawWholePage(app.Window);
    ReadClock(app.Clock);
    ApplyZoneAndSummerTime(app.UserSettings, app.Clock);
    ClockTick(app);
    RecomputeDay(app.UserSettings, app.Clock, app.Location, app.Ephemeris, app.Texts);
}

LRESULT SystemCommand(Application& app, HWND window, WPARAM command, LPARAM lParam) {
    for (const DialogCommand& dialog : DialogCommands) {
        if (command == dialog.Id) {
            dialog.Open(app);
            return 0;
        }
    }
    if (command == HelpCommand) {
        WinHelp(window, HelpFileName, HELP_INDEX, 0);
    }
    // The page's close button takes it back to the icon; quitting is the menu's Close.
    if (command == SC_CLOSE && lParam == CloseFromFrame && !IsIconic(window)) {
        ShowWindow(window, SW_MINIMIZE);
        return 0;
    }
    return DefWindowProc(window, WM_SYSCOMMAND, command, lParam);
}

} // namespace

LRESULT MainWindowProcedure(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    Application* app = ServedApplication();
    return app == nullptr ? DefWindowProc(window, message, wParam, lParam)
                          : HandleMainWindowMessage(*app, window, message, wParam, lParam);
}

LRESULT HandleMainWindowMessage(Application& app, HWND window, unsigned message, WPARAM wParam,
                                LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        EditSystemMenu(window);
        return 0;
    case WM_PAINT:
        PaintWindow(window, app.UserSettings, app.Location,
                    SeesSouthernMoon(app.Desktop, app.Location), app.Clock, app.Ephemeris,
                    app.Texts, app.Window);
        return 0;
    case WM_TIMER:
        ClockTick(app);
        return 0;
    case WM_MOVE:
        RedrawWholePage(app.Window);
        if (IsIconic(window)) {
            SaveMovedIcon(app);
        }
        return 0;
    case WM_ACTIVATE:
        RedrawWholePage(app.Window);
        return 0;
    case WM_SIZE:
        Resized(app, wParam);
        return 0;
    case WM_TIMECHANGE:
        SystemClockChanged(app);
        return 0;
    case WM_SYSCOMMAND:
        return SystemCommand(app, window, wParam, lParam);
    case WM_DESTROY:
    case WM_ENDSESSION:
        ShutDown(app);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
