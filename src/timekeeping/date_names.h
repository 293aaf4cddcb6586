// The date-name texts of ClockState (year, day, month and weekday in words and figures).
#pragma once

#include "timekeeping/clock_state.h"

// Refreshes YearText ("1994"), ShortYearText ("94"), DayText ("7"), DaySuffix ("th"),
// MonthName ("January"), MonthAbbrev ("Jan"), MonthNumberText ("1"), WeekdayName
// ("Sunday") and WeekdayAbbrev ("Sun") from the local wall clock in LocalTime, as the C
// library's localtime fills it.
void BuildDateNames(ClockState& clock);
