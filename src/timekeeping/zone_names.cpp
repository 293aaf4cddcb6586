#include "timekeeping/zone_names.h"

#include <cstdio>
#include <cstdlib>

#include "platform/time_zone_database.h"
#include "settings/option_lists.h"
#include "timekeeping/time_units.h"
#include "timekeeping/zone_and_summer_time.h"

namespace {

// The list zone's abbreviation stands after the offset: "- 5:00 EST Eastern Standard Time".
constexpr int ListAbbreviationAt = 7;
constexpr int ListAbbreviationLength = 3;

} // namespace

std::string FormatUtOffset(int32_t utOffsetSeconds) {
    // Local clock time is UT minus the offset: a zone west of Greenwich is behind UT.
    const char sign = utOffsetSeconds > 0 ? '-' : '+';
    const int32_t seconds = std::abs(utOffsetSeconds);
    const int32_t hours = seconds / SecondsPerHour;
    const int32_t minutes = seconds % SecondsPerHour / SecondsPerMinute;
    char text[16];
    if (minutes == 0) {
        std::snprintf(text, sizeof text, "UT%c%d", sign, hours);
    } else {
        std::snprintf(text, sizeof text, "UT%c%d:%02d", sign, hours, minutes);
    }
    return text;
}

void DescribeZoneInForce(const Settings& settings, std::time_t utInstant, std::span<char> text) {
    const OffsetInForce offset = OffsetInForceAt(settings, utInstant);
    const std::string utOffset = FormatUtOffset(offset.UtOffsetSeconds);
    const int16_t mode = SummerTimeModeInUse(settings);
    if (mode == DstSystem) {
        const std::string name = SystemZoneName();
        std::snprintf(text.data(), text.size(), "%s, %s (%s)",
                      name.empty() ? "Computer's zone" : name.c_str(),
                      SystemZoneAt(utInstant).Abbreviation, utOffset.c_str());
        return;
    }
    // "US summer time", or plain "summer time" when the user keeps it by hand.
    std::string summer;
    if (offset.SummerTime) {
        summer = mode == DstManual ? ", summer time"
                                   : std::string(", ") + DstModeNames[mode] + " summer time";
    }
    std::snprintf(text.data(), text.size(), "%.*s%s%s (%s)", ListAbbreviationLength,
                  TimeZones[ZoneInUse(settings)].Name + ListAbbreviationAt,
                  settings.Your30Min != 0 ? " +30 min" : "", summer.c_str(), utOffset.c_str());
}

std::string SystemZoneLabel(std::time_t now) {
    std::string name = SystemZoneName();
    if (name.empty()) {
        name = "Computer's zone";
    }
    // The standard abbreviation first, then the summer one where the zone has summer time.
    const ZoneMoment here = SystemZoneAt(now);
    const ZoneMoment there = SystemZoneAt(now + HalfYearSeconds);
    const ZoneMoment& standard = here.SummerTime ? there : here;
    const ZoneMoment& summer = here.SummerTime ? here : there;
    std::string abbreviations = standard.Abbreviation;
    if (summer.SummerTime && std::string(summer.Abbreviation) != standard.Abbreviation) {
        abbreviations += '/';
        abbreviations += summer.Abbreviation;
    }
    return name + " (" + abbreviations + ")";
}
