// A fixture for the main window's painting: the records the painter reads, starting from the
// default settings, and a real main-window stand-in on the offscreen desktop whose WM_PAINT
// runs PaintWindow with them. Pictures are read back from the window's client-area image.
#pragma once

#include "drawing/drawing_fixture.h"
#include "drawing/icon_records.h"
#include "platform/painting.h"
#include "qt_support/platform_test.h"
#include "window/paint_window.h"
#include "window/window_state.h"

class PaintingTest : public PlatformTest, public IconRecords {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Respond = [this](HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_PAINT) {
                PaintWindow(window, UserSettings, Location, SouthernView, Clock, Ephemeris, Texts,
                            State);
                return LRESULT{0};
            }
            return DefWindowProc(window, message, wParam, lParam);
        };
    }

    // The main window shown minimized (its client area is the 36 x 36 icon) or restored
    // with a client area of the size given.
    HWND OpenWindow(bool minimized, int width = 800, int height = 600) {
        HWND window = CreateTestWindow(WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, width, height);
        State.MainWindow = window;
        ShowWindow(window, minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
        RunMessagesFor(0);
        return window;
    }

    // Invalidates the whole client area, paints it at once and reads it back.
    WindowPicture Repaint(HWND window) {
        InvalidateRect(window, nullptr, true);
        UpdateWindow(window);
        return ReadWindowPicture(window);
    }

    WindowState State{};
};
