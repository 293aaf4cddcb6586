/*
 * Writes a plain-text almanac. WriteAlmanac walks the report days with ForEachReportDay and writes
 * the header from the first day's session, then one row per day. Each row turns the day's
 * ephemeris fractions into 7-wide clock columns and adds the Moon's lit percentage. It also adds
 * any principal phase that falls on that local date, and a note when the UT offset differs from
 * the row before. The callback captures the header flag and the previous offset, so the first day
 * sets both before its row is written.
 */
#include "cli/almanac_report.h"

#include <cmath>
#include <string>

#include "astro/moon_phase.h"
#include "cli/report_days.h"
#include "cli/windows1252_utf8.h"
#include "reports/moon_report.h"
#include "reports/sky_event_names.h"
#include "reports/time_format.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

// Indexed by tm_wday; WriteRow uses index 0 for any value outside 0..6, so the array is never read
// out of range.
constexpr const char* WeekdayAbbrevs[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr double HoursPerDay = 24;
constexpr double Percent = 100;
constexpr size_t TimeTextCapacity = 16;

// A clock time of the day (a day fraction) as the page shows it, 7 characters wide: " 6:15am"
// or "06:15  "; "--:--  " and "++:++  " for the no-event codes.
std::string ColumnTime(const Settings& settings, double dayFraction) {
    char text[TimeTextCapacity];
    FormatShortTime(settings, dayFraction * HoursPerDay, text, sizeof text);
    return text;
}

std::string MoonTime(const Settings& settings, double dayFraction) {
    // A Moon event that does not happen that day is not formatted; MoonEventHappens decides, and
    // the fixed no-event text is shown instead.
    return MoonEventHappens(dayFraction) ? ColumnTime(settings, dayFraction) : NeverShortTimeText;
}

// The principal phase of the row's local date with its clock time, or nothing.
std::string PhaseOfTheDate(const SkySession& day) {
    const DailyEphemeris& e = day.Ephemeris;
    const PhaseClockTime shown = PhaseClockTimeOf(day.UserSettings, e.NextPhaseJulianDay);
    const std::tm& date = day.Clock.LocalTime;
    // The phase is shown only when its local year, month (tm_mon counts from 0, hence the +1) and
    // day match the row's date. Its kind must also be 0..3, the range cast to PhaseKind below.
    if (shown.Year != CalendarYear(date) || shown.Month != date.tm_mon + 1 ||
        shown.Day != date.tm_mday || e.NextPhaseKind < 0 || e.NextPhaseKind > 3) {
        return "";
    }
    std::string time = ColumnTime(day.UserSettings, shown.Hours / HoursPerDay);
    // ColumnTime pads to 7 characters; both ends are trimmed so " 6:15am" follows the phase name
    // as "6:15am".
    time.erase(0, time.find_first_not_of(' '));
    time.erase(time.find_last_not_of(' ') + 1);
    return std::string(PrincipalPhaseName(static_cast<PhaseKind>(e.NextPhaseKind))) + " " + time;
}

// The place by name and position, or by position alone when that is its name.
void WriteHeader(const SkySession& session, std::FILE* out) {
    const Settings& s = session.UserSettings;
    const std::string position = PositionText(s);
    const std::string place =
        position == s.LLCity ? position : std::string(s.LLCity) + " (" + position + ")";
    std::fprintf(out, "Sun and Moon for %s\n", Windows1252ToUtf8(place).c_str());
    std::fprintf(out, "Time zone: %s; twilight: %s\n\n", session.Clock.ZoneText,
                 TwilightKindName(s));
    std::fprintf(out, "%-14s  %-7s  %-7s  %-7s  %-7s  %-8s  %-8s  %4s  %s\n", "Date", "Dawn",
                 "Sunrise", "Sunset", "Dusk", "Moonrise", "Moonset", "Lit", "Phase");
}

void WriteRow(const SkySession& day, bool clocksChanged, std::FILE* out) {
    const Settings& s = day.UserSettings;
    const DailyEphemeris& e = day.Ephemeris;
    const ClockState& c = day.Clock;
    const int weekday =
        c.LocalTime.tm_wday >= 0 && c.LocalTime.tm_wday < 7 ? c.LocalTime.tm_wday : 0;
    std::string line;
    char text[160];
    // The field widths match the header's column widths. snprintf truncates a row longer than the
    // buffer instead of overflowing it.
    std::snprintf(
        text, sizeof text, "%s %04d-%02d-%02d  %-7s  %-7s  %-7s  %-7s  %-8s  %-8s  %3.0f%%",
        WeekdayAbbrevs[weekday], c.Year, c.Month, c.Day, ColumnTime(s, e.TwilightStart).c_str(),
        ColumnTime(s, e.SunRise).c_str(), ColumnTime(s, e.SunSet).c_str(),
        ColumnTime(s, e.TwilightEnd).c_str(), MoonTime(s, e.MoonRise).c_str(),
        MoonTime(s, e.MoonSet).c_str(), e.MoonFraction * Percent);
    line = text;
    const std::string phase = PhaseOfTheDate(day);
    if (!phase.empty()) {
        line += "  " + phase;
    }
    if (clocksChanged) {
        line += std::string("  (clocks changed: ") + c.ZoneText + ")";
    }
    std::fprintf(out, "%s\n", line.c_str());
}

} // namespace

bool WriteAlmanac(std::time_t firstMoment, int days, SkySession& session, std::FILE* out) {
    bool headerWritten = false;
    double previousOffset = 0;
    const bool dated = ForEachReportDay(
        firstMoment, days, ZoneTextOfDays::Described, session, [&](const SkySession& day) {
            if (!headerWritten) {
                WriteHeader(day, out);
                headerWritten = true;
                // The first day takes its own offset as the previous one, so the first row never
                // reports a clock change.
                previousOffset = day.Clock.UtOffsetHours;
            }
            WriteRow(day, day.Clock.UtOffsetHours != previousOffset, out);
            previousOffset = day.Clock.UtOffsetHours;
        });
    // True only when every date could be represented and flushing leaves no error on the stream.
    return dated && std::fflush(out) == 0 && std::ferror(out) == 0;
}
