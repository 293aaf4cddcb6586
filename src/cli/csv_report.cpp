#include "cli/csv_report.h"

#include "astro/daily_ephemeris.h"
#include "cli/sky_session.h"
#include "platform/clock_source.h"
#include "reports/moon_report.h"
#include "reports/sun_report.h"
#include "settings/settings_file.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

// The part of the daily recomputation the columns need, for the date the clock source
// gives: the day's basics, the previous day's Moon (its transit and set stand in for the
// day's when they come before the rise), the Sun's day and the Moon's events. The texts of
// the day, the phase list and the previous day's Sun are not needed.
void ComputeRow(SkySession& session) {
    ReadClock(session.Clock);
    ApplyZoneAndSummerTime(session.UserSettings, session.Clock);
    ComputeDayBasics(session.Clock, session.Location, session.Ephemeris);
    ComputePreviousDayMoon(session.UserSettings, session.Clock, session.Location,
                           session.Ephemeris);
    ComputeSunDay(session.UserSettings, session.Clock, session.Location, session.Ephemeris,
                  session.Texts);
    ComputeMoonEvents(session.UserSettings, session.Clock, session.Location, session.Ephemeris);
}

void WriteRow(const ClockState& clock, const DailyEphemeris& e, std::FILE* out) {
    std::fprintf(out,
                 "%04d-%02d-%02d,%.6f,%.6f,%.6f,%.6f,%.6f,%.4f,%.4f,%.4f,%.6f,%.6f,%.6f,%d,%.4f,"
                 "%.4f,%.4f,%.6f,%.4f,%.6f,%d\n",
                 clock.Year, clock.Month, clock.Day, e.TwilightStart, e.SunRise, e.SunTransit,
                 e.SunSet, e.TwilightEnd, e.SunRiseAzimuth, e.SunTransitAltitude, e.SunSetAzimuth,
                 e.MoonRise, e.MoonTransit, e.MoonSet, e.MoonEventOrder, e.MoonRiseAzimuth,
                 e.MoonTransitAltitude, e.MoonSetAzimuth, e.MoonFraction, e.OrbitPosition,
                 e.NextPhaseJulianDay, e.NextPhaseKind);
}

} // namespace

bool WriteCsvReport(const char* iniPath, std::time_t firstMoment, int days, std::FILE* out) {
    SkySession session{};
    LoadSettings(session.UserSettings, session.Location, iniPath);
    const std::tm firstDay = LocalWallClock(firstMoment);
    std::fprintf(out, "%s\n", CsvHeader);
    for (int day = 0; day < days; ++day) {
        std::tm local = firstDay;
        local.tm_mday += day;
        std::time_t moment = 0;
        if (!CalendarTimeFromLocalWallClock(local, moment)) {
            return false;
        }
        FixClockAt(moment);
        ComputeRow(session);
        WriteRow(session.Clock, session.Ephemeris, out);
    }
    return std::fflush(out) == 0 && std::ferror(out) == 0;
}
