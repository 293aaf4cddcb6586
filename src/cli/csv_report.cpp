#include "cli/csv_report.h"

#include <initializer_list>

#include "astro/day_events.h"
#include "cli/report_days.h"

namespace {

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
    // Local minus UT; adding 0 turns the -0 of UT itself into 0.
    std::fprintf(out, ",%d,%.4f,%.4f,%.4f,%.6f,%.4f,%.6f,%d,%g\n", e.MoonEventOrder,
                 e.MoonRiseAzimuth, e.MoonTransitAltitude, e.MoonSetAzimuth, e.MoonFraction,
                 e.OrbitPosition, e.NextPhaseJulianDay, e.NextPhaseKind,
                 -clock.UtOffsetHours + 0.0);
}

} // namespace

bool WriteCsvReport(std::time_t firstMoment, int days, SkySession& session, std::FILE* out) {
    std::fprintf(out, "%s\n", CsvHeader);
    const bool dated = ForEachReportDay(firstMoment, days, session, [out](const SkySession& day) {
        WriteRow(day.Clock, day.Ephemeris, out);
    });
    return dated && std::fflush(out) == 0 && std::ferror(out) == 0;
}
