// What the zone and summer-time settings derive from the local clock: the offset from
// Universal Time, the shift of the day segment, and the date names of the day.
#pragma once

#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// From TimeZoneSelection, Your30Min and YourDST of `settings` and the local date in
// clock.LocalTime, sets ZoneSeconds (seconds, positive west of Greenwich), SummerTime (in
// effect today), SegmentShift (seconds) and UtOffsetHours (hours to add to local clock time
// to obtain Universal Time), and refreshes the date names. A zone or summer-time mode outside
// its list (a hand-edited file) counts as the default, "- 5:00 EST Eastern Standard Time" and
// "US"; the settings themselves are left as they are.
void ApplyZoneAndSummerTime(const Settings& settings, ClockState& clock);
