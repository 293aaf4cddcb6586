// The values a place may have: what the location dialog accepts and what a settings file
// is taken with. The sign of a position lives in the hemisphere lists, so degrees and minutes
// are never negative.
#pragma once

#include <cstdint>

#include "settings/settings.h"

struct ValueRange {
    double Lowest;
    double Highest;
};

inline constexpr ValueRange LongitudeDegreesRange{0, 180};
inline constexpr ValueRange LatitudeDegreesRange{0, 90};
inline constexpr ValueRange MinutesRange{0, 59.99};
inline constexpr ValueRange AltitudeMetresRange{-1500, 30000};
inline constexpr ValueRange AltitudeFeetRange{-5000, 100000};
inline constexpr ValueRange ObstructionSecondsRange{0, 3600};

inline bool IsInRange(double value, const ValueRange& range) {
    return value >= range.Lowest && value <= range.Highest;
}

// The altitude's range in the unit chosen (LLMeters decides, as for the observer's position).
inline const ValueRange& AltitudeRange(const Settings& settings) {
    return settings.LLMeters != 0 ? AltitudeMetresRange : AltitudeFeetRange;
}

// Whether degrees and minutes together stay within the range's highest value (90 degrees of
// latitude, 180 of longitude): at the highest degree the minutes must be 0.
inline bool IsWithinDegrees(int16_t degrees, double minutes, const ValueRange& degreesRange) {
    return degrees + minutes / 60 <= degreesRange.Highest;
}
