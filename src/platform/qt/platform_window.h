// The record behind a window handle, and the operations the desktop side of the layer (the
// widgets, the tray icon, the session and clock watches) uses to tell the window layer what
// the user did. Qt-side only.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "platform/system_menu.h"
#include "platform/window.h"

class WindowSurfaces;

// The size of a minimized window's picture (and so of its client area), in pixels.
inline constexpr int kIconPictureSize = 36;

// Room kept between the screen area's top and a framed window's client area (the restored
// window, a dialog) for the title bar the desktop puts on it, pixels.
inline constexpr int kTitleBarRoom = 32;

struct PlatformMenu {
    std::vector<SystemMenuItem> Items;
};

struct PlatformWindow {
    std::string ClassName;
    WNDPROC Procedure = nullptr;
    unsigned long Style = 0;
    Qt::CursorShape Cursor = Qt::ArrowCursor; // the class cursor over the window
    std::string Title;                        // Windows-1252
    bool Iconic = false;
    bool Visible = false;
    bool ShownBefore = false; // the first showing sends WM_SIZE and WM_MOVE
    bool Topmost = false;
    bool Active = false;
    bool BeingDestroyed = false; // DestroyWindow has begun (WM_DESTROY is being handled)
    QRect RestoredClient;        // the restored client area in screen pixels
    QPoint IconPosition;         // top-left corner of the minimized picture, screen pixels
    QImage RestoredPicture;      // the restored client area's persistent picture
    QImage IconPicture;          // the minimized picture, 36 x 36, transparent at first
    QRect InvalidPart;           // client pixels still to be painted; empty when valid
    bool EraseRequested = false; // an invalidation asked the painter to erase
    std::unique_ptr<PlatformMenu> SystemMenu;
    std::unique_ptr<WindowSurfaces> Surfaces;
};

// A Windows rectangle (right and bottom just outside) and Qt's for the same pixels.
inline RECT ToWindowsRect(const QRect& rect) {
    return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}
inline QRect FromWindowsRect(const RECT& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// The record of a live window, or null for a handle that is not (or no longer) one.
PlatformWindow* LiveWindow(HWND window);

// The part of the primary screen windows are kept in (without the desktop's panels), in
// screen pixels.
QRect AvailableScreenArea();
void SetAvailableScreenArea(const QRect& area); // a null rectangle: the screen's own again

// Every live window, oldest first.
std::vector<HWND> LiveWindows();

// The picture of the window's current client area (minimized or restored). Its size in
// device pixels is the client size times the picture scale.
QImage& ClientPicture(PlatformWindow& window);

// Device pixels per logical pixel of new window pictures: the primary screen's device
// pixel ratio (2 on a screen scaled to 200 %), unless a test chose one.
double PictureScale();
void SetPictureScale(double scale); // 0: follow the screen again

// A picture's size in logical pixels.
inline QSize LogicalSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}

// A transparent picture of size logical pixels at the current picture scale.
QImage MakeWindowPicture(QSize size);

// Shows the window's client picture on the desktop again and refreshes its icons.
void PresentWindow(PlatformWindow& window);

// The system menu a window starts with.
std::vector<SystemMenuItem> StandardSystemMenu();

// What the user did on the desktop; each posts the messages Windows would send.
void DesktopMovedRestoredWindow(HWND window, const QRect& client);
void DesktopResizedRestoredWindow(HWND window, const QRect& client);
void DesktopMinimizedWindow(HWND window);
void DesktopMovedIcon(HWND window, const QPoint& iconPosition, bool moveFinished);
void DesktopActivationChanged(HWND window, bool active);

// Destroys every window without sending it messages, and forgets the registered classes
// (the end of the program or of a test).
void DestroyAllWindowsSilently();
void ForgetWindowClasses();
