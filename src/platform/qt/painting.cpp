// Implements painting.h: the invalid part of each window, WM_PAINT at once or from the
// message loop, and the window's persistent picture to paint on.
#include "platform/painting.h"

#include "platform/message_loop.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/platform_window.h"

bool InvalidateRect(HWND window, const RECT* rect, bool erase) {
    if (LiveWindow(window) == nullptr) {
        return false;
    }
    // A hidden window has nothing on the screen to repaint; showing it invalidates it whole.
    if (!window->Visible) {
        return true;
    }
    const QRect client(QPoint(0, 0), LogicalSize(ClientPicture(*window)));
    const QRect part = rect == nullptr ? client : FromWindowsRect(*rect).intersected(client);
    if (part.isEmpty()) {
        return true;
    }
    window->InvalidPart = window->InvalidPart.united(part);
    window->EraseRequested = window->EraseRequested || erase;
    WakeMessageLoop();
    return true;
}

bool UpdateWindow(HWND window) {
    if (LiveWindow(window) == nullptr) {
        return false;
    }
    if (!window->InvalidPart.isEmpty()) {
        SendMessage(window, WM_PAINT, 0, 0);
    }
    return true;
}

QImage* BeginPaint(HWND window, PAINTSTRUCT* paint) {
    if (LiveWindow(window) == nullptr) {
        return nullptr;
    }
    const QRect part = window->InvalidPart;
    paint->picture = &ClientPicture(*window);
    paint->fErase = window->EraseRequested;
    paint->rcPaint = ToWindowsRect(part);
    window->InvalidPart = QRect();
    window->EraseRequested = false;
    return paint->picture;
}

void EndPaint(HWND window, const PAINTSTRUCT* /*paint*/) {
    if (LiveWindow(window) != nullptr) {
        PresentWindow(*window);
    }
}
