// Broken-down dates for the tests, built without the time zone of the machine.
#pragma once

#include <ctime>

// Midnight of a Gregorian date (month 1..12) with its weekday and day of year filled in.
inline std::tm DateOf(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    const std::time_t calendarTime = timegm(&date);
    gmtime_r(&calendarTime, &date);
    return date;
}

// Day of year of a date, counted from 1 (1 January = 1).
inline int DayOfYear(int year, int month, int day) {
    return DateOf(year, month, day).tm_yday + 1;
}
