// The run of local dates that the CSV report and the almanac print, one computed day each.
#pragma once

#include <ctime>
#include <functional>

#include "cli/sky_session.h"

// For the local date of firstMoment (seconds since 1970, UT) and each of the following
// days - 1 local dates: fixes the clock source at that date's moment with firstMoment's
// local time of day, reads the clock, applies the zone and summer time of that moment and
// computes the day's Sun and Moon numbers into session.Ephemeris (the day's basics, the
// Sun's day and the Moon's events; not the texts of the day, the phase list or the previous
// day's Sun), then calls day(session). The settings must be in
// the session already. Returns false when a date cannot be represented.
bool ForEachReportDay(std::time_t firstMoment, int days, SkySession& session,
                      const std::function<void(const SkySession&)>& day);
