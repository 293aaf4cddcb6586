// The almanac of tidewell-info (--days without --csv): a week or a year of Sun and Moon
// times that a person reads at a glance.
#pragma once

#include <cstdio>
#include <ctime>

#include "cli/sky_session.h"

// Writes a header naming the place (LLCity with its latitude and longitude), the zone in use
// and the twilight kind, a line of column names, and one line for each of `days` local dates
// from firstMoment's (ForEachReportDay, at firstMoment's local time of day): the date with
// its weekday, the local clock times (HH:MM in the 12- or 24-hour form of LL24Hour) of dawn,
// sunrise, sunset, dusk, moonrise and moonset ("--:--" when the event does not happen that
// day, "++:++" for a Sun that does not go below the altitude), the Moon's illuminated
// percentage at that time of day, and the principal phase that falls on the date with its
// time. A date whose offset from UT differs from the date before (the clocks changed) ends
// with the zone in force. Returns false when writing fails or a date cannot be represented.
bool WriteAlmanac(std::time_t firstMoment, int days, SkySession& session, std::FILE* out);
