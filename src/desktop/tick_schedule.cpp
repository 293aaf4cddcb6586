#include "desktop/tick_schedule.h"

// Shifted back by the lag, then reduced within the period: period 1000, now 1010 gives 5.
int MillisecondsToNextTick(int64_t nowMilliseconds, int periodSeconds) {
    const int64_t period = int64_t{periodSeconds} * 1000;
    const int64_t sinceBoundary =
        ((nowMilliseconds - TickLagMilliseconds) % period + period) % period;
    return static_cast<int>(period - sinceBoundary);
}
