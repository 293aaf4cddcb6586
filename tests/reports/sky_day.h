// The records of one local day at the default place (Ithaca, NY: 76° 29.4' W, 42° 26.4' N,
// 814 feet) with the default settings, and a reader of the clock times the reports show.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "timekeeping/clock_state.h"

struct SkyDay {
    Settings UserSettings{};
    ObserverLocation Location{};
    ClockState Clock{};
    DailyEphemeris Ephemeris{};
    SkyTexts Texts{};
};

// The default settings (no settings file), the local date, the hours to add to local time to
// get UT, and the local time of day in hours.
inline SkyDay DefaultPlaceOn(int16_t year, int16_t month, int16_t day, double utOffsetHours,
                             double localHours) {
    SkyDay sky;
    LoadSettings(sky.UserSettings, sky.Location, "/nonexistent-tidewell-dir/TIDEWELL.INI");
    sky.Clock.Year = year;
    sky.Clock.Month = month;
    sky.Clock.Day = day;
    sky.Clock.UtOffsetHours = utOffsetHours;
    sky.Clock.DayFraction = localHours / 24;
    return sky;
}

// Seconds after midnight of a 12-hour clock text as the reports show it (" 9:03:31pm" or
// " 9:03pm"), or -1 when the text is no such time.
inline int ShownSeconds(const std::string& text) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    char suffix[3] = {};
    const bool longForm =
        std::sscanf(text.c_str(), "%d:%d:%d%2[apm]", &hour, &minute, &second, suffix) == 4;
    if (!longForm) {
        second = 0;
        if (std::sscanf(text.c_str(), "%d:%d%2[apm]", &hour, &minute, suffix) != 3) {
            return -1;
        }
    }
    const int hourOfDay = hour % 12 + (std::string(suffix) == "pm" ? 12 : 0);
    return hourOfDay * 3600 + minute * 60 + second;
}
