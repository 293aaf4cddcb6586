// The computer's clock, with the one piece of state the program keeps about it: whether a
// test or the command-line report has fixed it at a chosen moment.
#include "platform/clock_source.h"

namespace {

bool clockIsFixed = false;
std::time_t fixedCalendarTime = 0;

} // namespace

std::time_t CurrentCalendarTime() {
    return clockIsFixed ? fixedCalendarTime : std::time(nullptr);
}

std::tm LocalWallClock(std::time_t calendarTime) {
    std::tm wallClock{};
    if (localtime_r(&calendarTime, &wallClock) == nullptr) {
        wallClock = std::tm{};
        wallClock.tm_mday = 1;
        wallClock.tm_wday = 1;
    }
    return wallClock;
}

void FixClockAt(std::time_t calendarTime) {
    clockIsFixed = true;
    fixedCalendarTime = calendarTime;
}

void UseSystemClock() {
    clockIsFixed = false;
}
