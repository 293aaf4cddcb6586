#include "cli/report_days.h"

#include "astro/daily_ephemeris.h"
#include "platform/clock_source.h"
#include "reports/moon_report.h"
#include "reports/sun_report.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

// The part of the daily recomputation the reports need, for the date the clock source
// gives: the day's basics, the Sun's day and the Moon's events.
void ComputeReportDay(SkySession& session) {
    ReadClock(session.Clock);
    ApplyZoneAndSummerTime(session.UserSettings, session.Clock);
    ComputeDayBasics(session.Clock, session.Location, session.Ephemeris);
    ComputeSunDay(session.UserSettings, session.Clock, session.Location, session.Ephemeris,
                  session.Texts);
    ComputeMoonEvents(session.UserSettings, session.Clock, session.Location, session.Ephemeris);
}

} // namespace

bool ForEachReportDay(std::time_t firstMoment, int days, SkySession& session,
                      const std::function<void(const SkySession&)>& day) {
    const std::tm firstDay = LocalWallClock(firstMoment);
    for (int offset = 0; offset < days; ++offset) {
        std::tm local = firstDay;
        local.tm_mday += offset;
        std::time_t moment = 0;
        if (!CalendarTimeFromLocalWallClock(local, moment)) {
            return false;
        }
        FixClockAt(moment);
        ComputeReportDay(session);
        day(session);
    }
    return true;
}
