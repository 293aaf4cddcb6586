// The records of one run of the command-line report, and the start-up sequence of the
// program that fills them, so that the report shows what the program would show.
#pragma once

#include <string>

#include "astro/daily_ephemeris.h"
#include "cli/cli_options.h"
#include "reports/sky_texts.h"
#include "settings/desktop_options.h"
#include "settings/icon_title.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

struct SkySession {
    Settings UserSettings;
    DesktopOptions Desktop;
    ObserverLocation Location;
    ClockState Clock;
    DailyEphemeris Ephemeris;
    SkyTexts Texts;
    IconTitleState Title;
};

// The observer's position in whole minutes of arc, "27°42'N 85°18'E" (Windows-1252 degree
// signs).
std::string PositionText(const Settings& settings);

// The twilight kind the settings select: "civil", "nautical" or "astronomical".
const char* TwilightKindName(const Settings& settings);

// Reads the settings and the desktop options from iniPath (which is only read) as the
// program's start-up would: a missing file gives the defaults of a first run, at the
// computer's zone and its city where the tz database names one. Then the command line's
// changes apply for this run: with --tz the summer-time mode "System" (the zone itself is the
// computer's, set by the caller), with --lat or --lon that position at sea level, named by
// PositionText. Ends by deriving the observer's location.
void LoadSessionSettings(const char* iniPath, const ReportOptions& options, SkySession& session);

// As the program starts and shows its page, at the moment the clock source gives (the
// system clock, or the moment it is fixed at): ReadClock, LoadSessionSettings, ScanIconTitle,
// ApplyZoneAndSummerTime, RecomputeDay, the current-state texts, FormatMoonAge and the icon
// title's expansion (no window exists to set it on).
void RunStartupSequence(const char* iniPath, const ReportOptions& options, SkySession& session);
