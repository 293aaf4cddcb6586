/*
 * Converts decimal degrees into the position keys of Settings: whole degrees, minutes rounded to a
 * hundredth, a hemisphere index and the hemisphere's letter. The sign only chooses the hemisphere,
 * and the degrees and minutes come from the angle's size.
 */
#include "settings/position_settings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "settings/option_lists.h"

namespace {

constexpr double MinutesPerDegree = 60;
constexpr double HundredthsPerMinute = 100;

// Whole degrees and minutes of an angle's size, the minutes rounded to a hundredth; 60.00
// minutes carry into the degrees.
void SplitDegrees(double degrees, int16_t& whole, double& minutes) {
    // Rounding the angle once, in hundredths of a minute, lets the carry happen. For example,
    // 42.44 degrees gives 254640 hundredths, 2546.4 minutes, 42 degrees and 26.4 minutes.
    const double hundredths =
        std::round(std::fabs(degrees) * MinutesPerDegree * HundredthsPerMinute);
    const double totalMinutes = hundredths / HundredthsPerMinute;
    whole = static_cast<int16_t>(totalMinutes / MinutesPerDegree);
    minutes = totalMinutes - whole * MinutesPerDegree;
}

} // namespace

void SetLatitude(Settings& settings, double degreesNorth) {
    SplitDegrees(degreesNorth, settings.LLLatDeg, settings.LLLatMin);
    // 0 is north and 1 is south, so zero counts as north.
    settings.LLLatHemiSel = degreesNorth < 0 ? 1 : 0;
    std::snprintf(settings.LatHemiLetter, sizeof settings.LatHemiLetter, "%s",
                  LatitudeHemispheres[settings.LLLatHemiSel]);
}

void SetLongitude(Settings& settings, double degreesEast) {
    SplitDegrees(degreesEast, settings.LLLongDeg, settings.LLLongMin);
    // The indexes are the other way round from latitude: 0 is west and 1 is east, so zero counts
    // as east.
    settings.LLLongHemiSel = degreesEast < 0 ? 0 : 1;
    std::snprintf(settings.LongHemiLetter, sizeof settings.LongHemiLetter, "%s",
                  LongitudeHemispheres[settings.LLLongHemiSel]);
}
