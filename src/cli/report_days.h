// The run of local dates that the CSV report and the almanac print, one computed day each.
#pragma once

#include <ctime>
#include <functional>

#include "cli/sky_session.h"

// True when `days` local dates (on the clock of the settings' zone) from the one of
// firstMoment (seconds since 1970, UT) end by 9999-12-31.
bool ReportDaysFit(const Settings& settings, std::time_t firstMoment, int days);

// Whether a report shows the zone in force on each date (the clock's ZoneText).
enum class ZoneTextOfDays : bool { Omitted, Described };

// For the local date of firstMoment (seconds since 1970, UT) and each of the following
// days - 1 local dates on the clock of the session's zone (proleptic Gregorian, as the
// computer's clock counts): fixes the
// clock source at that date's moment with firstMoment's local time of day, reads the clock,
// applies the zone and summer time of that moment (ApplyZoneOffsets, and the ZoneText when
// zoneText asks for it) and computes the day's Sun and Moon numbers into session.Ephemeris
// (the day's basics, the Sun's and the Moon's events; no other text of the day, no phase
// list, not the previous day's Sun), then calls day(session). The settings must be in the
// session already. Returns false, computing nothing, when the last date would pass
// 9999-12-31 (ReportDaysFit).
bool ForEachReportDay(std::time_t firstMoment, int days, ZoneTextOfDays zoneText,
                      SkySession& session, const std::function<void(const SkySession&)>& day);
