#include "cli/csv_report.h"

#include <initializer_list>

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
// gives: the day's basics, the Sun's day and the Moon's events. The texts of the day, the
// phase list and the previous day's Sun are not needed.
void ComputeRow(SkySession& session) {
    ReadClock(session.Clock);
    ApplyZoneAndSummerTime(session.UserSettings, session.Clock);
    ComputeDayBasics(session.Clock, session.Location, session.Ephemeris);
    ComputeSunDay(session.UserSettings, session.Clock, session.Location, session.Ephemeris,
                  session.Texts);
    ComputeMoonEvents(session.UserSettings, session.Clock, session.Location, session.Ephemeris);
}

// An event time: the day fraction, the marker of a body below (-99) or above (99) the
// event altitude all day, or an empty cell for an event that falls on other days.
void WriteTime(double dayFraction, std::FILE* out) {
    if (dayFraction == NoEventTodayMarker) {
        std::fputc(',', out);
        return;
    }
    std::fprintf(out, ",%.6f", dayFraction);
}

void WriteRow(const ClockState& clock, const DailyEphemeris& e, std::FILE* out) {
    std::fprintf(out, "%04d-%02d-%02d", clock.Year, clock.Month, clock.Day);
    for (const double time : {e.TwilightStart, e.SunRise, e.SunTransit, e.SunSet, e.TwilightEnd}) {
        WriteTime(time, out);
    }
    std::fprintf(out, ",%.4f,%.4f,%.4f", e.SunRiseAzimuth, e.SunTransitAltitude, e.SunSetAzimuth);
    for (const double time : {e.MoonRise, e.MoonTransit, e.MoonSet}) {
        WriteTime(time, out);
    }
    std::fprintf(out, ",%d,%.4f,%.4f,%.4f,%.6f,%.4f,%.6f,%d\n", e.MoonEventOrder, e.MoonRiseAzimuth,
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
