// Lines: the current position, LineTo with the pen, and the pixels a line is made of.
#include "platform/qt/paint_context.h"

void MoveTo(HDC context, int x, int y) {
    context->CurrentPosition = ClampedPoint(x, y);
}

// The line runs through device pixels; each of its steps puts a square as wide as the pen.
bool LineTo(HDC context, int x, int y) {
    const QPoint end = ClampedPoint(x, y);
    const auto device = [context](QPoint logical) {
        return QPoint(ToDevicePixel(*context, logical.x()), ToDevicePixel(*context, logical.y()));
    };
    const int width = context->PenWidth;
    ForEachLinePixel(device(context->CurrentPosition), device(end), [context, width](QPoint pixel) {
        for (int dy = 0; dy < width; ++dy) {
            for (int dx = 0; dx < width; ++dx) {
                PutPenPixel(*context, pixel.x() + dx, pixel.y() + dy);
            }
        }
    });
    context->CurrentPosition = end;
    return true;
}
