// Timing of the announcement check that runs on every clock tick (every second while the
// page is open): all four kinds of event chosen, none of them due.
#include <benchmark/benchmark.h>

#include "reports/announcements.h"

namespace {

void BM_DueAnnouncementsNoneDue(benchmark::State& state) {
    const DesktopOptions options{MoonSeenAutomatically, 1, 1, 15, 1, 15, 1, 15, 1, 1};
    Settings settings{};
    settings.LLTwiCiv = 1;
    ClockState clock{};
    clock.DayFraction = 0.5;
    DailyEphemeris ephemeris{};
    ephemeris.MidnightJulianDay = 2460483.5; // 2024 June 22, 0h UT
    ephemeris.MoonRise = 0.9;
    ephemeris.SunSet = 0.8;
    ephemeris.TwilightEnd = 0.85;
    const AnnouncedEvents announced{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DueAnnouncements(options, settings, clock, ephemeris, announced).size());
    }
}
BENCHMARK(BM_DueAnnouncementsNoneDue);

} // namespace
