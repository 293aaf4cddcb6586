#include "cli/sky_session.h"

#include "reports/moon_age.h"
#include "reports/recompute.h"
#include "settings/desktop_options.h"
#include "settings/settings_file.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"

void RunStartupSequence(const char* iniPath, SkySession& session) {
    ReadClock(session.Clock);
    LoadSettings(session.UserSettings, session.Location, iniPath);
    LoadDesktopOptions(session.Desktop, iniPath);
    ScanIconTitle(session.UserSettings, session.Title);
    ApplyZoneAndSummerTime(session.UserSettings, session.Clock);
    RecomputeDay(session.UserSettings, session.Clock, session.Location, session.Ephemeris,
                 session.Texts);
    DescribeSkyNow(session.UserSettings, session.Clock, session.Location, session.Ephemeris,
                   session.Texts);
    FormatMoonAge(session.Ephemeris, session.Texts);
    UpdateIconTitle(session.UserSettings, session.Clock, session.Texts, nullptr, session.Title);
}
