/*
 * Fills one run's SkySession by replaying the program's start-up. The clock is read first. Then
 * the settings file and the command-line changes fill UserSettings and Location. The zone, the
 * day's values, the current-sky texts, the moon age and the icon title are then derived from
 * these, in that order. PositionText names a place given only by coordinates, and TwilightKindName
 * reads the twilight flags.
 */
#include "cli/sky_session.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "platform/clock_source.h"
#include "reports/degree_sign.h"
#include "reports/moon_age.h"
#include "reports/recompute.h"
#include "settings/desktop_options.h"
#include "settings/first_run_defaults.h"
#include "settings/options.h"
#include "settings/option_lists.h"
#include "settings/position_settings.h"
#include "settings/settings_file.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"

std::string PositionText(const Settings& settings) {
    // snprintf truncates rather than overflows this buffer. The caller's copy into LLCity
    // truncates again to that field's size.
    char text[CityCapacity];
    // The minutes' sign is dropped because the hemisphere letter carries it. %02.0f rounds to
    // whole minutes, so 18.4 prints as "18".
    std::snprintf(text, sizeof text, "%d%c%02.0f'%s %d%c%02.0f'%s", settings.LLLatDeg, DegreeSign,
                  std::fabs(settings.LLLatMin), settings.LatHemiLetter, settings.LLLongDeg,
                  DegreeSign, std::fabs(settings.LLLongMin), settings.LongHemiLetter);
    return text;
}

const char* TwilightKindName(const Settings& settings) {
    // The civil flag wins over the nautical one, and with neither set the kind is astronomical.
    if (settings.LLTwiCiv != 0) {
        return "civil";
    }
    return settings.LLTwiNau != 0 ? "nautical" : "astronomical";
}

void LoadSessionSettings(const char* iniPath, const ReportOptions& options, SkySession& session) {
    Settings& settings = session.UserSettings;
    LoadSettings(settings, session.Location, iniPath);
    LoadDesktopOptions(session.Desktop, iniPath);
    // The test comes after loading, so a missing file first gets the loaded defaults and then the
    // computer's zone on top.
    if (access(iniPath, F_OK) != 0) {
        ApplyComputerZoneDefaults(settings, CurrentCalendarTime());
    }
    if (!options.Zone.empty()) {
        settings.YourDST = DstSystem;
        std::snprintf(settings.DstRuleName, sizeof settings.DstRuleName, "%s",
                      DstModeNames[DstSystem]);
    }
    if (options.LatitudeGiven) {
        SetLatitude(settings, options.Latitude);
    }
    if (options.LongitudeGiven) {
        SetLongitude(settings, options.Longitude);
    }
    // The position text is built only after both setters have run, so it shows the combined
    // latitude and longitude.
    if (options.LatitudeGiven || options.LongitudeGiven) {
        std::snprintf(settings.LLCity, sizeof settings.LLCity, "%s",
                      PositionText(settings).c_str());
        settings.LLAltitudeNum = 0; // a place given by its position alone is taken at sea level
    }
    // The location is derived last so that it reflects the command-line position.
    session.Location = ObserverLocationOf(DecodeOptions(settings).Place);
}

void RunStartupSequence(const char* iniPath, const ReportOptions& options, SkySession& session) {
    // Each later step reads what the earlier ones wrote into session, so the order of these calls
    // matters.
    ReadClock(session.Clock);
    LoadSessionSettings(iniPath, options, session);
    ScanIconTitle(session.UserSettings, session.Title);
    ApplyZoneAndSummerTime(session.UserSettings, session.Clock);
    RecomputeDay(session.UserSettings, session.Clock, session.Location, session.Ephemeris,
                 session.Texts);
    DescribeSkyNow(session.UserSettings, session.Clock, session.Location, session.Ephemeris,
                   session.Texts);
    FormatMoonAge(session.Ephemeris, session.Texts);
    UpdateIconTitle(session.UserSettings, session.Clock, session.Texts, nullptr, session.Title);
}
