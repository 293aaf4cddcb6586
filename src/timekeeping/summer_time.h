// The summer-time rules of the modes US, UK, Europe and Australia (YourDST): at which moments
// summer time is in force.
#pragma once

#include <cstdint>
#include <ctime>

// Whether summer time is in force at the UT instant utInstant (seconds since 1970) in a
// zone standardSeconds west of Greenwich (seconds, positive west) under summer-time mode
// `mode`: never with DstNone, always with DstManual, and by the region's rule with DstUS,
// DstUK, DstEurope and DstAustralia. The rules take the changing days of 1993 to 1997 from a
// day table and those of every other year from the rule each region follows today, and
// change at the rule's hour: US at 2:00 local time (standard time in spring, summer time in
// autumn), UK and Europe at 01:00 UT, Australia at 2:00 standard time in October and 3:00
// summer time in April. Any other mode (System included) never has summer time here.
bool IsSummerTimeAt(int16_t mode, int32_t standardSeconds, std::time_t utInstant);
