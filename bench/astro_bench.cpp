// Timing of the astronomy engine's hot paths: the Moon's and the Sun's positions, the
// rise/transit/set solver and the next principal phase.
#include <benchmark/benchmark.h>

#include "astro/moon_phase.h"
#include "astro/moon_position.h"
#include "astro/rise_transit_set.h"
#include "astro/sun_position.h"

namespace {

constexpr JulianDay Instant = 2460482.6666666665; // 2024 June 21, 04:00 UT

void BM_MoonPosition(benchmark::State& state) {
    JulianDay jd = Instant;
    for (auto _ : state) {
        double longitude = 0;
        double latitude = 0;
        double parallax = 0;
        MoonPosition(jd, longitude, latitude, parallax);
        benchmark::DoNotOptimize(longitude);
        benchmark::DoNotOptimize(latitude);
        benchmark::DoNotOptimize(parallax);
        benchmark::DoNotOptimize(jd);
    }
}
BENCHMARK(BM_MoonPosition);

void BM_SunLongitude(benchmark::State& state) {
    JulianDay jd = Instant;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SunLongitude(jd));
        benchmark::DoNotOptimize(jd);
    }
}
BENCHMARK(BM_SunLongitude);

void BM_SolveRiseTransitSet(benchmark::State& state) {
    // The Moon over 42.44 N, 76.49 W on 21 June 2024: its set comes before its rise.
    double h0 = -0.379333;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h0);
        benchmark::DoNotOptimize(SolveRiseTransitSet(h0, 329.846935, 69.2 / 86400, 76.49, 42.44,
                                                     243.499839, -25.320558, 257.926361, -27.608692,
                                                     273.100772, -28.355701));
    }
}
BENCHMARK(BM_SolveRiseTransitSet);

void BM_NextPrincipalPhase(benchmark::State& state) {
    JulianDay jd = Instant;
    for (auto _ : state) {
        JulianDay phase = 0;
        PhaseKind kind = PhaseKind::NewMoon;
        NextPrincipalPhase(jd, phase, kind);
        benchmark::DoNotOptimize(phase);
        benchmark::DoNotOptimize(kind);
        benchmark::DoNotOptimize(jd);
    }
}
BENCHMARK(BM_NextPrincipalPhase);

} // namespace
