// Every record the applet keeps, one instance each for the whole run: the settings, the
// desktop options and the observer's place, the clock, the day's Sun and Moon figures and
// their texts, the pens and brushes, the main window's state, the icon title and the sky
// events last announced. The shell owns the one instance and hands each operation the
// records it reads and writes.
#pragma once

#include "astro/daily_ephemeris.h"
#include "reports/announcements.h"
#include "reports/sky_texts.h"
#include "settings/desktop_options.h"
#include "settings/icon_title.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"
#include "window/window_state.h"

struct Application {
    Settings UserSettings;
    DesktopOptions Desktop;
    ObserverLocation Location;
    ClockState Clock;
    DailyEphemeris Ephemeris;
    SkyTexts Texts;
    WindowState Window;
    IconTitleState Title;
    AnnouncedEvents Announced;
};
