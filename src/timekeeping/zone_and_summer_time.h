// What the zone and summer-time settings derive: the offset from Universal Time in force at
// any moment, the local clock's UT instants, and for the present moment the fields of
// ClockState (offset, summer time, day-segment shift, the zone's description) and the date
// names of the day.
#pragma once

#include <cstdint>
#include <ctime>

#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// The offset in force at one moment.
struct OffsetInForce {
    int32_t UtOffsetSeconds; // seconds to add to local clock time to obtain UT (positive west)
    int32_t StandardSeconds; // the zone's offset without summer time (positive west)
    bool SummerTime;         // summer time is in force
};

// The zone of the list and the summer-time mode the settings use: TimeZoneSelection and
// YourDST, or the defaults "- 5:00 EST Eastern Standard Time" and "US" for an index outside
// its list (a hand-edited file); the settings themselves are left as they are.
int16_t ZoneInUse(const Settings& settings);
int16_t SummerTimeModeInUse(const Settings& settings);

// The offset in force at the UT instant utInstant (seconds since 1970) under TimeZoneSelection,
// Your30Min and YourDST of `settings`: in the mode "System" the computer's zone from the tz
// database; in the others the zone of the list (with the half hour away from Greenwich) and
// the summer-time rule of the mode, changing at the rule's hour.
OffsetInForce OffsetInForceAt(const Settings& settings, std::time_t utInstant);

// The same, in hours to add to local clock time to obtain UT.
double UtOffsetHoursAt(const Settings& settings, std::time_t utInstant);

// The local wall clock of the settings' zone at the UT instant utInstant (seconds since
// 1970): in the mode "System" the computer's own (as LocalWallClock gives it); in the others
// the instant moved by the offset in force under the zone of the list and its summer-time
// rule, whatever zone the computer itself is set to.
std::tm LocalClockAt(const Settings& settings, std::time_t utInstant);

// The UT instant (seconds since 1970) at which the local clock of the settings' zone shows
// localClock: a local date and time counted in seconds since 1970-01-01 00:00 of the local
// clock (as timegm counts a broken-down time). A clock time the clocks skip (the hour lost in
// spring) gives the moment the clocks are put forward, where that local day continues; a
// clock time shown twice (the hour gained in autumn) gives its first showing.
std::time_t UtInstantOfLocalClock(const Settings& settings, int64_t localClock);

// The same at a UT instant given as a Julian day (days, UT).
double UtOffsetHoursAtJulianDay(const Settings& settings, double julianDay);

// A local date's offsets: the UT instants (seconds since 1970) of the local midnights that
// begin and end it, the offset in force at its start, and, when the clocks change within it,
// the first instant of the new offset and that offset (otherwise Change is End and the
// offsets are equal).
struct LocalDateOffsets {
    std::time_t Start;
    std::time_t End;
    std::time_t Change;
    int32_t StartUtOffsetSeconds;
    int32_t ChangedUtOffsetSeconds;
};

// The offsets of the local date year-month-day (month 1..12) under the settings.
LocalDateOffsets OffsetsOfLocalDate(const Settings& settings, int64_t year, int month, int day);

// From the settings and the clock's Now (the present moment, UT), sets the local fields of
// the clock to Now on the clock of the settings' zone (LocalClockAt, SetLocalClock),
// ZoneSeconds (the standard offset, seconds, positive west of Greenwich), SummerTime (in
// force now), SegmentShift (seconds), UtOffsetHours (hours to add to local clock time to
// obtain UT, now) and the offsets of the local date (ClocksChangeToday,
// DayStartUtOffsetHours, DayEndUtOffsetHours, ChangeUtHours), and returns Now. No text is
// built.
std::time_t ApplyZoneOffsets(const Settings& settings, ClockState& clock);

// ApplyZoneOffsets, and the texts that show the clock: ZoneText (the zone in force at the
// present moment) and the date names.
void ApplyZoneAndSummerTime(const Settings& settings, ClockState& clock);
