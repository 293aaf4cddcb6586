/*
 * Reads, writes and adjusts the restored page rectangle kept in PageSection of the settings file.
 * InitialPageRect takes all four keys or none: one missing key, or an empty or inverted rectangle,
 * gives the default size centred on the screen. SavePageRect writes the placement's normal
 * position, which holds the restored rectangle even while the window is minimized. FitPageToLines
 * measures the page's current lines, grows the window to fit them and sets that size as its
 * minimum.
 */
#include "window/page_window.h"

#include <algorithm>
#include <string>

#include "drawing/page_picture.h"
#include "platform/painting.h"
#include "platform/private_profile.h"
#include "platform/window.h"

namespace {

struct PageKey {
    const char* Name;
    // The RECT member a key fills, so that one loop both reads and writes all four edges.
    int RECT::*Edge;
};

// The four keys of the section, in their order in the file.
constexpr PageKey PageKeys[] = {
    {"Left", &RECT::left}, {"Top", &RECT::top}, {"Right", &RECT::right}, {"Bottom", &RECT::bottom}};

// Marks a key that is not in the file.
constexpr int Missing = -32768;

RECT CentredDefaultRect() {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Clamped to the screen and kept at least 1 pixel; on an 800 x 600 screen the default 640 x
    // 440 lands at (80, 80).
    const int width = std::min(DefaultPageWidth, std::max(screenWidth, 1));
    const int height = std::min(DefaultPageHeight, std::max(screenHeight, 1));
    const int left = std::max(0, (screenWidth - width) / 2);
    const int top = std::max(0, (screenHeight - height) / 2);
    return RECT{left, top, left + width, top + height};
}

} // namespace

RECT InitialPageRect(const char* iniPath) {
    RECT kept{};
    for (const PageKey& key : PageKeys) {
        const int value = GetPrivateProfileInt(PageSection, key.Name, Missing, iniPath);
        if (value == Missing) {
            return CentredDefaultRect();
        }
        kept.*key.Edge = value;
    }
    // Left=100 with Right=100 has zero width and counts as no kept rectangle.
    if (kept.right <= kept.left || kept.bottom <= kept.top) {
        return CentredDefaultRect();
    }
    return kept;
}

bool SavePageRect(HWND window, const char* iniPath) {
    WINDOWPLACEMENT placement{};
    if (!GetWindowPlacement(window, &placement)) {
        return false;
    }
    bool written = true;
    for (const PageKey& key : PageKeys) {
        const std::string value = std::to_string(placement.rcNormalPosition.*key.Edge);
        // The write comes before && so every key is still tried after one fails, while written
        // remembers any failure.
        written = WritePrivateProfileString(PageSection, key.Name, value.c_str(), iniPath) != 0 &&
                  written;
    }
    return written;
}

void FitPageToLines(Application& app) {
    const HWND window = app.Window.MainWindow;
    // Only the restored page is fitted.
    if (IsIconic(window)) {
        return;
    }
    InfoPageLines lines;
    BuildInfoPageLines(app.UserSettings, app.Location, app.Clock, app.Ephemeris, app.Texts, lines);
    const QSize measured = MeasurePage(lines);
    const SIZE needed{measured.width(), measured.height()};
    RECT place{};
    GetWindowRect(window, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    if (width < needed.cx || height < needed.cy) {
        // Grown about its centre, so that a page opened in the middle of the screen stays.
        const int grownWidth = std::max(width, needed.cx);
        const int grownHeight = std::max(height, needed.cy);
        // A 600 x 400 window that needs 640 x 440 moves 20 pixels left and 20 up.
        SetWindowPos(window, nullptr, place.left - (grownWidth - width) / 2,
                     place.top - (grownHeight - height) / 2, grownWidth, grownHeight, SWP_NOZORDER);
    }
    SetMinimumRestoredSize(window, needed.cx, needed.cy);
}
