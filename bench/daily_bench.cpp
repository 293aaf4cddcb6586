// Timing of the daily work over consecutive days, as the applet and tidewell-info do it:
// RecomputeDay run for one local date after the other, and the --days CSV loop. Each
// benchmark reports its CPU time per day.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "cli/csv_report.h"
#include "reports/recompute.h"

namespace {

constexpr int DaysPerRun = 365;

// Reports the CPU time of one iteration divided by the days it computed.
void CountDays(benchmark::State& state, int days) {
    state.counters["per_day"] = benchmark::Counter(
        days, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RecomputeDayConsecutive(benchmark::State& state) {
    const Settings settings{};
    ClockState clock{};
    clock.UtOffsetHours = 5;
    clock.DayFraction = 0.5;
    const ObserverLocation location{76.49, 42.44, 814, '\''};
    DailyEphemeris ephemeris{};
    SkyTexts texts{};
    static constexpr int MonthLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (auto _ : state) {
        clock.Year = 2024;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= MonthLengths[month - 1]; ++day) {
                clock.Month = static_cast<int16_t>(month);
                clock.Day = static_cast<int16_t>(day);
                RecomputeDay(settings, clock, location, ephemeris, texts);
                benchmark::DoNotOptimize(texts);
            }
        }
    }
    CountDays(state, 366);
}
BENCHMARK(BM_RecomputeDayConsecutive)->Unit(benchmark::kMillisecond);

void BM_CsvDaysLoop(benchmark::State& state) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    constexpr std::time_t FirstMoment = 1718985600; // 2024-06-21 16:00 UT
    SkySession defaults{};
    LoadSessionSettings("/nonexistent/TIDEWELL.INI", ReportOptions{}, defaults);
    for (auto _ : state) {
        SkySession session = defaults; // each run starts without the days of the last
        benchmark::DoNotOptimize(WriteCsvReport(FirstMoment, DaysPerRun, session, sink));
    }
    std::fclose(sink);
    CountDays(state, DaysPerRun);
}
BENCHMARK(BM_CsvDaysLoop)->Unit(benchmark::kMillisecond);

} // namespace
