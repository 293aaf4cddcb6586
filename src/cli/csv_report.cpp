#include "cli/csv_report.h"

#include <cmath>
#include <initializer_list>

#include "astro/daily_ephemeris.h"
#include "cli/sky_session.h"
#include "platform/clock_source.h"
#include "reports/moon_report.h"
#include "reports/sun_report.h"
#include "reports/text_builder.h"
#include "settings/settings_file.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

constexpr int LastYear = 9999;
constexpr int DaysPerWeek = 7;
constexpr int FirstYearOfTm = 1900;

// The local date of a moment as a Julian day at 0 h (proleptic Gregorian, as the clock
// counts).
JulianDay LocalDateJulianDay(std::time_t moment) {
    const std::tm local = LocalWallClock(moment);
    return JulianDayFromCivilDate(static_cast<int>(CalendarYear(local)), local.tm_mon + 1,
                                  local.tm_mday);
}

// Moves the clock's date to the local date at 0 h `date`, keeping its time of day, as the
// clock would read on that date.
void MoveClockToDate(JulianDay date, ClockState& clock) {
    int year = 0;
    int month = 0;
    int day = 0;
    double hours = 0;
    CivilDateFromJulianDay(date, year, month, day, hours);
    std::tm& local = clock.LocalTime;
    local.tm_year = year - FirstYearOfTm;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_yday = static_cast<int>(date - JulianDayFromCivilDate(year, 1, 1));
    // Julian day 0 at 0 h fell on a Monday.
    const long weekday = static_cast<long>(std::floor(date + 1.5)) % DaysPerWeek;
    local.tm_wday = static_cast<int>(weekday < 0 ? weekday + DaysPerWeek : weekday);
    clock.Year = static_cast<int16_t>(year);
    clock.Month = static_cast<int16_t>(month);
    clock.Day = static_cast<int16_t>(day);
}

// The numbers the columns need, for the clock's date: the day's basics, the Sun's events
// and the Moon's events. No text of the day is built.
void ComputeRow(SkySession& session) {
    ApplyZoneAndSummerTime(session.UserSettings, session.Clock);
    ComputeDayBasics(session.Clock, session.Location, session.Ephemeris);
    ComputeSunEvents(session.UserSettings, session.Clock, session.Location, session.Ephemeris);
    ComputeMoonEvents(session.UserSettings, session.Clock, session.Location, session.Ephemeris);
}

// A CSV row has room for its twenty cells.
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
    AppendText(row, "\n");
    std::fwrite(row.Text, 1, row.Length, out);
}

} // namespace

bool CsvDaysFit(std::time_t firstMoment, int days) {
    return LocalDateJulianDay(firstMoment) + (days - 1) <= JulianDayFromCivilDate(LastYear, 12, 31);
}

bool WriteCsvReport(const char* iniPath, std::time_t firstMoment, int days, std::FILE* out) {
    if (!CsvDaysFit(firstMoment, days)) {
        return false;
    }
    SkySession session{};
    LoadSettings(session.UserSettings, session.Location, iniPath);
    FixClockAt(firstMoment);
    ReadClock(session.Clock);
    const JulianDay firstDate = LocalDateJulianDay(firstMoment);
    std::fprintf(out, "%s\n", CsvHeader);
    for (int day = 0; day < days; ++day) {
        MoveClockToDate(firstDate + day, session.Clock);
        ComputeRow(session);
        WriteRow(session.Clock, session.Ephemeris, out);
    }
    return std::fflush(out) == 0 && std::ferror(out) == 0;
}
