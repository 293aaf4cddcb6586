// The offset from Universal Time in force at a moment, under the computer's zone or under a
// zone of the list with a summer-time rule.
#include "timekeeping/zone_and_summer_time.h"

#include <chrono>
#include <cmath>

#include "platform/clock_source.h"
#include "platform/time_zone_database.h"
#include "settings/option_lists.h"
#include "timekeeping/date_names.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/summer_time.h"
#include "timekeeping/time_units.h"
#include "timekeeping/zone_names.h"

namespace {

using namespace std::chrono;

// The Julian day of 1970-01-01 00:00 UT, where calendar times count from.
constexpr double UnixEpochJulianDay = 2440587.5;

// The defaults of the settings, used in place of an index outside its list.
constexpr int16_t DefaultTimeZoneSelection = 5; // "- 5:00 EST Eastern Standard Time"
constexpr int16_t DefaultDstMode = DstUS;

// The option that moves the zone a further half hour away from Greenwich, in seconds.
constexpr int32_t HalfHourSeconds = 1800;

// The day segments are laid out on Eastern Standard Time, 5 hours west, in seconds.
constexpr int32_t SegmentBaseZoneSeconds = 5 * SecondsPerHour;

// The longest a zone's offset can change by, and so how far a local clock time lies from
// UT at most, with room to spare: a day, in seconds.
constexpr int64_t OffsetSearchSeconds = SecondsPerDay;

// The zone of the list with the half-hour option, seconds west of Greenwich.
int32_t ListZoneSeconds(const Settings& settings) {
    const double hoursWest = TimeZones[ZoneInUse(settings)].HoursWest;
    int32_t seconds = static_cast<int32_t>(hoursWest * SecondsPerHour);
    if (settings.Your30Min != 0) {
        // Away from Greenwich: a zone east gets further east, Greenwich itself goes west.
        seconds += hoursWest < 0 ? -HalfHourSeconds : HalfHourSeconds;
    }
    return seconds;
}

} // namespace

int16_t ZoneInUse(const Settings& settings) {
    return IsListIndex(settings.TimeZoneSelection, TimeZoneCount) ? settings.TimeZoneSelection
                                                                  : DefaultTimeZoneSelection;
}

int16_t SummerTimeModeInUse(const Settings& settings) {
    return IsListIndex(settings.YourDST, DstModeCount) ? settings.YourDST : DefaultDstMode;
}

OffsetInForce OffsetInForceAt(const Settings& settings, std::time_t utInstant) {
    const int16_t mode = SummerTimeModeInUse(settings);
    if (mode == DstSystem) {
        const ZoneMoment zone = SystemZoneAt(utInstant);
        return {zone.UtOffsetSeconds, zone.StandardSeconds, zone.SummerTime};
    }
    const int32_t standard = ListZoneSeconds(settings);
    const bool summer = IsSummerTimeAt(mode, standard, utInstant);
    return {standard - (summer ? SecondsPerHour : 0), standard, summer};
}

double UtOffsetHoursAt(const Settings& settings, std::time_t utInstant) {
    return OffsetInForceAt(settings, utInstant).UtOffsetSeconds /
           static_cast<double>(SecondsPerHour);
}

std::tm LocalClockAt(const Settings& settings, std::time_t utInstant) {
    if (SummerTimeModeInUse(settings) == DstSystem) {
        return LocalWallClock(utInstant);
    }
    const std::time_t local = utInstant - OffsetInForceAt(settings, utInstant).UtOffsetSeconds;
    std::tm wallClock{};
    if (gmtime_r(&local, &wallClock) == nullptr) {
        return LocalWallClock(local); // too far out to break down: the same fallback date
    }
    return wallClock;
}

