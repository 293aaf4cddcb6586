// The analogue clock of the icon: its face, its two hands and its hour marks, in the
// 36 x 36 icon box at the painter's origin.
#pragma once

#include <optional>

#include <QColor>
#include <QPoint>

#include "settings/options.h"

class QPainter;

// A hand's outline points, icon pixels.
struct HandOutline {
    QPoint Tip, Left, Right, Tail;
};

// What the clock shows. Its marks (HourMarks): none; EveryThirdHour, two-pixel ticks
// pointing inwards at 12, 3, 6 and 9; EveryHour, a dot at every hour and the ticks over the
// dots of 12, 3, 6 and 9.
struct ClockPicture {
    std::optional<QColor> Face; // none: "No Face"
    bool FullFace;              // the face fills the whole box, else the box two pixels in
    HandOutline Hour, Minute;
    QColor HourHand, MinuteHand;
    bool FilledHands; // a centre line from tail to tip and a cross line inside each outline
    HourMarks Marks;
    QColor QuarterMark, OtherMark;
};

// The face: a disc of the face colour; nothing without one.
void DrawClockFace(QPainter& painter, const ClockPicture& clock);

// The hour hand, then the minute hand over it, as outlines through their points; then the
// hour marks.
void DrawHandsAndMarks(QPainter& painter, const ClockPicture& clock);
