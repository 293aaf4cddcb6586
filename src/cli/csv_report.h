// The --csv output of tidewell-info: the numbers of the Sun's and the Moon's day for a run
// of local dates.
#pragma once

#include <cstdio>
#include <ctime>

// The header line of the CSV report.
inline constexpr const char* CsvHeader =
    "date,twilight_start,sunrise,sun_transit,sunset,twilight_end,sunrise_azimuth,"
    "sun_transit_altitude,sunset_azimuth,moonrise,moon_transit,moonset,moon_event_order,"
    "moonrise_azimuth,moon_transit_altitude,moonset_azimuth,moon_fraction,orbit_position,"
    "next_phase_jd,next_phase_kind";

// True when `days` rows from the local date of firstMoment (seconds since 1970, UT) end by
// 9999-12-31.
bool CsvDaysFit(std::time_t firstMoment, int days);

// Reads the settings from iniPath (only reading it), then writes the header and `days` rows:
// for the local date of firstMoment (seconds since 1970, UT) and each following local date
// (proleptic Gregorian, as the computer's clock counts), the day as the program computes it
// at firstMoment's local time of day, with the zone and summer time of that date. Event
// times are fractions of the row's own local date in [0, 1) with 6 decimals: an event that
// does not happen within that date is an empty cell, and a rise and set are -99 when the
// body stays below the horizon all day, 99 when it stays above; angles degrees with 4, the
// Moon's fraction with 6 and the next phase's Julian day with 6. Sets the clock source's
// fixed moment to firstMoment. Returns false when writing fails or the last row would pass
// 9999-12-31 (CsvDaysFit).
bool WriteCsvReport(const char* iniPath, std::time_t firstMoment, int days, std::FILE* out);
