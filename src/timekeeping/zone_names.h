// The words that name the zone in use: its offset from Universal Time, its abbreviation and
// for the computer's zone its name in the tz database.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

#include "settings/settings.h"

// The local clock's offset from UT as people write it, from the seconds to add to local clock
// time to obtain UT: "UT+2", "UT+5:45", "UT-3:30", "UT+0".
std::string FormatUtOffset(int32_t utOffsetSeconds);

// The zone in use at the UT instant utInstant (seconds since 1970), into text (cut to its
// capacity): in the mode "System" the database name, the abbreviation in force and the
// offset ("Europe/Berlin, CEST (UT+2)"); otherwise the list zone's abbreviation, the half
// hour, the summer time of the mode when in force and the offset ("EST, US summer time
// (UT-4)").
void DescribeZoneInForce(const Settings& settings, std::time_t utInstant, std::span<char> text);

// The computer's zone as the options show it: its database name and its abbreviations for
// standard and summer time around the moment now ("Europe/Berlin (CET/CEST)",
// "Asia/Kathmandu (+0545)"); "Computer's zone" stands in for a zone without a name.
std::string SystemZoneLabel(std::time_t now);
