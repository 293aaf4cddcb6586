// Window classes and windows with their Windows meaning: registration, creation and
// destruction, the default window procedure, showing and minimizing, placing, the window
// and client rectangles, the screen metrics, and the messages a window receives.
//
// A window is a top-level window of the desktop. Restored it is an ordinary window whose
// client area is the size it was given; minimized (iconic) it is a 36 x 36 picture on the
// desktop with its title beneath, its client area being those 36 x 36 pixels.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Message parameters and results; wide enough to carry a handle (WM_ICONERASEBKGND passes
// the paint device context in wParam).
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A window procedure: handles one message sent or dispatched to the window.
using WNDPROC = LRESULT (*)(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// Packs two 16-bit values into a message parameter (low word first) and takes them apart.
constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(low)) |
                               static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16);
}
constexpr unsigned LOWORD(std::uintptr_t value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}
constexpr unsigned HIWORD(std::uintptr_t value) {
    return static_cast<std::uint16_t>((value >> 16) & 0xFFFF);
}

// Messages.
inline constexpr unsigned WM_CREATE = 0x0001;  // sent by CreateWindow before it returns
inline constexpr unsigned WM_DESTROY = 0x0002; // sent by DestroyWindow
// The client area moved; lParam = MAKELPARAM(left, top) in screen pixels.
inline constexpr unsigned WM_MOVE = 0x0003;
// The client area changed size or the window was minimized or restored; wParam is the
// SIZE_ kind, lParam = MAKELPARAM(width, height) of the client area in pixels.
inline constexpr unsigned WM_SIZE = 0x0005;
// The window became active or inactive; LOWORD(wParam) is the WA_ state, HIWORD(wParam) is
// nonzero when the window is minimized; lParam is 0.
inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WM_PAINT = 0x000F;      // the client area has an invalid part
inline constexpr unsigned WM_CLOSE = 0x0010;      // asked to close; the default destroys
inline constexpr unsigned WM_QUIT = 0x0012;       // ends the message loop; wParam = exit code
inline constexpr unsigned WM_ENDSESSION = 0x0016; // the desktop session ends; wParam nonzero
inline constexpr unsigned WM_TIMECHANGE = 0x001E; // the system clock was set
// Minimized window: the default erases the picture to transparent, so what
// lies behind the icon shows where nothing is painted.
inline constexpr unsigned WM_ICONERASEBKGND = 0x0027;
// A system menu command was chosen; wParam is the SC_ or program command id.
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_TIMER = 0x0113; // a timer elapsed; wParam is the timer id
inline constexpr unsigned WM_USER = 0x0400;  // first message number free for programs

// WM_SIZE kinds.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;

// WM_ACTIVATE states.
inline constexpr unsigned WA_INACTIVE = 0;
inline constexpr unsigned WA_ACTIVE = 1;

// Window styles.
inline constexpr unsigned long WS_OVERLAPPED = 0x00000000;
inline constexpr unsigned long WS_MINIMIZE = 0x20000000; // created minimized
inline constexpr unsigned long WS_VISIBLE = 0x10000000;  // shown when created
inline constexpr unsigned long WS_SYSMENU = 0x00080000;  // has a system menu
inline constexpr unsigned long WS_MINIMIZEBOX = 0x00020000;

// A window class: the procedure and the look shared by the windows created from it.
// hIcon must be null (the window paints its own picture when minimized); windows have no
// background of their own and do all erasing themselves.
struct WNDCLASS {
    unsigned style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    const char* lpszMenuName;
    const char* lpszClassName;
};

// Registers a window class by its name. Returns false when the name is already taken or
// the class has no name or no procedure.
bool RegisterClass(const WNDCLASS* windowClass);

// Creates a top-level window of a registered class, sends it WM_CREATE and returns it; null
// when the class is unknown or WM_CREATE answered -1. x, y, width and height are the
// restored window's client area in screen pixels, brought onto the screen where it does
// not fit. WS_MINIMIZE makes the window iconic, WS_VISIBLE shows it at once. parent, menu
// and param are unused (windows here are top-level and have no menu bar).
HWND CreateWindow(const char* className, const char* title, unsigned long style, int x, int y,
                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);

// Sends WM_DESTROY, stops the window's timers, drops its queued messages and removes it
// from the desktop. Returns false for a handle that is not a live window.
bool DestroyWindow(HWND window);

// The default handling of a message: WM_CLOSE destroys the window; WM_SYSCOMMAND carries
// out SC_RESTORE, SC_MINIMIZE, SC_MOVE and SC_CLOSE; WM_PAINT validates the window;
// WM_ICONERASEBKGND erases the minimized picture to transparent. Everything else returns 0.
LRESULT DefWindowProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_RESTORE = 9;

// Shows, hides, minimizes or restores the window. The first showing, and every change
// between minimized and restored, sends WM_SIZE and WM_MOVE and invalidates the whole
// client area. Returns whether the window was visible before.
bool ShowWindow(HWND window, int command);

// Whether the window is minimized.
bool IsIconic(HWND window);

// SetWindowPos: where the window goes in the stacking order, and what to leave alone.
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);   // above ordinary windows
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2); // among ordinary windows
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOZORDER = 0x0004;

// Places the window: makes it topmost or not (insertAfter HWND_TOPMOST or HWND_NOTOPMOST;
// any other value, or SWP_NOZORDER, keeps the stacking), moves it to (x, y) in screen
// pixels unless SWP_NOMOVE, and sizes it to width x height unless SWP_NOSIZE. A minimized
// window moves its icon and keeps the icon's size; the restored size is kept for later.
// Sends WM_MOVE and WM_SIZE for what changed. Returns false for a dead handle.
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height,
                  unsigned flags);

// The smallest client area (pixels) the desktop lets the user or the window manager give
// the restored window.
void SetMinimumRestoredSize(HWND window, int width, int height);

// Moves and sizes the window as SetWindowPos without a change of stacking, and repaints it
// at once when repaint is true.
bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);

// The window's rectangle in screen pixels: the icon's 36 x 36 square while minimized, the
// client area while restored (the desktop draws its frame around it, at its own size).
bool GetWindowRect(HWND window, RECT* rect);

// Where a window is in both of its states, whichever it is in now: the restored client area
// and the icon's top-left corner, in screen pixels.
struct WINDOWPLACEMENT {
    RECT rcNormalPosition;
    POINT ptMinPosition;
};
bool GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);

// The client area: (0, 0) to its width and height in pixels.
bool GetClientRect(HWND window, RECT* rect);

// Screen metrics for GetSystemMetrics.
inline constexpr int SM_CXSCREEN = 0; // width of the primary screen in pixels
inline constexpr int SM_CYSCREEN = 1; // height of the primary screen in pixels
inline constexpr int SM_CXICON = 11;  // width of a minimized window's picture (36)
inline constexpr int SM_CYICON = 12;  // height of a minimized window's picture (36)
int GetSystemMetrics(int index);

// Standard cursors for LoadCursor with a null instance.
inline constexpr unsigned IDC_ARROW = 32512;
inline constexpr unsigned IDC_UPARROW = 32516;

// One of the standard cursors, for WNDCLASS::hCursor; null for an unknown id.
HCURSOR LoadCursor(HINSTANCE instance, unsigned cursorId);
