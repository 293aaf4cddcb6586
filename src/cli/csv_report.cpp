#include "cli/csv_report.h"

#include "cli/report_days.h"

namespace {

void WriteRow(const ClockState& clock, const DailyEphemeris& e, std::FILE* out) {
    std::fprintf(out,
                 "%04d-%02d-%02d,%.6f,%.6f,%.6f,%.6f,%.6f,%.4f,%.4f,%.4f,%.6f,%.6f,%.6f,%d,%.4f,"
                 "%.4f,%.4f,%.6f,%.4f,%.6f,%d,%g\n",
                 clock.Year, clock.Month, clock.Day, e.TwilightStart, e.SunRise, e.SunTransit,
                 e.SunSet, e.TwilightEnd, e.SunRiseAzimuth, e.SunTransitAltitude, e.SunSetAzimuth,
                 e.MoonRise, e.MoonTransit, e.MoonSet, e.MoonEventOrder, e.MoonRiseAzimuth,
                 e.MoonTransitAltitude, e.MoonSetAzimuth, e.MoonFraction, e.OrbitPosition,
                 e.NextPhaseJulianDay, e.NextPhaseKind, -clock.UtOffsetHours + 0.0);
}

} // namespace

bool WriteCsvReport(std::time_t firstMoment, int days, SkySession& session, std::FILE* out) {
    std::fprintf(out, "%s\n", CsvHeader);
    const bool dated = ForEachReportDay(firstMoment, days, session, [out](const SkySession& day) {
        WriteRow(day.Clock, day.Ephemeris, out);
    });
    return dated && std::fflush(out) == 0 && std::ferror(out) == 0;
}
