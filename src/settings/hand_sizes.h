// The sizes of the clock's hands, in pixels, that the clock accepts, and the size put in
// place of any other: the clock options dialog's replacements, which are also the keys'
// defaults (the hour hand's length, 10, lies outside its own range, as it always has).
#pragma once

#include <cstdint>

#include "settings/settings.h"

struct HandSizeRange {
    int16_t Settings::*Pixels;
    int16_t Lowest;
    int16_t Highest;
    int16_t Replacement;
};

inline constexpr HandSizeRange HandSizeRanges[] = {
    {&Settings::HourWidth, 0, 8, 1},    {&Settings::HourLength, 3, 9, 10},
    {&Settings::HourBack, 0, 8, 2},     {&Settings::MinWidth, 0, 8, 1},
    {&Settings::MinLength, 10, 17, 16}, {&Settings::MinBack, 0, 8, 2},
};

// pixels when the range accepts it, else the range's replacement.
inline int16_t AcceptedHandSize(const HandSizeRange& range, int16_t pixels) {
    return pixels >= range.Lowest && pixels <= range.Highest ? pixels : range.Replacement;
}
