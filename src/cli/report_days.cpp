#include "cli/report_days.h"

#include "astro/daily_ephemeris.h"
#include "platform/clock_source.h"
#include "reports/moon_report.h"
#include "reports/sun_report.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/time_units.h"
#include "timekeeping/zone_and_summer_time.h"
#include "timekeeping/zone_names.h"

namespace {

constexpr int LastYear = 9999;

// The part of the daily recomputation the reports need, for the date the clock source
// gives: the zone's offsets, the day's basics, the Sun's events and the Moon's events. Of
// the day's texts only the zone's, and only when asked for.
void ComputeReportDay(ZoneTextOfDays zoneText, SkySession& session) {
    ReadClock(session.Clock);
    const std::time_t now = ApplyZoneOffsets(session.UserSettings, session.Clock);
    if (zoneText == ZoneTextOfDays::Described) {
        DescribeZoneInForce(session.UserSettings, now, session.Clock.ZoneText);
    }
    ComputeDayBasics(session.Clock, session.Location, session.Ephemeris);
    ComputeSunEvents(session.UserSettings, session.Clock, session.Location, session.Ephemeris);
    ComputeMoonEvents(session.UserSettings, session.Clock, session.Location, session.Ephemeris);
}

int SecondsOfDay(const std::tm& local) {
    return local.tm_hour * SecondsPerHour + local.tm_min * SecondsPerMinute + local.tm_sec;
}

// The local date of a moment as a Julian day at 0 h (proleptic Gregorian, as the clock
// counts).
JulianDay LocalDateJulianDay(const std::tm& local) {
    return JulianDayFromCivilDate(static_cast<int>(CalendarYear(local)), local.tm_mon + 1,
                                  local.tm_mday);
}

} // namespace

bool ReportDaysFit(const Settings& settings, std::time_t firstMoment, int days) {
    return LocalDateJulianDay(LocalClockAt(settings, firstMoment)) + (days - 1) <=
           JulianDayFromCivilDate(LastYear, 12, 31);
}

bool ForEachReportDay(std::time_t firstMoment, int days, ZoneTextOfDays zoneText,
                      SkySession& session, const std::function<void(const SkySession&)>& day) {
    const Settings& settings = session.UserSettings;
    if (!ReportDaysFit(settings, firstMoment, days)) {
        return false;
    }
    // Each date's moment is the first one a whole number of days of 86400 seconds later,
    // moved back to the first moment's time of day where the clocks have changed since:
    // calendar arithmetic on the local clock of the zone in use, without mktime, which reads
    // the zone files again on every call.
    const std::tm first = LocalClockAt(settings, firstMoment);
    const JulianDay firstDate = LocalDateJulianDay(first);
    for (int offset = 0; offset < days; ++offset) {
        std::time_t moment = firstMoment + static_cast<std::time_t>(offset) * SecondsPerDay;
        const std::tm local = LocalClockAt(settings, moment);
        int shift = SecondsOfDay(first) - SecondsOfDay(local);
        const double dateShift = LocalDateJulianDay(local) - (firstDate + offset);
        shift -= static_cast<int>(dateShift) * SecondsPerDay;
        moment += shift;
        FixClockAt(moment);
        ComputeReportDay(zoneText, session);
        day(session);
    }
    return true;
}
