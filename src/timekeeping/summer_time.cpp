// Summer-time rules by region. Each rule names two changing days a year, as day-of-year
// numbers from 1: for 1993 to 1997 from a day table, for other years from the region's
// present rule (a given Sunday of a month). In the northern rules summer time begins on the
// first changing day and ends on the second; the Australian one spans the turn of the year,
// so there the first changing day ends summer time in autumn and the second starts it in
// spring. The clocks change at the rule's hour of the changing day, not at midnight.
#include "timekeeping/summer_time.h"

#include <chrono>
#include <iterator>

#include "settings/option_lists.h"
#include "timekeeping/time_units.h"

namespace {

using namespace std::chrono;

// A Sunday of a month: the first to fourth, or the last one (SundayIndex 0).
struct SundayOfMonth {
    unsigned Month; // 1..12
    unsigned SundayIndex;
};

constexpr unsigned LastOfMonth = 0;

constexpr int64_t FirstTableYear = 1993;
constexpr int TableYearCount = 5; // 1993..1997

struct ChangingDays {
    int FirstDay; // day of year, from 1
    int LastDay;
};

// The moment of a changing day the clocks change at: seconds after midnight of the day's
// local standard time, or after midnight UT of the day.
struct ChangeHour {
    int32_t Seconds;
    bool UniversalTime;
};

struct SummerTimeRule {
    bool SpansTurnOfYear; // southern hemisphere: summer time up to FirstDay, from LastDay
    ChangingDays TableYears[TableYearCount];
    SundayOfMonth FirstDayRule; // the changing days of the years outside the table
    SundayOfMonth LastDayRule;
    ChangeHour FirstDayChange;
    ChangeHour LastDayChange;
};

constexpr ChangeHour TwoStandard{2 * SecondsPerHour, false};
constexpr ChangeHour OneStandard{SecondsPerHour, false}; // 2:00 summer time
constexpr ChangeHour OneUniversal{SecondsPerHour, true};

// In mode order, from DstUS.
constexpr SummerTimeRule Rules[] = {
    // US: second Sunday of March to first Sunday of November, 2:00 local time.
    {false,
     {{94, 304}, {93, 303}, {92, 302}, {98, 301}, {96, 299}},
     {3, 2},
     {11, 1},
     TwoStandard,
     OneStandard},
    // UK: last Sunday of March to last Sunday of October, 01:00 UT.
    {false,
     {{87, 297}, {86, 296}, {85, 295}, {84, 301}, {82, 299}},
     {3, LastOfMonth},
     {10, LastOfMonth},
     OneUniversal,
     OneUniversal},
    // Europe: last Sunday of March to last Sunday of October, 01:00 UT.
    {false,
     {{87, 269}, {86, 268}, {85, 267}, {84, 266}, {82, 271}},
     {3, LastOfMonth},
     {10, LastOfMonth},
     OneUniversal,
     OneUniversal},
    // Australia: summer time ends on the first Sunday of April at 3:00 summer time (2:00
    // standard time), starts on the first Sunday of October at 2:00 standard time.
    {true,
     {{73, 304}, {72, 303}, {71, 302}, {70, 301}, {68, 299}},
     {4, 1},
     {10, 1},
     TwoStandard,
     TwoStandard},
};

static_assert(std::size(Rules) == DstAustralia - DstUS + 1, "one rule per rule-based mode");

// Day of year, from 1, of a Sunday of a month in a four-digit year.
int DayOfYearOf(int64_t year, SundayOfMonth sunday) {
    const std::chrono::year y{static_cast<int>(year)};
    const std::chrono::month m{sunday.Month};
    const sys_days date = sunday.SundayIndex == LastOfMonth
                              ? sys_days{y / m / Sunday[last]}
                              : sys_days{y / m / Sunday[sunday.SundayIndex]};
    return static_cast<int>((date - sys_days{y / January / 1}).count()) + 1;
}

ChangingDays ChangingDaysOf(const SummerTimeRule& rule, int64_t year) {
    const int64_t column = year - FirstTableYear;
    if (column >= 0 && column < TableYearCount) {
        return rule.TableYears[column];
    }
    return {DayOfYearOf(year, rule.FirstDayRule), DayOfYearOf(year, rule.LastDayRule)};
}

// The UT instant (seconds since 1970) the clocks change at on day dayOfYear of year.
int64_t ChangeInstant(int64_t year, int dayOfYear, ChangeHour hour, int32_t standardSeconds) {
    const sys_days newYear{std::chrono::year{static_cast<int>(year)} / January / 1};
    const int64_t midnight =
        (newYear.time_since_epoch().count() + dayOfYear - 1) * int64_t{SecondsPerDay};
    return midnight + hour.Seconds + (hour.UniversalTime ? 0 : standardSeconds);
}

} // namespace

bool IsSummerTimeAt(int16_t mode, int32_t standardSeconds, std::time_t utInstant) {
    if (mode == DstManual) {
        return true;
    }
    if (mode < DstUS || mode > DstAustralia) {
        return false;
    }
    // The year of the local standard time; the clocks never change near the turn of a year.
    const int64_t localStandard = int64_t{utInstant} - standardSeconds;
    const sys_days localDay = floor<days>(sys_seconds{seconds{localStandard}});
    const int64_t year = int{year_month_day{localDay}.year()};

    const SummerTimeRule& rule = Rules[mode - DstUS];
    const ChangingDays changing = ChangingDaysOf(rule, year);
    const int64_t first =
        ChangeInstant(year, changing.FirstDay, rule.FirstDayChange, standardSeconds);
    const int64_t last = ChangeInstant(year, changing.LastDay, rule.LastDayChange, standardSeconds);
    if (rule.SpansTurnOfYear) {
        return utInstant < first || utInstant >= last;
    }
    return utInstant >= first && utInstant < last;
}
