// The outline points of the two clock hands on the 36 x 36 icon.
#pragma once

#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// From Hour (0..23) and Minute of the local clock and the hand sizes of `settings`
// (MinLength, MinWidth, MinBack, HourLength, HourWidth, HourBack, in pixels), sets the tip,
// left, right and tail points of the minute hand and of the hour hand, in icon pixels
// around the centre (18, 18), y downwards. The hour hand moves once a minute.
void ComputeHandPoints(const Settings& settings, ClockState& clock);
