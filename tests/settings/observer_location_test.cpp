/*
 * Checks that DeriveObserverLocation turns the degree, minute, hemisphere and unit fields of
 * Settings into a signed decimal longitude and latitude, an altitude in feet and a unit mark. Each
 * table row fills fresh Settings, derives a location and compares it within tight tolerances.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "settings/observer_location.h"

TEST(ObserverLocation, DegreesMinutesHemispheresAndAltitudeUnit) {
    // Meters and Feet are the two unit flags and Altitude is the stored number. The last four
    // fields are the expected longitude, latitude, altitude in feet and unit mark.
    struct Case {
        const char* Name;
        int16_t LongDeg;
        double LongMin;
        const char* LongHemi;
        int16_t LatDeg;
        double LatMin;
        const char* LatHemi;
        int16_t Meters, Feet;
        double Altitude;
        double Longitude, Latitude, AltitudeFeet;
        char Unit;
    };
    // Degrees plus minutes over 60, with west and north positive: 76 + 29.4/60 = 76.49. With -76
    // the minutes still add, giving -75.51. E or S negates, giving -76.49 and -42.44. 248 metres
    // is 248 / 0.3048 = 813.6482704 feet with mark 'm'. With neither flag set, the altitude counts
    // as feet.
    const Case cases[] = {
        {"defaults", 76, 29.4, "W", 42, 26.4, "N", 0, 1, 814, 76.49, 42.44, 814, '\''},
        {"negative degrees", -76, 29.4, "W", 42, 26.4, "N", 0, 1, 814, -75.51, 42.44, 814, '\''},
        {"east and south", 76, 29.4, "E", 42, 26.4, "S", 0, 1, 814, -76.49, -42.44, 814, '\''},
        {"metres", 0, 0, "W", 0, 0, "N", 1, 0, 248, 0, 0, 813.6482704, 'm'},
        {"neither unit counts as feet", 0, 0, "W", 0, 0, "N", 0, 0, 248, 0, 0, 248, '\''},
    };
    for (const Case& c : cases) {
        Settings settings{};
        settings.LLLongDeg = c.LongDeg;
        settings.LLLongMin = c.LongMin;
        // snprintf never writes past the buffer and always ends the letter with a NUL.
        std::snprintf(settings.LongHemiLetter, sizeof settings.LongHemiLetter, "%s", c.LongHemi);
        settings.LLLatDeg = c.LatDeg;
        settings.LLLatMin = c.LatMin;
        std::snprintf(settings.LatHemiLetter, sizeof settings.LatHemiLetter, "%s", c.LatHemi);
        settings.LLMeters = c.Meters;
        settings.LLFeet = c.Feet;
        settings.LLAltitudeNum = c.Altitude;

        ObserverLocation location{};
        DeriveObserverLocation(settings, location);
        EXPECT_NEAR(location.Longitude, c.Longitude, 1e-12) << c.Name;
        EXPECT_NEAR(location.Latitude, c.Latitude, 1e-12) << c.Name;
        EXPECT_NEAR(location.AltitudeFeet, c.AltitudeFeet, 1e-9) << c.Name;
        EXPECT_EQ(location.AltitudeUnit, c.Unit) << c.Name;
    }
}
