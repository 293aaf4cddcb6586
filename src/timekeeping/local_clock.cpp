// The local wall clock as the computer shows it.
#include "timekeeping/local_clock.h"

#include "platform/clock_source.h"
#include "timekeeping/time_units.h"

// Calendar times past 2038 must stay readable.
static_assert(sizeof(std::time_t) >= 8, "calendar time needs 64 bits");

void ReadClock(ClockState& clock) {
    clock.Now = CurrentCalendarTime();
    // Now is read first, so the local fields come from the same instant, broken down in the
    // computer's own zone.
    SetLocalClock(LocalWallClock(clock.Now), clock);
}

void SetLocalClock(const std::tm& local, ClockState& clock) {
    clock.LocalTime = local;

    // Worked example: 13:45:30 gives 13·3600 + 45·60 + 30 = 49530 seconds, and DayFraction is
    // 49530 / 86400 ≈ 0.573.
    clock.SecondsOfDay =
        local.tm_hour * SecondsPerHour + local.tm_min * SecondsPerMinute + local.tm_sec;
    clock.DayFraction = clock.SecondsOfDay / static_cast<double>(SecondsPerDay);

    clock.Year = static_cast<int16_t>(CalendarYear(local));
    clock.Month = static_cast<int16_t>(local.tm_mon + 1);
    clock.Day = static_cast<int16_t>(local.tm_mday);

    // Hour and Minute come from SecondsOfDay, not from the tm fields: 49530 / 3600 = 13, then
    // (49530 − 46800) / 60 = 45.
    clock.Hour = static_cast<uint8_t>(clock.SecondsOfDay / SecondsPerHour);
    clock.Minute =
        static_cast<uint8_t>((clock.SecondsOfDay - clock.Hour * SecondsPerHour) / SecondsPerMinute);
}
