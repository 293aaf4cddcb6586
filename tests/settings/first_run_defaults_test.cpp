// A first run's defaults from the computer's zone: the zone's principal place in the tz
// database's zone1970.tab, named after the zone, or the described defaults where the zone
// has no place.
#include <cstring>
#include <ctime>

#include <gtest/gtest.h>

#include "settings/first_run_defaults.h"
#include "settings/option_lists.h"
#include "timekeeping/scoped_zone.h"

namespace {

// The described defaults that matter here: Ithaca, NY on EST with the US rule.
Settings DescribedDefaults() {
    Settings settings{};
    std::strcpy(settings.LLCity, "Ithaca, NY");
    settings.TimeZoneSelection = 5;
    settings.YourDST = DstUS;
    settings.LLLatDeg = 42;
    settings.LLLatMin = 26.4;
    settings.LLLongDeg = 76;
    settings.LLLongMin = 29.4;
    settings.LLAltitudeNum = 814;
    return settings;
}

constexpr std::time_t Winter2024 = 1704067200; // 2024-01-01 00:00 UT

} // namespace

TEST(FirstRunDefaults, AZoneWithAPlaceStartsThere) {
    struct Case {
        const char* Zone;
        const char* City;
        int16_t LatDeg;
        double LatMin;
        const char* LatHemi;
        int16_t LongDeg;
        double LongMin;
        const char* LongHemi;
        int16_t ListZone; // the list's zone of the standard offset; 5 (kept) when none fits
    };
    // Coordinates of zone1970.tab: -3436-05827 Buenos Aires, -4357-17633 Chatham,
    // +5230+01322 Berlin.
    const Case cases[] = {
        {"America/Argentina/Buenos_Aires", "Buenos Aires", 34, 36, "S", 58, 27, "W", 3},
        {"Pacific/Chatham", "Chatham", 43, 57, "S", 176, 33, "W", 27},
        {"Europe/Berlin", "Berlin", 52, 30, "N", 13, 22, "E", 13},
    };
    for (const Case& c : cases) {
        ScopedZone zone(c.Zone);
        Settings settings = DescribedDefaults();
        ASSERT_TRUE(ApplyComputerZoneDefaults(settings, Winter2024)) << c.Zone;
        EXPECT_EQ(settings.YourDST, DstSystem);
        EXPECT_STREQ(settings.DstRuleName, "System");
        EXPECT_STREQ(settings.LLCity, c.City);
        EXPECT_EQ(settings.LLLatDeg, c.LatDeg) << c.Zone;
        EXPECT_DOUBLE_EQ(settings.LLLatMin, c.LatMin) << c.Zone;
        EXPECT_STREQ(settings.LatHemiLetter, c.LatHemi) << c.Zone;
        EXPECT_EQ(settings.LLLongDeg, c.LongDeg) << c.Zone;
        EXPECT_DOUBLE_EQ(settings.LLLongMin, c.LongMin) << c.Zone;
        EXPECT_STREQ(settings.LongHemiLetter, c.LongHemi) << c.Zone;
        EXPECT_EQ(settings.LLAltitudeNum, 0);
        EXPECT_EQ(settings.TimeZoneSelection, c.ListZone) << c.Zone;
    }
}

TEST(FirstRunDefaults, UtAndZonesWithoutAPlaceKeepTheDescribedDefaults) {
    for (const char* name : {"UTC", "Etc/GMT+5", "EST5EDT,M3.2.0,M11.1.0", "Nowhere/Atlantis"}) {
        ScopedZone zone(name);
        Settings settings = DescribedDefaults();
        EXPECT_FALSE(ApplyComputerZoneDefaults(settings, Winter2024)) << name;
        EXPECT_STREQ(settings.LLCity, "Ithaca, NY") << name;
        EXPECT_EQ(settings.YourDST, DstUS) << name;
        EXPECT_EQ(settings.LLLatDeg, 42) << name;
    }
}
