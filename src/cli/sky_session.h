// The records of one run of the command-line report, and the start-up sequence of the
// program that fills them, so that the report shows what the program would show.
#pragma once

#include "astro/daily_ephemeris.h"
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

// As the program starts and shows its page, at the moment the clock source gives (the
// system clock, or the moment it is fixed at): ReadClock, LoadSettings from iniPath (which
// is only read), ScanIconTitle, ApplyZoneAndSummerTime, RecomputeDay, the current-state
// texts, FormatMoonAge and the icon title's expansion (no window exists to set it on); the
// desktop options (the Moon's view) are read from the same file.
void RunStartupSequence(const char* iniPath, SkySession& session);
