#include "platform/time_zone_database.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr const char* DefaultDatabaseDirectory = "/usr/share/zoneinfo";
constexpr const char* LocalTimeLink = "/etc/localtime";
constexpr const char* TimeZoneFile = "/etc/timezone";
// The part of a path to a compiled zone that comes before the zone's name.
constexpr const char* DatabaseFolderMark = "zoneinfo/";
// The first bytes of every compiled zone file.
constexpr const char* ZoneFileMagic = "TZif";

constexpr int32_t HourSeconds = 3600;

std::string DatabaseDirectory() {
    const char* directory = std::getenv("TZDIR");
    return directory != nullptr && directory[0] != '\0' ? directory : DefaultDatabaseDirectory;
}

// The zone's name in a path to its compiled file ("/usr/share/zoneinfo/Europe/Berlin").
std::string ZoneNameInPath(const std::string& path) {
    const size_t mark = path.rfind(DatabaseFolderMark);
    return mark == std::string::npos ? std::string()
                                     : path.substr(mark + std::strlen(DatabaseFolderMark));
}

std::string LinkTarget(const char* link) {
    std::vector<char> target(4096);
    const ssize_t length = readlink(link, target.data(), target.size() - 1);
    return length > 0 ? std::string(target.data(), static_cast<size_t>(length)) : std::string();
}

std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Degrees from the tab file's "+DDMM", "+DDMMSS", "-DDDMM" or "-DDDMMSS"; degreeDigits is 2
// for a latitude and 3 for a longitude.
bool ReadCoordinate(const std::string& text, size_t degreeDigits, double& degrees) {
    const size_t digits = text.size() - 1;
    if (text.empty() || (text[0] != '+' && text[0] != '-') ||
        (digits != degreeDigits + 2 && digits != degreeDigits + 4) ||
        text.find_first_not_of("0123456789", 1) != std::string::npos) {
        return false;
    }
    const double whole = std::stoi(text.substr(1, degreeDigits));
    const double minutes = std::stoi(text.substr(1 + degreeDigits, 2));
    const double seconds = digits > degreeDigits + 2 ? std::stoi(text.substr(3 + degreeDigits)) : 0;
    degrees = whole + minutes / 60 + seconds / 3600;
    if (text[0] == '-') {
        degrees = -degrees;
    }
    return true;
}

// "+5230+01322": latitude then longitude, each with its sign.
bool ReadPlace(const std::string& text, ZonePlace& place) {
    const size_t second = text.find_first_of("+-", 1);
    return second != std::string::npos &&
           ReadCoordinate(text.substr(0, second), 2, place.LatitudeNorth) &&
           ReadCoordinate(text.substr(second), 3, place.LongitudeEast);
}

// Looks the zone up in a tab file of the database: lines of country codes, coordinates,
// zone name and comments, separated by tabs; '#' begins a comment line.
bool FindInTable(const std::string& table, const std::string& name, ZonePlace& place) {
    std::ifstream file(table);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string countries;
        std::string coordinates;
        std::string zone;
        if (std::getline(fields, countries, '\t') && std::getline(fields, coordinates, '\t') &&
            std::getline(fields, zone, '\t') && zone == name) {
            return ReadPlace(coordinates, place);
        }
    }
    return false;
}

// The offset of a moment without summer time half a year before or after instant (seconds,
// positive west); an hour more than summerOffset when both have summer time too.
int32_t StandardOffsetAround(std::time_t instant, int32_t summerOffset) {
    for (const std::time_t away : {-HalfYearSeconds, HalfYearSeconds}) {
        const std::time_t other = instant + away;
        std::tm local{};
        if (localtime_r(&other, &local) != nullptr && local.tm_isdst == 0) {
            return static_cast<int32_t>(-local.tm_gmtoff);
        }
    }
    return summerOffset + HourSeconds;
}

} // namespace

ZoneMoment SystemZoneAt(std::time_t instant) {
    ZoneMoment moment{};
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) {
        std::snprintf(moment.Abbreviation, sizeof moment.Abbreviation, "UTC");
        return moment;
    }
    moment.UtOffsetSeconds = static_cast<int32_t>(-local.tm_gmtoff);
    moment.StandardSeconds = moment.UtOffsetSeconds;
    moment.SummerTime = local.tm_isdst > 0;
    std::snprintf(moment.Abbreviation, sizeof moment.Abbreviation, "%s",
                  local.tm_zone != nullptr ? local.tm_zone : "");
    if (moment.SummerTime) {
        moment.StandardSeconds = StandardOffsetAround(instant, moment.UtOffsetSeconds);
    }
    return moment;
}

std::string SystemZoneName() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr) {
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        if (!name.empty() && name[0] == '/') {
            name = ZoneNameInPath(name);
        }
        return IsZoneName(name) ? name : std::string();
    }
    const std::string linked = ZoneNameInPath(LinkTarget(LocalTimeLink));
    if (IsZoneName(linked)) {
        return linked;
    }
    const std::string written = FirstLineOf(TimeZoneFile);
    return IsZoneName(written) ? written : std::string();
}

bool IsZoneName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) {
        return false;
    }
    std::ifstream file(DatabaseDirectory() + "/" + name, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::memcmp(magic, ZoneFileMagic, sizeof magic) == 0;
}

void UseZone(const std::string& name) {
    setenv("TZ", name.c_str(), 1);
    tzset();
}

bool FindZonePlace(const std::string& name, ZonePlace& place) {
    const std::string directory = DatabaseDirectory();
    return FindInTable(directory + "/zone1970.tab", name, place) ||
           FindInTable(directory + "/zone.tab", name, place);
}
