#include "drawing/clock_picture.h"

#include <array>

#include "drawing/icon_geometry.h"
#include "drawing/pixel_canvas.h"

namespace {

// The dot of each hour, 1 to 12, on the rim of the icon box.
constexpr std::array<QPoint, 12> HourMarkPoints = {{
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
    QPoint From;
    QPoint To;
};
constexpr std::array<Tick, 4> QuarterTicks = {{
    {{18, 0}, {18, 2}},
    {{35, 18}, {33, 18}},
    {{18, 35}, {18, 33}},
    {{0, 18}, {2, 18}},
}};

// Around the outline from the tail; filled, on to the tip and across from left to right.
void DrawHand(PixelCanvas& canvas, const HandOutline& hand, QColor colour, bool filled) {
    canvas.Line(hand.Tail, hand.Left, colour);
    canvas.Line(hand.Left, hand.Tip, colour);
    canvas.Line(hand.Tip, hand.Right, colour);
    canvas.Line(hand.Right, hand.Tail, colour);
    if (filled) {
        canvas.Line(hand.Tail, hand.Tip, colour);
        canvas.Line(hand.Left, hand.Right, colour);
    }
}

} // namespace

void DrawClockFace(QPainter& painter, const ClockPicture& clock) {
    if (clock.Face) {
        PixelCanvas(painter).Ellipse(clock.FullFace ? FullIconBox : InsetIconBox,
                                     OneColour(*clock.Face));
    }
}

void DrawHandsAndMarks(QPainter& painter, const ClockPicture& clock) {
    PixelCanvas canvas(painter);
    DrawHand(canvas, clock.Hour, clock.HourHand, clock.FilledHands);
    DrawHand(canvas, clock.Minute, clock.MinuteHand, clock.FilledHands);
    if (clock.Marks == HourMarks::EveryHour) {
        for (const QPoint& mark : HourMarkPoints) {
            canvas.Line(mark, mark + QPoint(1, 0), clock.OtherMark); // one pixel
        }
    }
    if (clock.Marks != HourMarks::None) {
        for (const Tick& tick : QuarterTicks) {
            canvas.Line(tick.From, tick.To, clock.QuarterMark);
        }
    }
}
