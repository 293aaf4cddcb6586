// Test hooks of the platform layer: they let a test run the real layer on the desktop's
// headless (offscreen) platform, answer message boxes, read what windows show, deliver
// desktop events and run the message loop for a bounded time. The program never calls
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/system_menu.h"

// Creates the desktop application once (on the offscreen platform when no other is chosen
// in QT_QPA_PLATFORM) for tests that have no RunPlatformProgram around them.
void EnsurePlatformApplication();

// Ends the application EnsurePlatformApplication made, after ResetPlatformForTest, so that
// the desktop's libraries let go of what they hold before the test program ends (the
// test environment of tests/qt_support calls it after the last test).
void EndPlatformApplication();

// Destroys every window still alive, without messages, and forgets the window classes,
// queued messages, the quit request, recorded message boxes, sounds and opened documents;
// message boxes are shown again, the data folders, timers and browser are back to normal.
// For the end of a test.
void ResetPlatformForTest();

// Message boxes.
struct MessageBoxRecord {
    HWND Owner;
    std::string Text;    // Windows-1252
    std::string Caption; // Windows-1252
    unsigned Type;       // MB_ flags
};
// From now on message boxes are not shown: each is recorded and returns button (IDOK...).
// Button 0 shows them again.
void AnswerMessageBoxesWith(int button);
// The message boxes recorded since the last call, oldest first.
std::vector<MessageBoxRecord> TakeMessageBoxes();

// Sounds and help: what the layer asked the desktop for since the last call.
struct DesktopRequests {
    std::vector<std::string> SoundsStarted;   // full paths of the wave files started
    int Beeps;                                // beeps requested (MessageBeep, default sound)
    std::vector<std::string> DocumentsOpened; // full paths given to the browser
};
DesktopRequests TakeDesktopRequests();
// While unavailable, the desktop has no web browser: every document given to it (still
// recorded) fails to open.
void SetBrowserAvailable(bool available);

// Data files: look in these two folders instead of the installed and the build data folder
// (the working directory still comes first). Empty texts restore the built-in folders.
void UseDataFolders(const std::string& installedFolder, const std::string& buildFolder);

// Timers: while unavailable, SetTimer fails as when the desktop has no timer left.
void SetTimersAvailable(bool available);
// The interval in milliseconds of the window's timer, or -1 when it has none with that id.
int ReadTimerInterval(HWND window, unsigned timerId);

// A window's client-area picture: width x height pixels, row by row, each 0xAARRGGBB
// (not premultiplied).
struct WindowPicture {
    int Width;
    int Height;
    std::vector<std::uint32_t> Pixels;
    std::uint32_t At(int x, int y) const { return Pixels[y * Width + x]; }
};
WindowPicture ReadWindowPicture(HWND window);
// Device pixels per logical pixel of the pictures of windows created from now on, as on a
// screen scaled by that factor (ResetPlatformForTest goes back to the screen's own).
void UseDevicePixelRatio(double ratio);

// The part of the screen windows and dialogs are kept in, width x height pixels from the
// top-left corner, as on a smaller screen (ResetPlatformForTest goes back to the real one).
void UseScreenArea(int width, int height);

// The desktop's colour theme: the light one the test application starts with, or a dark one
// (light text on dark backgrounds), as a user's desktop may set it.
enum class DesktopTheme { Light, Dark };
void UseDesktopTheme(DesktopTheme theme);
// The window's icon (the desktop's window icon and tray icon) as 36 x 36 pixels.
WindowPicture ReadWindowIcon(HWND window);

// What the desktop shows of a window.
struct WindowAppearance {
    std::string Title;   // Windows-1252
    std::string ToolTip; // the icon's tool tip (and the tray icon's), Windows-1252
    bool Visible;
    bool Topmost;
    bool IconShown;     // the minimized picture with its title is on the desktop
    bool RestoredShown; // the ordinary window is on the desktop
    RECT IconPicture;   // where the minimized picture is drawn, screen pixels
    RECT IconArea;      // the minimized picture with its title, screen pixels
};
WindowAppearance ReadWindowAppearance(HWND window);

// The system menu's items, top to bottom.
std::vector<SystemMenuItem> ReadMenuItems(HMENU menu);

// Desktop events, delivered the way the desktop delivers them.
// The user picks command id in the window's system menu as it pops up.
void ChooseSystemMenuItem(HWND window, unsigned id);
// The desktop session ends.
void SimulateSessionEnd();
// The system clock was set.
void SimulateSystemClockChange();
// The user double-clicks the minimized window's picture.
void SimulateIconDoubleClick(HWND window);
// The user drags the minimized window's picture by (dx, dy) pixels.
void SimulateIconDrag(HWND window, int dx, int dy);
// The user minimizes the restored window with the desktop's own window controls.
void SimulateDesktopMinimize(HWND window);
// Whether the minimized window covers the screen pixel (x, y): its shape holds only the
// picture's painted pixels and the title's box.
bool IconCovers(HWND window, int x, int y);
// The user clicks the window's tray icon.
void SimulateTrayClick(HWND window);
// The texts of the tray icon's menu, top to bottom (separators as empty texts), and the user
// choosing one of them.
std::vector<std::string> ReadTrayMenu(HWND window);
void ChooseTrayMenuItem(HWND window, const std::string& text);
// The user closes the window with the desktop's own window controls.
void SimulateDesktopClose(HWND window);
// Whether the watch on the system clock is armed (false where the system offers none).
bool ClockChangeWatchArmed();

// The message loop, bounded: each waits at most timeoutMilliseconds, taking and
// dispatching messages as the program's loop does and stopping early at WM_QUIT (which
// stays for GetMessage).
// Runs until done() is true; returns whether it became true.
bool RunMessagesUntil(const std::function<bool()>& done, int timeoutMilliseconds);
// Runs until count messages were dispatched; returns how many were.
int RunMessages(int count, int timeoutMilliseconds);
// Runs for the whole time; returns how many messages were dispatched.
int RunMessagesFor(int milliseconds);
// Whether WM_QUIT was posted and not yet taken; exitCode receives its code.
bool QuitPosted(int* exitCode);
