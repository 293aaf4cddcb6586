#include "cli/csv_report.h"

#include <initializer_list>

#include "astro/day_events.h"
#include "cli/report_days.h"
#include "reports/text_builder.h"

namespace {

// A CSV row has room for its cells.
constexpr size_t RowCapacity = 512;

// A cell with a number of the given decimals.
void AppendCell(TextBuilder& row, double value, int decimals) {
    AppendText(row, ",");
    AppendFixed(row, value, decimals);
}

// An event time: the day fraction, the marker of a body below (-99) or above (99) the event
// altitude all day, or an empty cell for an event that falls on other days.
void AppendTimeCell(TextBuilder& row, double dayFraction) {
    if (dayFraction == NoEventTodayMarker) {
        AppendText(row, ",");
        return;
    }
    AppendCell(row, dayFraction, 6);
}

void WriteRow(const ClockState& clock, const DailyEphemeris& e, std::FILE* out) {
    char text[RowCapacity];
    TextBuilder row = StartText(text, sizeof text);
    AppendWhole(row, clock.Year, 4, '0');
    AppendText(row, "-");
    AppendWhole(row, clock.Month, 2, '0');
    AppendText(row, "-");
    AppendWhole(row, clock.Day, 2, '0');
    for (const double time : {e.TwilightStart, e.SunRise, e.SunTransit, e.SunSet, e.TwilightEnd}) {
        AppendTimeCell(row, time);
    }
    for (const double angle : {e.SunRiseAzimuth, e.SunTransitAltitude, e.SunSetAzimuth}) {
        AppendCell(row, angle, 4);
    }
    for (const double time : {e.MoonRise, e.MoonTransit, e.MoonSet}) {
        AppendTimeCell(row, time);
    }
    AppendText(row, ",");
    AppendWhole(row, e.MoonEventOrder);
    for (const double angle : {e.MoonRiseAzimuth, e.MoonTransitAltitude, e.MoonSetAzimuth}) {
        AppendCell(row, angle, 4);
    }
    AppendCell(row, e.MoonFraction, 6);
    AppendCell(row, e.OrbitPosition, 4);
    AppendCell(row, e.NextPhaseJulianDay, 6);
    AppendText(row, ",");
    AppendWhole(row, e.NextPhaseKind);
    // Local minus UT in its shortest form (2, -5, 5.75); adding 0 turns the -0 of UT into 0.
    AppendText(row, ",");
    AppendShortest(row, -clock.UtOffsetHours + 0.0);
    AppendText(row, "\n");
    std::fwrite(row.Text, 1, row.Length, out);
}

} // namespace

bool WriteCsvReport(std::time_t firstMoment, int days, SkySession& session, std::FILE* out) {
    std::fprintf(out, "%s\n", CsvHeader);
    const bool dated =
        ForEachReportDay(firstMoment, days, ZoneTextOfDays::Omitted, session,
                         [out](const SkySession& day) { WriteRow(day.Clock, day.Ephemeris, out); });
    return dated && std::fflush(out) == 0 && std::ferror(out) == 0;
}
