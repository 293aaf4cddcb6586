// The summer-time modes (YourDST): on which days of a year summer time is in effect.
#pragma once

#include <cstdint>

// Whether summer time is in effect on day `dayOfYear` (1 January = 1) of the four-digit
// `year` under summer-time mode `mode`: never with DstNone, always with DstManual, and by
// the region's rule with DstUS, DstUK, DstEurope and DstAustralia. The rules take the
// changing days of 1993 to 1997 from a day table and those of every other year from the
// rule each region follows today; both changing days count as summer-time days. A mode
// outside the list never has summer time.
bool IsSummerTimeDay(int16_t mode, int64_t year, int dayOfYear);
