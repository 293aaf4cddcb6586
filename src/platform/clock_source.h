// The computer's clock as the program reads it: the calendar time of the C library and its
// local wall-clock form. A test or the command-line report can fix the clock at a chosen
// moment instead; the program itself always runs on the system clock.
#pragma once

#include <ctime>

// The current calendar time in seconds since 1970-01-01 00:00:00 UT: time() on the system
// clock, or the moment the clock is fixed at.
std::time_t CurrentCalendarTime();

// The local wall-clock date and time of a calendar time, as the computer's time-zone
// settings give it (localtime). A calendar time too far out to be broken down gives
// 1900-01-01 00:00:00 (a Monday).
std::tm LocalWallClock(std::time_t calendarTime);

// From now on CurrentCalendarTime returns calendarTime (seconds since 1970, UT) until the
// clock is fixed again or UseSystemClock is called.
void FixClockAt(std::time_t calendarTime);

// Returns CurrentCalendarTime to the system clock.
void UseSystemClock();
