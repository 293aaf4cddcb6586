// Filled shapes by our own scan conversion: Rectangle, Ellipse and Chord.
//
// A shape is a set of pixels inside its bounding box (right and bottom edges excluded).
// The pen draws the shape's outline, the pixels of the set with a left, right, upper or
// lower neighbour outside it: a one-pixel line that follows the edge. The brush paints the
// rest; with the null pen it paints the outline pixels too.
//
// Pixel (x, y) is taken at its centre (x, y). The ellipse of a box is the one centred in the
// box's pixels with half the box's width and height as radii: its pixels touch the box's
// first and last column and row and nothing beyond.
#include <cmath>
#include <numbers>
#include <utility>

#include <QPointF>

#include "platform/qt/paint_context.h"

namespace {

// Allows for rounding in the inside test, so that pixels exactly on the curve count in.
inline constexpr double CurveTolerance = 1e-9;

struct Box {
    int Left, Top, Right, Bottom; // pixels; Right > Left and Bottom > Top unless empty
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

// The box of two corners in either order, within the coordinate range, in device pixels.
Box NormalizedBox(const PlatformPaintContext& context, int left, int top, int right, int bottom) {
    const int x0 = ToDevicePixel(context, ClampedCoordinate(left));
    const int x1 = ToDevicePixel(context, ClampedCoordinate(right));
    const int y0 = ToDevicePixel(context, ClampedCoordinate(top));
    const int y1 = ToDevicePixel(context, ClampedCoordinate(bottom));
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

struct RectangleShape {
    Box Bounds;
    bool Contains(int x, int y) const {
        return x >= Bounds.Left && x < Bounds.Right && y >= Bounds.Top && y < Bounds.Bottom;
    }
};

struct EllipseShape {
    double CenterX, CenterY; // pixels
    double RadiusX, RadiusY; // pixels, half the box's width and height

    explicit EllipseShape(const Box& box)
        : CenterX((box.Left + box.Right - 1) / 2.0), CenterY((box.Top + box.Bottom - 1) / 2.0),
          RadiusX((box.Right - box.Left) / 2.0), RadiusY((box.Bottom - box.Top) / 2.0) {}

    bool Contains(int x, int y) const {
        const double u = (x - CenterX) / RadiusX;
        const double v = (y - CenterY) / RadiusY;
        return u * u + v * v <= 1 + CurveTolerance;
    }

    // Counter-clockwise angle (as seen on the screen, radians) of the radial through (x, y),
    // measured on the ellipse scaled to a circle, where the radial stays a straight line.
    double RadialAngle(int x, int y) const {
        return std::atan2(-(y - CenterY) / RadiusY, (x - CenterX) / RadiusX);
    }

    // The point of the ellipse at an angle returned by RadialAngle.
    QPointF PointAt(double angle) const {
        return {CenterX + RadiusX * std::cos(angle), CenterY - RadiusY * std::sin(angle)};
    }
};

double Cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// The part of an ellipse between an arc and its chord: the ellipse's pixels on the arc's
// side of the chord, together with the pixels of the chord drawn as a line.
struct ChordShape {
    EllipseShape Ellipse;
    Box Bounds;
    bool Whole;         // the two radials coincide: the whole ellipse
    QPointF Start, End; // the chord's ends on the ellipse, pixels
    double ArcSide;     // sign of Cross(End - Start, p - Start) on the arc's side; 0: none
    std::vector<std::pair<int, int>> LineRuns; // per row from Bounds.Top: first, last x

    ChordShape(const Box& box, int x1, int y1, int x2, int y2)
        : Ellipse(box), Bounds(box), Whole(false), ArcSide(0),
          LineRuns(static_cast<std::size_t>(box.Bottom - box.Top), {1, 0}) {
        const double startAngle = Ellipse.RadialAngle(x1, y1);
        double sweep = Ellipse.RadialAngle(x2, y2) - startAngle;
        if (sweep <= 0) {
            sweep += 2 * std::numbers::pi;
        }
        Whole = sweep >= 2 * std::numbers::pi - CurveTolerance;
        Start = Ellipse.PointAt(startAngle);
        End = Ellipse.PointAt(startAngle + sweep);
        const double side = Cross(End - Start, Ellipse.PointAt(startAngle + sweep / 2) - Start);
        ArcSide = side > 0 ? 1 : side < 0 ? -1 : 0;
        const QPoint first = NearestBoxPixel(Start);
        const QPoint last = NearestBoxPixel(End);
        ForEachLinePixel(first, last, [this](QPoint pixel) { AddLinePixel(pixel); });
        AddLinePixel(last);
    }

    QPoint NearestBoxPixel(QPointF point) const {
        return {
            std::clamp(static_cast<int>(std::lround(point.x())), Bounds.Left, Bounds.Right - 1),
            std::clamp(static_cast<int>(std::lround(point.y())), Bounds.Top, Bounds.Bottom - 1)};
    }

    void AddLinePixel(QPoint pixel) {
        auto& [first, last] = LineRuns[static_cast<std::size_t>(pixel.y() - Bounds.Top)];
        if (first > last) {
            first = last = pixel.x();
        } else {
            first = std::min(first, pixel.x());
            last = std::max(last, pixel.x());
        }
    }

    bool OnLine(int x, int y) const {
        const auto& [first, last] = LineRuns[static_cast<std::size_t>(y - Bounds.Top)];
        return x >= first && x <= last;
    }

    bool Contains(int x, int y) const {
        if (!Ellipse.Contains(x, y)) {
            return false;
        }
        if (Whole || OnLine(x, y)) {
            return true;
        }
        return ArcSide != 0 && Cross(End - Start, QPointF(x, y) - Start) * ArcSide >= 0;
    }
};

// Whether a pixel of the shape lies within width pixels of its edge: a left, right, upper or
// lower neighbour that far or nearer is outside.
template <class Shape> bool OnOutline(const Shape& shape, int x, int y, int width) {
    for (int step = 1; step <= width; ++step) {
        if (!shape.Contains(x - step, y) || !shape.Contains(x + step, y) ||
            !shape.Contains(x, y - step) || !shape.Contains(x, y + step)) {
            return true;
        }
    }
    return false;
}

// Paints the visible pixels of a shape lying in box (device pixels): the outline, one
// logical pixel wide, with the pen, the rest with the brush.
template <class Shape>
void PaintShape(PlatformPaintContext& context, const Box& box, const Shape& shape) {
    const int left = std::max(box.Left, 0);
    const int right = std::min(box.Right, context.Target->width());
    const int top = std::max(box.Top, 0);
    const int bottom = std::min(box.Bottom, context.Target->height());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!shape.Contains(x, y)) {
                continue;
            }
            if (!context.Pen->Null && OnOutline(shape, x, y, context.PenWidth)) {
                PutPenPixel(context, x, y);
            } else {
                PutBrushPixel(context, x, y);
            }
        }
    }
}

} // namespace

bool Rectangle(HDC context, int left, int top, int right, int bottom) {
    const Box box = NormalizedBox(*context, left, top, right, bottom);
    PaintShape(*context, box, RectangleShape{box});
    return true;
}

bool Ellipse(HDC context, int left, int top, int right, int bottom) {
    const Box box = NormalizedBox(*context, left, top, right, bottom);
    if (!box.IsEmpty()) {
        PaintShape(*context, box, EllipseShape(box));
    }
    return true;
}

bool Chord(HDC context, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const Box box = NormalizedBox(*context, left, top, right, bottom);
    if (!box.IsEmpty()) {
        const auto device = [context](int logical) {
            return ToDevicePixel(*context, ClampedCoordinate(logical));
        };
        PaintShape(*context, box, ChordShape(box, device(x1), device(y1), device(x2), device(y2)));
    }
    return true;
}
