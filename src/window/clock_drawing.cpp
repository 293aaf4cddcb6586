#include "window/clock_drawing.h"

#include <array>

#include "platform/gdi.h"
#include "window/icon_geometry.h"

namespace {

// A hand: its pen and its four outline points in ClockState.
struct HandOutline {
    HPEN DrawingObjects::*Pen;
    IconPoint ClockState::*Tip;
    IconPoint ClockState::*Left;
    IconPoint ClockState::*Right;
    IconPoint ClockState::*Tail;
};

// In drawing order: the minute hand lies over the hour hand.
constexpr std::array<HandOutline, 2> Hands = {{
    {&DrawingObjects::HourHandPen, &ClockState::HourTip, &ClockState::HourLeft,
     &ClockState::HourRight, &ClockState::HourTail},
    {&DrawingObjects::MinuteHandPen, &ClockState::MinuteTip, &ClockState::MinuteLeft,
     &ClockState::MinuteRight, &ClockState::MinuteTail},
}};

// The dot of each hour, 1 to 12, on the rim of the icon box.
constexpr std::array<POINT, 12> HourMarks = {{
    {26, 3},
    {32, 9},
    {35, 18},
    {32, 26},
    {26, 32},
    {18, 35},
    {9, 32},
    {3, 26},
    {0, 18},
    {3, 9},
    {9, 3},
    {18, 0},
}};

// The ticks of 12, 3, 6 and 9: lines from the rim two pixels inwards (end point not drawn).
struct Tick {
    POINT From;
    POINT To;
};
constexpr std::array<Tick, 4> ThreeHourTicks = {{
    {{18, 0}, {18, 2}},
    {{35, 18}, {33, 18}},
    {{18, 35}, {18, 33}},
    {{0, 18}, {2, 18}},
}};

void MoveToPoint(HDC context, IconPoint point) {
    MoveTo(context, point.X, point.Y);
}

void LineToPoint(HDC context, IconPoint point) {
    LineTo(context, point.X, point.Y);
}

void DrawHand(HDC context, const HandOutline& hand, bool filled, const ClockState& clock,
              const DrawingObjects& objects) {
    SelectObject(context, objects.*hand.Pen);
    MoveToPoint(context, clock.*hand.Tail);
    LineToPoint(context, clock.*hand.Left);
    LineToPoint(context, clock.*hand.Tip);
    LineToPoint(context, clock.*hand.Right);
    LineToPoint(context, clock.*hand.Tail);
    if (filled) {
        LineToPoint(context, clock.*hand.Tip);
        MoveToPoint(context, clock.*hand.Left);
        LineToPoint(context, clock.*hand.Right);
    }
}

} // namespace

void DrawClockFace(HDC context, const Settings& settings, const DrawingObjects& objects) {
    if (settings.FaceColor == 0) {
        return;
    }
    const RECT& box = settings.ClkFaceFull != 0 ? FullIconBox : InsetIconBox;
    SelectObject(context, objects.FaceBrush);
    SelectObject(context, objects.FacePen);
    Ellipse(context, box.left, box.top, box.right, box.bottom);
}

void DrawHandsAndMarks(HDC context, const Settings& settings, const ClockState& clock,
                       const DrawingObjects& objects) {
    for (const HandOutline& hand : Hands) {
        DrawHand(context, hand, settings.ClkFilledHands != 0, clock, objects);
    }
    if (settings.ClkAllMark != 0) {
        SelectObject(context, objects.OtherMarkPen);
        for (const POINT& mark : HourMarks) {
            MoveTo(context, mark.x, mark.y);
            LineTo(context, mark.x + 1, mark.y); // the end point is not drawn: one pixel
        }
    }
    if (settings.Clk3Mark != 0 || settings.ClkAllMark != 0) {
        SelectObject(context, objects.ThreeHourMarkPen);
        for (const Tick& tick : ThreeHourTicks) {
            MoveTo(context, tick.From.x, tick.From.y);
            LineTo(context, tick.To.x, tick.To.y);
        }
    }
}
