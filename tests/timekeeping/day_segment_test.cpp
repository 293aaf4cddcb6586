#include <gtest/gtest.h>

#include "timekeeping/day_segment.h"

namespace {

uint8_t SegmentAt(int32_t secondsOfDay, int32_t segmentShift, bool summerTime) {
    ClockState clock{};
    clock.SecondsOfDay = secondsOfDay;
    clock.SegmentShift = segmentShift;
    clock.SummerTime = summerTime;
    ComputeDaySegment(clock);
    return clock.DaySegment;
}

// Shifts as the zone settings give them for 5 hours west, without and with summer time.
constexpr int32_t EasternStandardShift = 0;
constexpr int32_t EasternSummerShift = -3600;

constexpr int32_t Hours(double hours) {
    return static_cast<int32_t>(hours * 3600);
}

} // namespace

TEST(DaySegment, SixteenSegmentsOfNinetyMinutesOnEasternStandardTime) {
    // From 1:00 on, every 90 minutes the next segment begins, 10 11 ... 16 1 ... 9, each
    // one second after its boundary.
    for (int k = 0; k < 16; ++k) {
        const int32_t boundary = Hours(1) + 5400 * k;
        const uint8_t expected = static_cast<uint8_t>((9 + k) % 16 + 1);
        const uint8_t previous = static_cast<uint8_t>((8 + k) % 16 + 1);
        EXPECT_EQ(SegmentAt(boundary, EasternStandardShift, false), previous) << boundary;
        EXPECT_EQ(SegmentAt(boundary + 1, EasternStandardShift, false), expected) << boundary;
    }
    EXPECT_EQ(SegmentAt(0, EasternStandardShift, false), 9);
}

TEST(DaySegment, SummerTimeMovesTheChangesTwoHoursLater) {
    struct Case {
        double Hours;
        uint8_t Before, After;
    };
    const Case cases[] = {{3, 9, 10}, {4.5, 10, 11}, {6, 11, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentAt(Hours(c.Hours), EasternSummerShift, true), c.Before) << c.Hours;
        EXPECT_EQ(SegmentAt(Hours(c.Hours) + 1, EasternSummerShift, true), c.After) << c.Hours;
    }
}

TEST(DaySegment, ShiftedTimeWrapsIntoOneDay) {
    // Greenwich (shift -18000): local midnight is 19:00 of the shifted day.
    EXPECT_EQ(SegmentAt(0, -18000, false), 5);
    // 12 hours west (shift 25200): 23:59:59 is 6:59:59 of the next shifted day.
    EXPECT_EQ(SegmentAt(Hours(24) - 1, 25200, false), 13);
    // Exactly the end of the shifted day stays the end, in the last half hour.
    EXPECT_EQ(SegmentAt(Hours(24) - 1, 1, false), 9);
    EXPECT_EQ(SegmentAt(Hours(24) - 1, Hours(1) + 2, false), 10);
}
