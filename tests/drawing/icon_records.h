// The records the icon's and the page's pictures are made from, starting from the default
// settings, with the choices the painting tests make often.
#pragma once

#include <cstdint>

#include "astro/daily_ephemeris.h"
#include "reports/moon_status.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "timekeeping/clock_state.h"

// Colour-table indexes used by the tests.
namespace ColorIndex {
inline constexpr int16_t Transparent = 0;
inline constexpr int16_t Black = 1;
inline constexpr int16_t White = 2;
inline constexpr int16_t Red = 6;
inline constexpr int16_t Yellow = 8;
inline constexpr int16_t LimeGreen = 9;
inline constexpr int16_t Blue = 11;
inline constexpr int16_t Navy = 12;
inline constexpr int16_t Cyan = 13;
inline constexpr int16_t Brown = 16;
} // namespace ColorIndex

struct IconRecords {
    IconRecords() {
        // No such file: every setting takes its default.
        LoadSettings(UserSettings, Location, "/nonexistent-tidewell-folder/TIDEWELL.INI");
        ChooseBackgroundEffect(1, 0, 0); // tests of the sky effects choose one
        Texts.MoonState = MoonHasSet;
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
};
