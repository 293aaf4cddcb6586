// The day in sixteen segments of 5400 seconds. The segment count starts at 1 at 11:30 of
// the shifted day; segment 9 holds its last half hour and its first hour.
#include "timekeeping/day_segment.h"

#include "timekeeping/time_units.h"

namespace {

struct SegmentStart {
    int32_t AfterSeconds; // the segment holds shifted seconds of the day above this
    uint8_t Segment;
};

// Latest first; the first row the shifted time lies beyond gives the segment.
constexpr SegmentStart SegmentStarts[] = {
    {84600, 9},  {79200, 8},  {73800, 7}, {68400, 6},  {63000, 5},  {57600, 4},
    {52200, 3},  {46800, 2},  {41400, 1}, {36000, 16}, {30600, 15}, {25200, 14},
    {19800, 13}, {14400, 12}, {9000, 11}, {3600, 10},
};

// The segment of the first hour of the shifted day (0 to 3600 seconds).
constexpr uint8_t FirstHourSegment = 9;

} // namespace

void ComputeDaySegment(ClockState& clock) {
    int32_t shifted = clock.SecondsOfDay + clock.SegmentShift;
    // Summer time moves the segments by a further hour here, on top of the hour it already
    // took from SegmentShift: in summer they change two hours later on the clock.
    if (clock.SummerTime) {
        shifted -= SecondsPerHour;
    }
    if (shifted < 0) {
        shifted += SecondsPerDay;
    }
    // The very end of the day, exactly 86400, is kept as it is.
    if (shifted > SecondsPerDay) {
        shifted -= SecondsPerDay;
    }

    clock.DaySegment = FirstHourSegment;
    for (const SegmentStart& start : SegmentStarts) {
        if (shifted > start.AfterSeconds) {
            clock.DaySegment = start.Segment;
            return;
        }
    }
}
