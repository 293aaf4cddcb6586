// A fixture for the main window's painting: the records the painter reads, starting from the
// default settings, and a real main-window stand-in on the offscreen desktop whose WM_PAINT
// runs PaintWindow with them. Pictures are read back from the window's client-area image.
#pragma once

#include <cstdint>
#include <cstdio>

#include "astro/daily_ephemeris.h"
#include "platform/painting.h"
#include "qt_support/platform_test.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "timekeeping/clock_state.h"
#include "window/paint_window.h"
#include "window/window_state.h"

// A picture pixel as the test hook gives it: 0xAARRGGBB.
constexpr uint32_t Pixel(uint8_t red, uint8_t green, uint8_t blue) {
    return 0xFF000000u | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}
inline constexpr uint32_t WhitePixel = Pixel(255, 255, 255);
inline constexpr uint32_t BlackPixel = Pixel(0, 0, 0);

inline bool IsTransparent(uint32_t pixel) {
    return pixel >> 24 == 0;
}

// Colour-table indexes used by the tests.
namespace ColorIndex {
inline constexpr int16_t Transparent = 0;
inline constexpr int16_t Black = 1;
inline constexpr int16_t White = 2;
inline constexpr int16_t Red = 6;
inline constexpr int16_t Yellow = 8;
inline constexpr int16_t LimeGreen = 9;
inline constexpr int16_t Blue = 11;
inline constexpr int16_t Brown = 16;
} // namespace ColorIndex

class PaintingTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // No such file: every setting takes its default.
        LoadSettings(UserSettings, Location, "/nonexistent-tidewell-folder/TIDEWELL.INI");
        ChooseBackgroundEffect(1, 0, 0); // tests of the sky effects choose one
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

    void ChooseBackgroundEffect(int16_t none, int16_t twilight, int16_t moonInSky) {
        UserSettings.LLBENone = none;
        UserSettings.LLBETwi = twilight;
        UserSettings.LLBEInSky = moonInSky;
    }

    // An icon with no background, no clock and the Moon at the orbit position (degrees).
    void ShowBareMoon(double orbitPosition) {
        UserSettings.BackgroundSelection = ColorIndex::Transparent;
        UserSettings.ClkNoClock = 1;
        UserSettings.ClkTopClock = 0;
        Ephemeris.OrbitPosition = orbitPosition;
    }

    Settings UserSettings{};
    ObserverLocation Location{};
    bool SouthernView = false;
    ClockState Clock{};
    DailyEphemeris Ephemeris{};
    SkyTexts Texts{};
    WindowState State{};
};

// Copies text into a fixed text field.
template <std::size_t Capacity> void SetText(char (&field)[Capacity], const char* text) {
    std::snprintf(field, Capacity, "%s", text);
}
