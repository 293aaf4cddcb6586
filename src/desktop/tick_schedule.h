// When the clock's next tick comes: at the first whole second (the page shown) or whole
// minute (only the icon) of the computer's clock after now, a little after it rather than
// before, so that a tick never shows a second or a minute that has not yet begun: the
// clock may lose a few milliseconds, never gain.
#pragma once

#include <cstdint>

// The tick's period while only the icon is shown and while the page is, in seconds.
inline constexpr int IconTickSeconds = 60;
inline constexpr int PageTickSeconds = 1;

// How far after the boundary the tick is aimed, milliseconds.
inline constexpr int TickLagMilliseconds = 15;

// Milliseconds from nowMilliseconds (since 1970, UT) to the next tick of a period of
// periodSeconds: to the next whole multiple of the period after now, plus the lag. A now
// within the lag after a boundary waits for that boundary's tick, not the next.
int MillisecondsToNextTick(int64_t nowMilliseconds, int periodSeconds);
