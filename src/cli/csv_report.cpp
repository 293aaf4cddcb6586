#include "cli/csv_report.h"

#include <charconv>
#include <cmath>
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

// A CSV row being written: numbers are appended with std::to_chars.
struct RowText {
    char Text[512];
    char* End = Text;

    void Append(const char* text) {
        while (*text != '\0') {
            *End++ = *text++;
        }
    }
    void Append(double value, int decimals) {
        *End++ = ',';
        End = std::to_chars(End, Text + sizeof Text, value, std::chars_format::fixed, decimals).ptr;
    }
    void Append(long value, int width = 0) {
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        for (long pad = width - (end - digits); pad > 0; --pad) {
            *End++ = '0';
        }
        for (const char* d = digits; d != end; ++d) {
            *End++ = *d;
        }
    }
    // An event time: the day fraction, the marker of a body below (-99) or above (99) the
    // event altitude all day, or an empty cell for an event that falls on other days.
    void AppendTime(double dayFraction) {
        if (dayFraction == NoEventTodayMarker) {
            *End++ = ',';
            return;
        }
        Append(dayFraction, 6);
    }
};

void WriteRow(const ClockState& clock, const DailyEphemeris& e, std::FILE* out) {
    RowText row;
    row.Append(long{clock.Year}, 4);
    row.Append("-");
    row.Append(long{clock.Month}, 2);
    row.Append("-");
    row.Append(long{clock.Day}, 2);
    for (const double time : {e.TwilightStart, e.SunRise, e.SunTransit, e.SunSet, e.TwilightEnd}) {
        row.AppendTime(time);
    }
    for (const double angle : {e.SunRiseAzimuth, e.SunTransitAltitude, e.SunSetAzimuth}) {
        row.Append(angle, 4);
    }
    for (const double time : {e.MoonRise, e.MoonTransit, e.MoonSet}) {
        row.AppendTime(time);
    }
    row.Append(",");
    row.Append(long{e.MoonEventOrder});
    for (const double angle : {e.MoonRiseAzimuth, e.MoonTransitAltitude, e.MoonSetAzimuth}) {
        row.Append(angle, 4);
    }
    row.Append(e.MoonFraction, 6);
    row.Append(e.OrbitPosition, 4);
    row.Append(e.NextPhaseJulianDay, 6);
    row.Append(",");
    row.Append(long{e.NextPhaseKind});
    row.Append("\n");
    std::fwrite(row.Text, 1, static_cast<size_t>(row.End - row.Text), out);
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
