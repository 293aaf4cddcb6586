/*
 * Turns azimuths and altitudes into compass words, height words, and formatted position and
 * coordinate phrases. CompassIndex and HeightIndex pick table rows. The word functions and the two
 * snprintf phrase builders read those rows, and the azimuth chooses between the east and west
 * height lists.
 */
#include "reports/sky_vocabulary.h"

#include <cstdio>

#include "reports/degree_sign.h"

namespace {

constexpr const char* CompassWords[] = {"North",     "NNE", "Northeast", "ENE", "East",      "ESE",
                                        "Southeast", "SSE", "South",     "SSW", "Southwest", "WSW",
                                        "West",      "WNW", "Northwest", "NNW"};
constexpr int CompassRows = 16;
constexpr double FirstCompassBoundary = 11.25; // degrees, between North and NNE
constexpr double CompassStep = 22.5;           // degrees per row
constexpr double FullCircle = 360;

// Upper altitude limits in degrees (inclusive) of the height rows 0..5; row 6 is above.
constexpr double HeightLimits[] = {10, 20, 30, 50, 65, 80};
constexpr double Zenith = 90;

constexpr const char* EastHeightWords[] = {"Rising", "Very Low",  "Low",     "Mid-Sky",
                                           "High",   "Very High", "Overhead"};
constexpr const char* WestHeightWords[] = {"Setting", "Very Low",  "Low",     "Mid-Sky",
                                           "High",    "Very High", "Overhead"};
constexpr double SouthAzimuth = 180; // the west list starts here

} // namespace

uint8_t CompassIndex(double azimuth) {
    int index = 0;
    // Counts the boundaries 11.25, 33.75, ... that the azimuth reaches, stopping below 360. An
    // azimuth of 100 passes four of them, up to 78.75, giving row 4, East. There are sixteen
    // boundaries, so from 348.75 on the count 16 wraps to 0, North.
    for (double boundary = FirstCompassBoundary; boundary < FullCircle && azimuth >= boundary;
         boundary += CompassStep) {
        ++index;
    }
    return static_cast<uint8_t>(index % CompassRows);
}

const char* CompassWord(double azimuth) {
    return CompassWords[CompassIndex(azimuth)];
}

uint8_t HeightIndex(double altitude) {
    const double folded = altitude > Zenith ? 2 * Zenith - altitude : altitude;
    uint8_t index = 0;
    // The first limit at or above the folded altitude gives the row: 42 passes 10, 20 and 30 and
    // stops at 50, row 3.
    for (const double limit : HeightLimits) {
        if (folded <= limit) {
            return index;
        }
        ++index;
    }
    return index;
}

const char* HeightWord(double azimuth, double altitude) {
    const char* const* words = azimuth < SouthAzimuth ? EastHeightWords : WestHeightWords;
    return words[HeightIndex(altitude)];
}

const char* TransitHeightWord(double altitude) {
    return EastHeightWords[HeightIndex(altitude)];
}

void SkyPositionText(double azimuth, double altitude, char* text, size_t capacity) {
    std::snprintf(text, capacity, "%s in the %s", HeightWord(azimuth, altitude),
                  CompassWord(azimuth));
}

double AzimuthShown(double azimuth) {
    constexpr double RoundsToFullCircle = 359.95; // degrees
    return azimuth >= RoundsToFullCircle ? 0 : azimuth;
}

void SkyCoordinatesText(double azimuth, double altitude, char* text, size_t capacity) {
    // %0.1f rounds to one decimal. Only the azimuth passes through AzimuthShown; the altitude
    // prints as given.
    std::snprintf(text, capacity, "Azi: %0.1f%c, Alt: %0.1f%c", AzimuthShown(azimuth), DegreeSign,
                  altitude, DegreeSign);
}
