/*
 * Runs the day's computations and the present-moment texts as fixed call sequences that share one
 * DailyEphemeris and one SkyTexts.
 */
#include "reports/recompute.h"

#include "reports/moon_report.h"
#include "reports/moon_status.h"
#include "reports/sun_report.h"

void RecomputeDay(const Settings& settings, const ClockState& clock,
                  const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts) {
    ComputeDayBasics(clock, location, ephemeris);
    ComputePreviousDaySun(settings, clock, location, ephemeris);
    ComputeSunDay(settings, clock, location, ephemeris, texts);
    ComputeMoonDay(settings, clock, location, ephemeris, texts);
    // Reads the SunRise and SunSetAfterRise that ComputeSunDay writes, so it must come after it.
    ComputeDaylightTexts(ephemeris, texts);
}

void DescribeSkyNow(const Settings& settings, const ClockState& clock,
                    const ObserverLocation& location, DailyEphemeris& ephemeris, SkyTexts& texts) {
    DescribeSunNow(settings, clock, location, ephemeris, texts);
    // Runs last, so its SiderealDegrees replaces the one DescribeSunNow wrote.
    DescribeMoonNow(settings, clock, location, ephemeris, texts);
}
