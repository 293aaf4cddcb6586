// The solver's runs of consecutive local days for one observer, kept so that a day computed
// after its neighbour reuses what the neighbour already computed: the Sun's and the Moon's
// positions at each local midnight, the sidereal time and the solver results of each day.
// The cache is a plain record owned by the caller; nothing here keeps hidden state.
#pragma once

#include <cstdint>

#include "astro/julian_day.h"
#include "astro/rise_transit_set.h"

// Standard altitude of the Sun's centre at sunrise and sunset: -50 arcminutes, in degrees.
inline constexpr double SunStandardAltitude = -0.8333333333333333;
// The Moon's standard altitude is MoonParallaxFactor x parallax - HorizonRefraction degrees.
inline constexpr double MoonParallaxFactor = 0.7275;
inline constexpr double HorizonRefraction = 0.5666666666666667; // 34 arcminutes, in degrees

// Standard altitude in degrees of the Moon's centre at moonrise and moonset, for its
// horizontal parallax in degrees (without the horizon dip).
double MoonStandardAltitude(double parallax);

// What a run depends on apart from its day: the observer and the event altitudes.
struct DayRunKey {
    double Longitude; // west-positive, degrees
    double Latitude;
    double HorizonDip;       // degrees, <= 0, added to the Sun's and the Moon's altitudes
    double TwilightAltitude; // degrees, the Sun's centre at the start and end of twilight
};

// The apparent positions (degrees) of the Sun and the Moon at one UT instant.
struct MidnightPositions {
    JulianDay Instant;
    double SunRa, SunDec;
    double MoonRa, MoonDec, MoonParallax;
};

// The solver's results for one local day, as fractions of that day counted from its local
// midnight, and the altitudes they were solved for.
struct DayRun {
    JulianDay Midnight;      // UT instant of the day's local midnight
    double SiderealDegrees;  // apparent Greenwich sidereal time at Midnight
    RiseTransitSet Sun;      // at the standard altitude plus the dip
    RiseTransitSet Twilight; // at the twilight altitude
    RiseTransitSet Moon;     // at MoonAltitude
    double MoonAltitude;     // from the parallax at Midnight, plus the dip
};

// Enough for the applet's day: the runs of the day before yesterday (for yesterday's
// events) to the day after tomorrow (for a twilight that ends after the following
// midnight), and the positions at their midnights and the ones around them.
inline constexpr int CachedRuns = 5;
inline constexpr int CachedPositions = CachedRuns + 2;

struct DayRunCache {
    DayRunKey Key;
    MidnightPositions Positions[CachedPositions];
    DayRun Runs[CachedRuns];
    uint8_t PositionCount, RunCount; // filled entries
    uint8_t NextPosition, NextRun;   // the entry to overwrite next
};

// The run of the local day whose midnight is the UT instant `midnight`, for the observer
// and altitudes of `key`: taken from the cache when it holds it, computed and kept
// otherwise. A key different from the cache's empties the cache first. The reference stays
// valid until the cache is next used.
const DayRun& DayRunAt(DayRunCache& cache, const DayRunKey& key, JulianDay midnight);