std::time_t UtInstantOfLocalClock(const Settings& settings, int64_t localClock) {
    // The offsets in force a day before and a day after bound the clock time's offset.
    const int64_t before =
        OffsetInForceAt(settings, static_cast<std::time_t>(localClock - OffsetSearchSeconds))
            .UtOffsetSeconds;
    const int64_t after =
        OffsetInForceAt(settings, static_cast<std::time_t>(localClock + OffsetSearchSeconds))
            .UtOffsetSeconds;
    int64_t earliest = 0;
    bool found = false;
    const auto tryOffset = [&](int64_t offset) {
        const int64_t instant = localClock + offset;
        if (OffsetInForceAt(settings, static_cast<std::time_t>(instant)).UtOffsetSeconds ==
                offset &&
            (!found || instant < earliest)) {
            earliest = instant;
            found = true;
        }
    };
    tryOffset(before);
    if (after != before) { // the usual day without a change tries its one offset once
        tryOffset(after);
    }
    // Skipped by the clocks: read with the offset before the change, it lands after it.
    return static_cast<std::time_t>(found ? earliest : localClock + before);
}

double UtOffsetHoursAtJulianDay(const Settings& settings, double julianDay) {
    const double seconds = (julianDay - UnixEpochJulianDay) * SecondsPerDay;
    return UtOffsetHoursAt(settings, static_cast<std::time_t>(std::floor(seconds)));
}

LocalDateOffsets OffsetsOfLocalDate(const Settings& settings, int64_t year, int month, int day) {
    const sys_days date{std::chrono::year{static_cast<int>(year)} / month / day};
    const int64_t midnight = date.time_since_epoch().count() * int64_t{SecondsPerDay};
    LocalDateOffsets offsets{};
    offsets.Start = UtInstantOfLocalClock(settings, midnight);
    offsets.End = UtInstantOfLocalClock(settings, midnight + SecondsPerDay);
    offsets.StartUtOffsetSeconds = OffsetInForceAt(settings, offsets.Start).UtOffsetSeconds;
    offsets.ChangedUtOffsetSeconds = OffsetInForceAt(settings, offsets.End - 1).UtOffsetSeconds;
    offsets.Change = offsets.End;
    if (offsets.ChangedUtOffsetSeconds == offsets.StartUtOffsetSeconds) {
        return offsets;
    }
    // The first second of the new offset, by halving the day.
    std::time_t before = offsets.Start;
    std::time_t after = offsets.End - 1;
    while (after - before > 1) {
        const std::time_t middle = before + (after - before) / 2;
        const bool changed =
            OffsetInForceAt(settings, middle).UtOffsetSeconds == offsets.ChangedUtOffsetSeconds;
        (changed ? after : before) = middle;
    }
    offsets.Change = after;
    return offsets;
}

std::time_t ApplyZoneOffsets(const Settings& settings, ClockState& clock) {
    const std::time_t now = clock.Now;
    SetLocalClock(LocalClockAt(settings, now), clock);
    const OffsetInForce offset = OffsetInForceAt(settings, now);
    clock.ZoneSeconds = offset.StandardSeconds;
    clock.SummerTime = offset.SummerTime;
    clock.SegmentShift = offset.UtOffsetSeconds - SegmentBaseZoneSeconds;
    clock.UtOffsetHours = offset.UtOffsetSeconds / static_cast<double>(SecondsPerHour);

    const LocalDateOffsets day =
        OffsetsOfLocalDate(settings, CalendarYear(clock.LocalTime), clock.LocalTime.tm_mon + 1,
                           clock.LocalTime.tm_mday);
    constexpr double Hours = SecondsPerHour;
    clock.ClocksChangeToday = day.Change != day.End;
    clock.DayStartUtOffsetHours = day.StartUtOffsetSeconds / Hours;
    clock.DayEndUtOffsetHours = day.ChangedUtOffsetSeconds / Hours;
    // The date's 0 h taken as UT is the local midnight read as a UT instant.
    clock.ChangeUtHours = (day.Change - day.Start) / Hours + clock.DayStartUtOffsetHours;
    return now;
}

void ApplyZoneAndSummerTime(const Settings& settings, ClockState& clock) {
    const std::time_t now = ApplyZoneOffsets(settings, clock);
    BuildDateNames(clock);
    DescribeZoneInForce(settings, now, clock.ZoneText);
}
