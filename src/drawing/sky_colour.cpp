#include "drawing/sky_colour.h"

#include "astro/rise_transit_set.h"

namespace {

constexpr double FullBlue = 255; // the sky level at a ratio of 1

// Rise and set carry the horizon obstructions (seconds) on top of the solver's markers, so a
// marker is recognised a whole day away from any real event time.
bool SunNeverSets(const DailyEphemeris& ephemeris) {
    constexpr double Margin = 1; // day
    return ephemeris.SunRise > NeverSetsMarker - Margin &&
           ephemeris.SunSet > NeverSetsMarker - Margin;
}

// The Sun is up from the evening before until a sunset that comes early in the day.
bool UpSinceTheEveningBefore(double dayFraction, const DailyEphemeris& ephemeris) {
    return HappensInDay(ephemeris.SunSet) &&
           (ephemeris.SunSet < ephemeris.SunRise || !HappensInDay(ephemeris.SunRise)) &&
           dayFraction < ephemeris.SunSet;
}

// The sunset that ends the daylight beginning at the day's sunrise, also after the following
// midnight.
double DaylightEnd(const DailyEphemeris& ephemeris) {
    return ephemeris.SunSetAfterRise > ephemeris.SunRise ? ephemeris.SunSetAfterRise
                                                         : ephemeris.SunSet;
}

} // namespace

SkyPhase SkyPhaseAt(double dayFraction, const DailyEphemeris& ephemeris) {
    if (SunNeverSets(ephemeris) || UpSinceTheEveningBefore(dayFraction, ephemeris) ||
        (ephemeris.SunRise < dayFraction && dayFraction < DaylightEnd(ephemeris))) {
        return SkyPhase::Day;
    }
    if (dayFraction < ephemeris.TwilightStart || dayFraction > ephemeris.TwilightEnd) {
        return SkyPhase::Night;
    }
    return SkyPhase::Twilight;
}

uint8_t TwilightSkyLevel(double dayFraction, const DailyEphemeris& ephemeris) {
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

QColor SkyColour(uint8_t level) {
    return {0, 0, level};
}
