// Every record the applet keeps for the whole run, and the one place that runs the logic
// over them: reading the settings, the daily work, the texts of the present moment and the
// clock's tick. The windows only read these records; what a tick changed comes back as a
// TickOutcome for the application object to act on.
#pragma once

#include <string>
#include <vector>

#include "astro/daily_ephemeris.h"
#include "reports/announcements.h"
#include "reports/sky_texts.h"
#include "settings/desktop_options.h"
#include "settings/icon_title.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// Every field starts zeroed (the day's cache of solver runs among them).
struct AppletRecords {
    std::string IniPath; // the settings file
    Settings UserSettings{};
    DesktopOptions Desktop{};
    ObserverLocation Location{};
    ClockState Clock{};
    DailyEphemeris Ephemeris{};
    SkyTexts Texts{};
    IconTitleState Title{};
    AnnouncedEvents Announced{};
};

// What one tick changed.
struct TickOutcome {
    bool TitleChanged = false;     // the icon title's expansion is new
    bool PictureChanged = false;   // the icon's picture (clock hands, sky, day segment)
    bool PageTextsChanged = false; // the "now" texts of the page were written again
};

// Reads the clock and the settings file (defaults where it has none; on a first run the
// computer's own zone and city), the desktop options and what was announced, and applies
// the zone and summer time. Returns 0, or why a file that exists cannot be read.
int LoadRecords(AppletRecords& records);

// After the settings changed or at start: the observer's place from the settings, the clock
// read again, the zone and summer time, the whole day, the texts of the moment and the icon
// title.
void RefreshRecords(AppletRecords& records);

// One tick of the clock: the Moon now; the clock read again with its zone, summer time and
// date names; within the first five minutes after local midnight the whole day again; the
// icon title; the clock hands and the day segment; with the page shown, at second 59 of
// each minute, the Sun now and the Moon's age.
TickOutcome TickRecords(AppletRecords& records, bool pageShown);

// The texts of the moment again (the page was just opened).
void DescribeNow(AppletRecords& records);

// Whether the Moon is drawn as seen from the southern hemisphere.
bool SeesSouthernMoon(const AppletRecords& records);

// The sky events due to be announced now; each is noted as announced and what was announced
// is saved into the settings file.
std::vector<Announcement> TakeDueAnnouncements(AppletRecords& records);
