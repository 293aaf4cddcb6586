// The segment of the day (one of sixteen, 90 minutes each) the local clock stands in; a
// change of segment repaints the icon completely.
#pragma once

#include "timekeeping/clock_state.h"

// From SecondsOfDay (local wall clock), SummerTime and SegmentShift (seconds), sets
// DaySegment (1..16).
void ComputeDaySegment(ClockState& clock);
