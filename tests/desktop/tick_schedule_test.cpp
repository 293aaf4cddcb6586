// The tick lands just after the clock's second or minute begins, never before it.
#include <gtest/gtest.h>

#include "desktop/tick_schedule.h"

namespace {

struct TickCase {
    const char* Name;
    int64_t Now;  // milliseconds since 1970
    int Period;   // seconds
    int Expected; // milliseconds to wait
};

// 1765584000000 is 2025-12-13 00:00:00 UT, a whole minute.
constexpr int64_t kMinute = 1765584000000;

constexpr TickCase kCases[] = {
    {"MidSecondWaitsForTheNextSecondAndTheLag", kMinute + 400, 1, 600 + TickLagMilliseconds},
    {"JustBeforeASecondWaitsPastIt", kMinute + 999, 1, 1 + TickLagMilliseconds},
    {"WithinTheLagAfterASecondWaitsOnlyForTheLag", kMinute + 5, 1, TickLagMilliseconds - 5},
    {"AtTheLagItselfWaitsAWholePeriod", kMinute + TickLagMilliseconds, 1, 1000},
    {"MidMinuteWaitsForTheNextMinute", kMinute + 20'000, 60, 40'000 + TickLagMilliseconds},
    {"JustAfterAMinuteWaitsOnlyForTheLag", kMinute + 1, 60, TickLagMilliseconds - 1},
    {"BeforeNineteenSeventyCountsTheSame", -400, 1, 400 + TickLagMilliseconds},
};

class TickScheduleTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickScheduleTest, WaitsUntilJustAfterTheNextBoundary) {
    const TickCase& tick = GetParam();
    const int wait = MillisecondsToNextTick(tick.Now, tick.Period);
    EXPECT_EQ(wait, tick.Expected);
    // The tick never lands before its boundary: the clock loses, never gains.
    const int64_t at = tick.Now + wait;
    const int64_t period = int64_t{tick.Period} * 1000;
    EXPECT_GE(((at % period) + period) % period, TickLagMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickScheduleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
