// The computer's time zone and the tz database (tzdata) behind it: the zone's name, the
// offset and abbreviation in force at any moment, a zone chosen for one run, and the
// principal place of a zone. The C library reads the same database for localtime.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// Bytes of a zone abbreviation with its NUL ("CEST", "+0545", "ACDT").
inline constexpr int ZoneAbbreviationCapacity = 16;

// Half a year in seconds: a moment this far from one in summer time is in standard time,
// in a zone that has summer time at all.
inline constexpr std::time_t HalfYearSeconds = 182 * 86400;

// The computer's zone at one moment.
struct ZoneMoment {
    int32_t UtOffsetSeconds; // seconds to add to local clock time to obtain UT (positive west)
    int32_t StandardSeconds; // the same without summer time: of a moment without it, at
                             // most half a year away (an hour less when there is none)
    bool SummerTime;         // the zone's summer (daylight saving) time is in force
    char Abbreviation[ZoneAbbreviationCapacity];
};

// The offset, summer time and abbreviation of the computer's zone at a calendar time
// (seconds since 1970, UT). A moment the C library cannot break down counts as UT.
ZoneMoment SystemZoneAt(std::time_t instant);

// The tz database name of the computer's zone ("Europe/Berlin"): from TZ when it names a
// zone of the database, else from the link /etc/localtime or the file /etc/timezone.
// Empty when the zone has no such name (a POSIX TZ rule, or no zone set up at all).
std::string SystemZoneName();

// Whether name is a zone of the tz database ("Asia/Kathmandu"): a relative path without
// "..", naming a compiled zone file.
bool IsZoneName(const std::string& name);

// From now on the computer's zone is the database zone name (TZ is set for this process).
void UseZone(const std::string& name);

// The principal place of a zone from the database's zone1970.tab (zone.tab for the names
// that are links there), in degrees: latitude positive north, longitude positive east.
struct ZonePlace {
    double LatitudeNorth;
    double LongitudeEast;
};

// Finds the place of zone name; false when the database lists none (UTC, "Etc/GMT+5", an
// unknown name, or no database installed).
bool FindZonePlace(const std::string& name, ZonePlace& place);
