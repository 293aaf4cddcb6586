// A first run on a computer whose time zone is a real place starts there: the summer-time
// mode "System" and the zone's principal city from the tz database, instead of the described
// defaults (Ithaca, NY on Eastern time with the US rule).
#pragma once

#include <ctime>

#include "settings/settings.h"

// When the computer's zone has a principal place in the tz database (not UTC, not a zone
// without a name), sets YourDST to "System", LLCity to the city of the zone's name
// ("Europe/Berlin" gives "Berlin", "America/Argentina/Buenos_Aires" gives "Buenos Aires"),
// the latitude and longitude to the place's, the altitude to 0, and the zone of the list to
// the one of the zone's standard offset at `now` when the list has it. Returns whether it
// did; otherwise settings are left as they are. The caller derives the observer's location.
bool ApplyComputerZoneDefaults(Settings& settings, std::time_t now);
