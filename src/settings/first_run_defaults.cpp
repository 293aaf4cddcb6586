/*
 * Fills settings for a first run from the computer's zone. It needs both the zone's tz name and a
 * place for that name, and changes nothing until both are found. It then sets the System
 * summer-time mode, the city taken from the zone name, the place's coordinates, and a list zone
 * that matches the standard offset at now.
 */
#include "settings/first_run_defaults.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/time_zone_database.h"
#include "settings/option_lists.h"
#include "settings/position_settings.h"

namespace {

constexpr int32_t SecondsPerHourOfList = 3600;

// "America/Argentina/Buenos_Aires" -> "Buenos Aires".
std::string CityOfZone(const std::string& zone) {
    // When the name has no '/', rfind gives npos and npos + 1 wraps to 0, so the whole name is
    // kept.
    std::string city = zone.substr(zone.rfind('/') + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

// The list zone whose whole offset is standardSeconds (positive west), if any.
void SelectListZone(Settings& settings, int32_t standardSeconds) {
    for (int16_t zone = 0; zone < TimeZoneCount; ++zone) {
        // Only an exact match in seconds counts; for example, 5.5 hours west gives 19800.
        if (static_cast<int32_t>(TimeZones[zone].HoursWest * SecondsPerHourOfList) ==
            standardSeconds) {
            settings.TimeZoneSelection = zone;
            settings.Your30Min = 0;
            std::snprintf(settings.TimeZoneName, sizeof settings.TimeZoneName, "%s",
                          TimeZones[zone].Name);
            return;
        }
    }
}

} // namespace

bool ApplyComputerZoneDefaults(Settings& settings, std::time_t now) {
    const std::string zone = SystemZoneName();
    ZonePlace place{};
    if (zone.empty() || !FindZonePlace(zone, place)) {
        return false;
    }
    settings.YourDST = DstSystem;
    std::snprintf(settings.DstRuleName, sizeof settings.DstRuleName, "%s", DstModeNames[DstSystem]);
    // When no list zone matches, the zone selection and its name stay as they were.
    SelectListZone(settings, SystemZoneAt(now).StandardSeconds);
    std::snprintf(settings.LLCity, sizeof settings.LLCity, "%s", CityOfZone(zone).c_str());
    SetLatitude(settings, place.LatitudeNorth);
    SetLongitude(settings, place.LongitudeEast);
    settings.LLAltitudeNum = 0;
    return true;
}
