// Lines: the current position, LineTo with the pen, and the pixels a line is made of.
#include "platform/qt/paint_context.h"

void MoveTo(HDC context, int x, int y) {
    context->CurrentPosition = ClampedPoint(x, y);
}

bool LineTo(HDC context, int x, int y) {
    const QPoint end = ClampedPoint(x, y);
    ForEachLinePixel(context->CurrentPosition, end,
                     [context](QPoint pixel) { PutPenPixel(*context, pixel.x(), pixel.y()); });
    context->CurrentPosition = end;
    return true;
}
