// The solver's runs of consecutive days and the positions they share: a run needs the
// positions at three local midnights, and the next day's run needs two of them again.
#include "astro/day_runs.h"

#include <cmath>

#include "astro/dynamical_time.h"
#include "astro/horizon.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "astro/sun_position.h"

namespace {

constexpr double HoursPerDay = 24;
// Two instants closer than this (days, under a millisecond) are the same midnight: the
// midnights of neighbouring days are reached by adding whole days, with rounding.
constexpr double SameInstantDays = 1e-8;

bool SameInstant(JulianDay a, JulianDay b) {
    return std::fabs(a - b) < SameInstantDays;
}

bool SameKey(const DayRunKey& a, const DayRunKey& b) {
    return a.Longitude == b.Longitude && a.Latitude == b.Latitude && a.HorizonDip == b.HorizonDip &&
           a.TwilightAltitude == b.TwilightAltitude;
}

MidnightPositions ComputePositions(JulianDay instant) {
    MidnightPositions p{};
    p.Instant = instant;
    EclipticToEquatorial(instant, SunLongitude(instant), 0, p.SunRa, p.SunDec);
    double longitude = 0;
    double latitude = 0;
    MoonPosition(instant, longitude, latitude, p.MoonParallax);
    EclipticToEquatorial(instant, longitude, latitude, p.MoonRa, p.MoonDec);
    return p;
}

// A ring of recent entries: the one whose instant matches, or a fresh one computed into
// the oldest place.
template <typename Entry, int N, typename Compute>
const Entry& Remembered(Entry (&entries)[N], uint8_t& count, uint8_t& next, JulianDay instant,
                        JulianDay Entry::*key, Compute compute) {
    for (int i = 0; i < count; ++i) {
        if (SameInstant(entries[i].*key, instant)) {
            return entries[i];
        }
    }
    Entry& entry = entries[next];
    entry = compute(instant);
    next = static_cast<uint8_t>((next + 1) % N);
    if (count < N) {
        ++count;
    }
    return entry;
}

const MidnightPositions& PositionsAt(DayRunCache& cache, JulianDay instant) {
    return Remembered(cache.Positions, cache.PositionCount, cache.NextPosition, instant,
                      &MidnightPositions::Instant, ComputePositions);
}

// Apparent Greenwich sidereal time in degrees at a UT instant.
double SiderealDegreesAt(JulianDay instant) {
    const JulianDay dateAtZeroHours = std::floor(instant - 0.5) + 0.5;
    return DegreesPerSiderealHour *
           ApparentSiderealHours(dateAtZeroHours, (instant - dateAtZeroHours) * HoursPerDay);
}

DayRun ComputeRun(DayRunCache& cache, const DayRunKey& key, JulianDay midnight) {
    // Copies: the ring may overwrite an entry while the next one is computed.
    const MidnightPositions before = PositionsAt(cache, midnight - 1);
    const MidnightPositions at = PositionsAt(cache, midnight);
    const MidnightPositions after = PositionsAt(cache, midnight + 1);
    DayRun run{};
    run.Midnight = midnight;
    run.SiderealDegrees = SiderealDegreesAt(midnight);
    const double deltaT = DeltaTDaysAt(midnight);
    SolveRiseTransitSetPair(SunStandardAltitude + key.HorizonDip, key.TwilightAltitude,
                            run.SiderealDegrees, deltaT, key.Longitude, key.Latitude, before.SunRa,
                            before.SunDec, at.SunRa, at.SunDec, after.SunRa, after.SunDec, run.Sun,
                            run.Twilight);
    run.MoonAltitude = MoonStandardAltitude(at.MoonParallax) + key.HorizonDip;
    run.Moon = SolveRiseTransitSet(run.MoonAltitude, run.SiderealDegrees, deltaT, key.Longitude,
                                   key.Latitude, before.MoonRa, before.MoonDec, at.MoonRa,
                                   at.MoonDec, after.MoonRa, after.MoonDec);
    return run;
}

} // namespace

double MoonStandardAltitude(double parallax) {
    return MoonParallaxFactor * parallax - HorizonRefraction;
}

const DayRun& DayRunAt(DayRunCache& cache, const DayRunKey& key, JulianDay midnight) {
    if (!SameKey(cache.Key, key)) {
        // Positions do not depend on the observer; only the runs are dropped.
        cache.Key = key;
        cache.RunCount = 0;
        cache.NextRun = 0;
    }
    return Remembered(cache.Runs, cache.RunCount, cache.NextRun, midnight, &DayRun::Midnight,
                      [&](JulianDay instant) { return ComputeRun(cache, key, instant); });
}
