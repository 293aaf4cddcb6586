// Date names in English, from the local wall-clock date.
#include "timekeeping/date_names.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "timekeeping/local_clock.h"

namespace {

// Indexed by tm_wday, which counts from Sunday as 0, so the seven names must stay in this order.
constexpr const char* WeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};

// Indexed by tm_mon, 0 for January through 11 for December; MonthAbbrev takes the first three
// letters of these names.
constexpr const char* MonthNames[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};

// Characters kept by the three-letter abbreviations.
constexpr int AbbrevLength = 3;

// Characters of the full year dropped by the short one ("1994" -> "94").
constexpr size_t CenturyDigits = 2;

// Ordinal suffix of a day of month: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
const char* DaySuffixOf(int dayOfMonth) {
    // Only 1, 21 and 31 take "st", 2 and 22 "nd", and 3 and 23 "rd"; 11, 12 and 13 are not listed,
    // so they fall through to "th".
    switch (dayOfMonth) {
    case 1:
    case 21:
    case 31:
        return "st";
    case 2:
    case 22:
        return "nd";
    case 3:
    case 23:
        return "rd";
    default:
        return "th";
    }
}

} // namespace

void BuildDateNames(ClockState& clock) {
    const std::tm& local = clock.LocalTime;

    std::snprintf(clock.YearText, sizeof clock.YearText, "%" PRId64, CalendarYear(local));
    const size_t yearLength = std::strlen(clock.YearText);
    // The short year skips the first two characters, or the whole text when it is shorter: "1994"
    // starts at 2 and gives "94", while "7" starts at 1 and gives an empty text.
    const size_t shortYearStart = yearLength < CenturyDigits ? yearLength : CenturyDigits;
    std::snprintf(clock.ShortYearText, sizeof clock.ShortYearText, "%s",
                  clock.YearText + shortYearStart);

    std::snprintf(clock.DayText, sizeof clock.DayText, "%d", local.tm_mday);

    const char* monthName = MonthNames[local.tm_mon];
    std::snprintf(clock.MonthName, sizeof clock.MonthName, "%s", monthName);
    // The precision 3 copies at most three characters ("September" gives "Sep"), and the four-byte
    // buffer holds them plus the terminator.
    std::snprintf(clock.MonthAbbrev, sizeof clock.MonthAbbrev, "%.*s", AbbrevLength, monthName);
    const uint8_t monthNumber = static_cast<uint8_t>(local.tm_mon + 1); // 1..12
    std::snprintf(clock.MonthNumberText, sizeof clock.MonthNumberText, "%d", monthNumber);

    const char* weekdayName = WeekdayNames[local.tm_wday];
    std::snprintf(clock.WeekdayName, sizeof clock.WeekdayName, "%s", weekdayName);
    std::snprintf(clock.WeekdayAbbrev, sizeof clock.WeekdayAbbrev, "%.*s", AbbrevLength,
                  weekdayName);

    // The suffix follows the same tm_mday as DayText, so 22 shows as "22" and "nd".
    std::snprintf(clock.DaySuffix, sizeof clock.DaySuffix, "%s", DaySuffixOf(local.tm_mday));
}
