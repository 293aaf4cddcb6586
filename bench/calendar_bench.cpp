// Timing of tidewell-info --ics: a year's calendar computed and written, with the default
// events (phases, seasons, eclipses, apsides) and with every group including the daily Sun,
// Moon and twilight times. The goal is under 50 ms for the year.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "cli/calendar_events.h"
#include "cli/ics_export.h"

namespace {

void ExportYear(benchmark::State& state, unsigned groups) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    constexpr std::time_t FirstMoment = 1704110400; // 2024-01-01 12:00 UT
    SkySession defaults{};
    LoadSessionSettings("/nonexistent/TIDEWELL.INI", ReportOptions{}, defaults);
    const IcsOptions ics{"-", true, groups};
    for (auto _ : state) {
        SkySession session = defaults; // each run starts without the days of the last
        benchmark::DoNotOptimize(
            ExportCalendar(ics, FirstMoment, DefaultCalendarDays, session, sink, stderr));
    }
    std::fclose(sink);
}

void BM_IcsYearDefaultEvents(benchmark::State& state) {
    ExportYear(state, DefaultCalendarEvents);
}
BENCHMARK(BM_IcsYearDefaultEvents)->Unit(benchmark::kMillisecond);

void BM_IcsYearAllEvents(benchmark::State& state) {
    ExportYear(state, DefaultCalendarEvents | SunEvents | MoonEvents | TwilightEvents);
}
BENCHMARK(BM_IcsYearAllEvents)->Unit(benchmark::kMillisecond);

} // namespace
