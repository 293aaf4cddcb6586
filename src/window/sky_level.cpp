/*
 * Classifies a time of day, given as a fraction of the day, against the day's ephemeris, and turns
 * a twilight time into a sky level from 0 to 255.
 */
#include "window/sky_level.h"

namespace {

constexpr double FullBlue = 255; // the sky level at a ratio of 1

} // namespace

SkyPhase SkyPhaseAt(double dayFraction, const DailyEphemeris& ephemeris) {
    if (ephemeris.SunRise < dayFraction && dayFraction < ephemeris.SunSet) {
        return SkyPhase::Day;
    }
    if (dayFraction < ephemeris.TwilightStart || dayFraction > ephemeris.TwilightEnd) {
        return SkyPhase::Night;
    }
    return SkyPhase::Twilight;
}

uint8_t TwilightSkyLevel(double dayFraction, const DailyEphemeris& ephemeris) {
    // Morning twilight rises linearly from 0 at TwilightStart to 1 at SunRise, and evening
    // twilight falls from 1 at SunSet to 0 at TwilightEnd; for example, start 0.20, rise 0.25 and
    // time 0.225 give 0.5, so the level is 127.
    const double ratio =
        dayFraction < ephemeris.SunRise
            ? (dayFraction - ephemeris.TwilightStart) /
                  (ephemeris.SunRise - ephemeris.TwilightStart)
            : (ephemeris.TwilightEnd - dayFraction) / (ephemeris.TwilightEnd - ephemeris.SunSet);
    const double level = ratio * FullBlue;
    if (!(level > 0)) { // also an undefined ratio (0 / 0)
        return 0;
    }
    return level >= FullBlue ? static_cast<uint8_t>(FullBlue) : static_cast<uint8_t>(level);
}
