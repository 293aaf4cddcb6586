/*
 * Checks the pixel points that ComputeHandPoints writes into a ClockState for the tip, left, right
 * and tail of the minute and hour hands. Each test starts from the default hand sizes and an
 * otherwise zeroed clock with only the hour and minute set. It runs the computation once and
 * compares exact integer coordinates, so any change to rounding or angle math fails here.
 */
#include <gtest/gtest.h>

#include "timekeeping/clock_hands.h"

namespace {

// The hand sizes of a new settings file, in pixels.
Settings DefaultHandSizes() {
    // Zero-initialised, so every field not set here starts at zero; only the six hand lengths,
    // widths and back lengths feed the computation.
    Settings settings{};
    settings.MinLength = 16;
    settings.HourLength = 10;
    settings.MinWidth = 1;
    settings.HourWidth = 1;
    settings.MinBack = 2;
    settings.HourBack = 2;
    return settings;
}

// Only Hour and Minute are filled in, and each call starts from a fresh zeroed state, so no points
// carry over between cases.
ClockState HandsAt(const Settings& settings, uint8_t hour, uint8_t minute) {
    ClockState clock{};
    clock.Hour = hour;
    clock.Minute = minute;
    ComputeHandPoints(settings, clock);
    return clock;
}

// The name is streamed into both expectations so a failure says which of the eight points was
// wrong.
void ExpectPoint(const IconPoint& point, int16_t x, int16_t y, const char* name) {
    EXPECT_EQ(point.X, x) << name;
    EXPECT_EQ(point.Y, y) << name;
}

} // namespace

// The minute hand is identical at both hours, while the hour tip and left corner differ by one
// pixel: 18,8 and 17,17 at hour 0 against 17,8 and 17,18 at hour 12.
TEST(ClockHands, MidnightAndNoonDifferByThePixelsOfTheRadianConstant) {
    const Settings settings = DefaultHandSizes();
    struct Case {
        uint8_t Hour;
        IconPoint HourTip, HourLeft;
    };
    // A whole number of quarter turns lands a hair short of the exact angle.
    const Case cases[] = {{0, {18, 8}, {17, 17}}, {12, {17, 8}, {17, 18}}};
    for (const Case& c : cases) {
        const ClockState clock = HandsAt(settings, c.Hour, 0);
        SCOPED_TRACE(testing::Message() << "hour " << int{c.Hour});
        ExpectPoint(clock.MinuteTip, 18, 2, "MinuteTip");
        ExpectPoint(clock.MinuteLeft, 17, 17, "MinuteLeft");
        ExpectPoint(clock.MinuteRight, 18, 17, "MinuteRight");
        ExpectPoint(clock.MinuteTail, 18, 19, "MinuteTail");
        ExpectPoint(clock.HourTip, c.HourTip.X, c.HourTip.Y, "HourTip");
        ExpectPoint(clock.HourLeft, c.HourLeft.X, c.HourLeft.Y, "HourLeft");
        ExpectPoint(clock.HourRight, 18, 17, "HourRight");
        ExpectPoint(clock.HourTail, 18, 19, "HourTail");
    }
}

TEST(ClockHands, ThreeOClockHourHand) {
    const ClockState clock = HandsAt(DefaultHandSizes(), 3, 0);
    ExpectPoint(clock.HourTip, 27, 17, "HourTip");
    ExpectPoint(clock.HourLeft, 18, 17, "HourLeft");
    ExpectPoint(clock.HourRight, 18, 18, "HourRight");
    ExpectPoint(clock.HourTail, 16, 18, "HourTail");
}

TEST(ClockHands, TipsBetweenTheHours) {
    struct Case {
        uint8_t Hour, Minute;
        IconPoint MinuteTip, HourTip;
    };
    // The hour hand moves on with the minutes.
    const Case cases[] = {{10, 10, {31, 9}, {9, 12}}, {9, 45, {2, 18}, {8, 14}}};
    for (const Case& c : cases) {
        const ClockState clock = HandsAt(DefaultHandSizes(), c.Hour, c.Minute);
        SCOPED_TRACE(testing::Message() << int{c.Hour} << ":" << int{c.Minute});
        ExpectPoint(clock.MinuteTip, c.MinuteTip.X, c.MinuteTip.Y, "MinuteTip");
        ExpectPoint(clock.HourTip, c.HourTip.X, c.HourTip.Y, "HourTip");
    }
}

// Both expected values are exactly INT16_MAX, so the computed coordinate must stop at the largest
// 16-bit value instead of wrapping to a negative one.
TEST(ClockHands, AHugeHandStaysWithinSixteenBits) {
    // A size edited by hand into the file reaches beyond the 16-bit coordinates.
    Settings settings = DefaultHandSizes();
    settings.HourLength = INT16_MAX;
    settings.MinBack = INT16_MAX;
    const ClockState clock = HandsAt(settings, 3, 0);
    EXPECT_EQ(clock.HourTip.X, INT16_MAX);
    EXPECT_EQ(clock.MinuteTail.Y, INT16_MAX);
}
