/*
 * Registers the main window's class and creates the single main window, which CreateMainWindow
 * finds by MainWindowClassName, so registration must come first. The restored place and size come
 * from InitialPageRect; the settings may then make the window topmost and move it to a kept icon
 * position.
 */
#include "window/main_window.h"

#include "drawing/icon_geometry.h"
#include "platform/window.h"
#include "window/page_window.h"
#include "window/window_procedure.h"

namespace {

// With no maximize box or sizing frame, the desktop offers only minimize and the system menu.
constexpr unsigned long kMainWindowStyle =
    WS_OVERLAPPED | WS_MINIMIZE | WS_SYSMENU | WS_MINIMIZEBOX;

} // namespace

bool RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASS windowClass{};
    windowClass.style = 0;
    windowClass.lpfnWndProc = MainWindowProcedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = nullptr;
    windowClass.hCursor = LoadCursor(nullptr, IDC_UPARROW);
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = MainWindowClassName;
    return RegisterClass(&windowClass);
}

void CreateMainWindow(Application& app) {
    WindowState& state = app.Window;
    // A second call keeps the existing window instead of making another.
    if (state.MainWindow != nullptr) {
        return;
    }
    const RECT page = InitialPageRect(state.IniPath.c_str());
    state.MainWindow =
        CreateWindow(MainWindowClassName, app.Title.IconTitleText, kMainWindowStyle, page.left,
                     page.top, page.right - page.left, page.bottom - page.top, nullptr, nullptr,
                     state.AppInstance, nullptr);
    if (state.MainWindow == nullptr) {
        return;
    }
    const Settings& settings = app.UserSettings;
    // Any nonzero value counts as set; SWP_NOMOVE | SWP_NOSIZE make the zero position and size
    // arguments ignored.
    if (settings.AlwaysOnTop != 0) {
        SetWindowPos(state.MainWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    if (settings.SaveIconPos != 0) {
        MoveWindow(state.MainWindow, settings.IconXPos, settings.IconYPos, IconSize, IconSize,
                   true);
    }
}
