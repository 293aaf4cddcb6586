// The --csv output of tidewell-info: the numbers of the Sun's and the Moon's day for a run
// of local dates.
#pragma once

#include <cstdio>
#include <ctime>

#include "cli/sky_session.h"

// The header line of the CSV report.
inline constexpr const char* CsvHeader =
    "date,twilight_start,sunrise,sun_transit,sunset,twilight_end,sunrise_azimuth,"
    "sun_transit_altitude,sunset_azimuth,moonrise,moon_transit,moonset,moon_event_order,"
    "moonrise_azimuth,moon_transit_altitude,moonset_azimuth,moon_fraction,orbit_position,"
    "next_phase_jd,next_phase_kind,utc_offset_hours";

// Writes the header and `days` rows for the settings in session (ForEachReportDay from
// firstMoment). Event times are fractions of the row's own local date in [0, 1) with 6
// decimals: an event that does not happen within that date is an empty cell, and a rise and
// set are -99 when the body stays below the horizon all day, 99 when it stays above; angles
// degrees with 4, the Moon's fraction with 6, the next phase's Julian day with 6, and the
// local clock's offset from UT in hours (local minus UT, 2 for CEST) at the row's moment.
// Returns false when writing fails or the last date would pass 9999-12-31.
bool WriteCsvReport(std::time_t firstMoment, int days, SkySession& session, std::FILE* out);
