// The sky behind the icon when its background follows the Sun: day, night, or a twilight
// whose blue grows from black at the start of morning twilight to full at sunrise and fades
// again from sunset to the end of evening twilight.
#pragma once

#include <cstdint>

#include <QColor>

#include "astro/daily_ephemeris.h"

// The blue of the day sky.
inline constexpr uint8_t FullSkyLevel = 255;

enum class SkyPhase : uint8_t {
    Day,     // strictly between sunrise and sunset, or all day when the Sun does not set
    Night,   // before twilight starts or after it ends
    Twilight // otherwise
};

// The sky at the local time dayFraction (fraction of the local day), from the day's
// SunRise, SunSet, SunSetAfterRise, TwilightStart and TwilightEnd (fractions of the local
// day): day also before a sunset early in the day that ends the evening before's daylight,
// and after a sunrise whose sunset comes after the following midnight.
SkyPhase SkyPhaseAt(double dayFraction, const DailyEphemeris& ephemeris);

// The twilight blue (0..255) at the local time dayFraction: 255 x the brightness ratio,
// truncated toward zero. The ratio runs from 0 at TwilightStart to 1 at SunRise in the
// morning (dayFraction before SunRise) and from 1 at SunSet to 0 at TwilightEnd in the
// evening. With the no-event values of polar days (-99, +99) the ratio can leave 0..1 or be
// undefined; the level is then kept within 0..255 (0 for an undefined ratio).
uint8_t TwilightSkyLevel(double dayFraction, const DailyEphemeris& ephemeris);

// The blue of the sky at a level (0 black .. 255 full blue).
QColor SkyColour(uint8_t level);
