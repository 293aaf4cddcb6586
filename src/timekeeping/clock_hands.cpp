// Clock-hand geometry. Each hand is four points around the icon centre: the tip, two side
// points a quarter turn either way, and the tail behind the centre. Angles are in degrees
// clockwise from twelve o'clock.
#include "timekeeping/clock_hands.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double IconCentre = 18; // pixels, both axes

// Degrees per radian as the icon has always used it, a little more than 180 / pi: a side
// point at a whole quarter turn lands one pixel off where an exact sine would be 0.
constexpr double DegreesPerRadian = 57.2958279088;

constexpr double MinutesPerHour = 60;
constexpr double HoursPerDial = 12;
constexpr double DegreesPerTurn = 360;
constexpr double QuarterTurn = 90;
constexpr double HalfTurn = 180;

// A coordinate in pixels, truncated toward zero and kept within 16 bits (a hand size
// edited by hand into the file can reach beyond them).
int16_t PixelCoordinate(double pixels) {
    return static_cast<int16_t>(std::clamp(std::trunc(pixels),
                                           double{std::numeric_limits<int16_t>::min()},
                                           double{std::numeric_limits<int16_t>::max()}));
}

// The point at `distance` pixels from the centre in the direction `degrees`.
IconPoint PointAt(double degrees, int16_t distance) {
    const double radians = degrees / DegreesPerRadian;
    return {PixelCoordinate(std::sin(radians) * distance + IconCentre),
            PixelCoordinate(IconCentre - std::cos(radians) * distance)};
}

struct HandOutline {
    IconPoint& Tip;
    IconPoint& Left;
    IconPoint& Right;
    IconPoint& Tail;
};

void OutlineHand(double degrees, int16_t length, int16_t width, int16_t back, HandOutline hand) {
    hand.Tip = PointAt(degrees, length);
    hand.Left = PointAt(degrees - QuarterTurn, width);
    hand.Right = PointAt(degrees + QuarterTurn, width);
    hand.Tail = PointAt(degrees + HalfTurn, back);
}

} // namespace

void ComputeHandPoints(const Settings& settings, ClockState& clock) {
    const double minuteDegrees = clock.Minute / MinutesPerHour * DegreesPerTurn;
    const double hourDegrees =
        (clock.Hour + clock.Minute / MinutesPerHour) / HoursPerDial * DegreesPerTurn;
    OutlineHand(minuteDegrees, settings.MinLength, settings.MinWidth, settings.MinBack,
                {clock.MinuteTip, clock.MinuteLeft, clock.MinuteRight, clock.MinuteTail});
    OutlineHand(hourDegrees, settings.HourLength, settings.HourWidth, settings.HourBack,
                {clock.HourTip, clock.HourLeft, clock.HourRight, clock.HourTail});
}
