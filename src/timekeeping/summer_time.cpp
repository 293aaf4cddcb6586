// Summer-time rules by region. Each rule names two changing days a year, as day-of-year
// numbers from 1: for 1993 to 1997 from a day table, for other years from the region's
// present rule (a given Sunday of a month). In the northern rules summer time runs from
// the first changing day to the second; the Australian one spans the turn of the year, so
// there the first changing day ends summer time in autumn and the second starts it in spring.
#include "timekeeping/summer_time.h"

#include <chrono>
#include <iterator>

#include "settings/option_lists.h"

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

struct SummerTimeRule {
    bool SpansTurnOfYear; // southern hemisphere: summer time up to FirstDay, from LastDay
    ChangingDays TableYears[TableYearCount];
    SundayOfMonth FirstDayRule; // the changing days of the years outside the table
    SundayOfMonth LastDayRule;
};

// In mode order, from DstUS.
constexpr SummerTimeRule Rules[] = {
    // US: second Sunday of March to first Sunday of November.
    {false, {{94, 304}, {93, 303}, {92, 302}, {98, 301}, {96, 299}}, {3, 2}, {11, 1}},
    // UK: last Sunday of March to last Sunday of October.
    {false,
     {{87, 297}, {86, 296}, {85, 295}, {84, 301}, {82, 299}},
     {3, LastOfMonth},
     {10, LastOfMonth}},
    // Europe: last Sunday of March to last Sunday of October.
    {false,
     {{87, 269}, {86, 268}, {85, 267}, {84, 266}, {82, 271}},
     {3, LastOfMonth},
     {10, LastOfMonth}},
    // Australia: summer time ends on the first Sunday of April, starts on the first
    // Sunday of October.
    {true, {{73, 304}, {72, 303}, {71, 302}, {70, 301}, {68, 299}}, {4, 1}, {10, 1}},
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

} // namespace

bool IsSummerTimeDay(int16_t mode, int64_t year, int dayOfYear) {
    if (mode == DstManual) {
        return true;
    }
    if (mode < DstUS || mode > DstAustralia) {
        return false;
    }
    const SummerTimeRule& rule = Rules[mode - DstUS];
    const ChangingDays days = ChangingDaysOf(rule, year);
    if (rule.SpansTurnOfYear) {
        return dayOfYear <= days.FirstDay || dayOfYear >= days.LastDay;
    }
    return dayOfYear >= days.FirstDay && dayOfYear <= days.LastDay;
}
