// Our own scan conversion of rectangles, ellipses, chords and lines. Pixel (x, y) is taken
// at its centre (x, y). Shapes other than rectangles are painted into a small image of their
// box's device pixels, which is then drawn in one go; rectangles and lines are filled runs.
#include "drawing/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QTransform>

namespace {

// Allows for rounding in the inside test, so that pixels exactly on the curve count in.
constexpr double CurveTolerance = 1e-9;

// Coordinates are kept within 16 bits, which also bounds the work a shape can ask for.
constexpr int CoordinateLimit = 32767;

int Clamped(int value) {
    return std::clamp(value, -CoordinateLimit, CoordinateLimit);
}

// Calls visit(QPoint) for each pixel of the line from one pixel to another, one per step
// along the longer axis, the first included and the last left out. Each pixel is the one
// nearest to the ideal line; of two equally near, the one toward the start.
template <class Visit> void ForEachLinePixel(QPoint from, QPoint to, Visit visit) {
    const QPoint delta = to - from;
    const std::int64_t stepCount = std::max(std::abs(delta.x()), std::abs(delta.y()));
    const auto share = [stepCount](int offset, std::int64_t step) {
        const std::int64_t magnitude =
            (2 * std::abs(offset) * step + stepCount - 1) / (2 * stepCount);
        return static_cast<int>(offset < 0 ? -magnitude : magnitude);
    };
    for (std::int64_t step = 0; step < stepCount; ++step) {
        visit(from + QPoint(share(delta.x(), step), share(delta.y(), step)));
    }
}

struct EllipseShape {
    double CenterX, CenterY; // device pixels
    double RadiusX, RadiusY; // device pixels, half the box's width and height

    EllipseShape(int left, int top, int right, int bottom)
        : CenterX((left + right - 1) / 2.0), CenterY((top + bottom - 1) / 2.0),
          RadiusX((right - left) / 2.0), RadiusY((bottom - top) / 2.0) {}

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

} // namespace

struct PixelCanvas::DeviceBox {
    int Left, Top, Right, Bottom; // device pixels, normalised; right and bottom excluded
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

namespace {

// The part of an ellipse between an arc and its chord: the ellipse's pixels on the arc's
// side of the chord, together with the pixels of the chord drawn as a line.
struct ChordShape {
    EllipseShape Ellipse;
    int Left, Top, Right, Bottom;
    bool Whole = false; // the two radials coincide: the whole ellipse
    QPointF Start, End; // the chord's ends on the ellipse
    double ArcSide = 0; // sign of Cross(End - Start, p - Start) on the arc's side; 0: none
    std::vector<std::pair<int, int>> LineRuns; // per row from Top: first, last x

    ChordShape(int left, int top, int right, int bottom, QPoint first, QPoint second)
        : Ellipse(left, top, right, bottom), Left(left), Top(top), Right(right), Bottom(bottom),
          LineRuns(static_cast<std::size_t>(bottom - top), {1, 0}) {
        const double startAngle = Ellipse.RadialAngle(first.x(), first.y());
        double sweep = Ellipse.RadialAngle(second.x(), second.y()) - startAngle;
        if (sweep <= 0) {
            sweep += 2 * std::numbers::pi;
        }
        Whole = sweep >= 2 * std::numbers::pi - CurveTolerance;
        Start = Ellipse.PointAt(startAngle);
        End = Ellipse.PointAt(startAngle + sweep);
        const double side = Cross(End - Start, Ellipse.PointAt(startAngle + sweep / 2) - Start);
        ArcSide = side > 0 ? 1 : side < 0 ? -1 : 0;
        const QPoint from = NearestBoxPixel(Start);
        const QPoint to = NearestBoxPixel(End);
        ForEachLinePixel(from, to, [this](QPoint pixel) { AddLinePixel(pixel); });
        AddLinePixel(to);
    }

    QPoint NearestBoxPixel(QPointF point) const {
        return {std::clamp(static_cast<int>(std::lround(point.x())), Left, Right - 1),
                std::clamp(static_cast<int>(std::lround(point.y())), Top, Bottom - 1)};
    }

    void AddLinePixel(QPoint pixel) {
        auto& [first, last] = LineRuns[static_cast<std::size_t>(pixel.y() - Top)];
        if (first > last) {
            first = last = pixel.x();
        } else {
            first = std::min(first, pixel.x());
            last = std::max(last, pixel.x());
        }
    }

    bool OnLine(int x, int y) const {
        const auto& [first, last] = LineRuns[static_cast<std::size_t>(y - Top)];
        return x >= first && x <= last;
    }

    bool Contains(int x, int y) const {
        if (y < Top || y >= Bottom || !Ellipse.Contains(x, y)) {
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

inline constexpr int PatternSize = 8; // pixels per side of a hatch pattern

// Rows of the 8 x 8 patterns, the high bit the leftmost pixel; a set bit is a line.
struct HatchPattern {
    BrushStyle Style;
    std::uint8_t Rows[PatternSize];
};
constexpr HatchPattern HatchPatterns[] = {
    {BrushStyle::Horizontal, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}},   // row 4
    {BrushStyle::Vertical, {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}},     // column 4
    {BrushStyle::DiagonalDown, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}}, // x = y
    {BrushStyle::DiagonalUp, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},   // x + y = 7
    {BrushStyle::Cross, {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08}},
    {BrushStyle::DiagonalCross, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
};

int PatternIndex(int coordinate) {
    return ((coordinate % PatternSize) + PatternSize) % PatternSize;
}

} // namespace

bool IsHatchLine(BrushStyle hatch, int x, int y) {
    for (const HatchPattern& pattern : HatchPatterns) {
        if (pattern.Style == hatch) {
            return (pattern.Rows[PatternIndex(y)] & (0x80 >> PatternIndex(x))) != 0;
        }
    }
    return true; // solid
}

PixelCanvas::PixelCanvas(QPainter& painter)
    : painter_(painter), scale_(painter.device()->devicePixelRatio()),
      lineWidth_(std::max(1, static_cast<int>(std::lround(scale_)))) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    const QTransform toDevice =
        QTransform::fromScale(1 / scale_, 1 / scale_) * painter_.worldTransform();
    painter_.setWorldTransform(toDevice);
    const QPaintDevice& device = *painter_.device();
    const QRect devicePixels(0, 0, static_cast<int>(std::lround(device.width() * scale_)),
                             static_cast<int>(std::lround(device.height() * scale_)));
    const QTransform fromScreen = painter_.deviceTransform().inverted();
    visible_ = fromScreen.mapRect(devicePixels);
}

PixelCanvas::~PixelCanvas() {
    painter_.restore();
}

int PixelCanvas::ToDevice(int logical) const {
    return static_cast<int>(std::lround(Clamped(logical) * scale_));
}

PixelCanvas::DeviceBox PixelCanvas::ToDevice(const PixelBox& box) const {
    const int x0 = ToDevice(box.Left);
    const int x1 = ToDevice(box.Right);
    const int y0 = ToDevice(box.Top);
    const int y1 = ToDevice(box.Bottom);
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// Paints the visible pixels of a shape lying in box into an image of its own, then draws
// that image.
template <class Shape>
void PixelCanvas::PaintShape(const DeviceBox& box, const Shape& shape, const ShapePaint& paint) {
    const int left = std::max(box.Left, visible_.left());
    const int top = std::max(box.Top, visible_.top());
    const int right = std::min(box.Right, visible_.right() + 1);
    const int bottom = std::min(box.Bottom, visible_.bottom() + 1);
    if (right <= left || bottom <= top || (!paint.Outline && !paint.Fill)) {
        return;
    }
    QImage tile(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    const QRgb outline = paint.Outline ? paint.Outline->rgba() : 0;
    const QRgb fill = paint.Fill ? paint.Fill->rgba() : 0;
    const QRgb gap = paint.Gap.rgba();
    const auto logical = [this](int device) {
        return static_cast<int>(std::floor(device / scale_));
    };
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y - top));
        for (int x = left; x < right; ++x) {
            if (!shape.Contains(x, y)) {
                continue;
            }
            if (paint.Outline && OnOutline(shape, x, y, lineWidth_)) {
                row[x - left] = outline;
            } else if (paint.Fill) {
                row[x - left] = IsHatchLine(paint.Hatch, logical(x), logical(y)) ? fill : gap;
            }
        }
    }
    painter_.drawImage(left, top, tile);
}

void PixelCanvas::Rectangle(const PixelBox& logicalBox, const ShapePaint& paint) {
    const DeviceBox box = ToDevice(logicalBox);
    if (box.IsEmpty()) {
        return;
    }
    const QRect area(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1));
    QRect inside = area;
    if (paint.Outline) {
        inside = area.adjusted(lineWidth_, lineWidth_, -lineWidth_, -lineWidth_);
        const QRect shown = area.intersected(visible_);
        for (const QRect& band :
             {QRect(area.left(), area.top(), area.width(), lineWidth_),
              QRect(area.left(), area.bottom() - lineWidth_ + 1, area.width(), lineWidth_),
              QRect(area.left(), area.top(), lineWidth_, area.height()),
              QRect(area.right() - lineWidth_ + 1, area.top(), lineWidth_, area.height())}) {
            painter_.fillRect(band.intersected(shown), *paint.Outline);
        }
    }
    if (!paint.Fill || inside.isEmpty()) {
        return;
    }
    if (paint.Hatch == BrushStyle::Solid) {
        painter_.fillRect(inside.intersected(visible_), *paint.Fill);
        return;
    }
    struct Everything {
        bool Contains(int, int) const { return true; }
    };
    const ShapePaint fillOnly{std::nullopt, paint.Fill, paint.Hatch, paint.Gap};
    PaintShape(DeviceBox{inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1},
               Everything{}, fillOnly);
}

void PixelCanvas::Ellipse(const PixelBox& logicalBox, const ShapePaint& paint) {
    const DeviceBox box = ToDevice(logicalBox);
    if (!box.IsEmpty()) {
        PaintShape(box, EllipseShape(box.Left, box.Top, box.Right, box.Bottom), paint);
    }
}

void PixelCanvas::Chord(const PixelBox& logicalBox, QPoint first, QPoint second,
                        const ShapePaint& paint) {
    const DeviceBox box = ToDevice(logicalBox);
    if (box.IsEmpty()) {
        return;
    }
    const auto device = [this](QPoint logical) {
        return QPoint(ToDevice(logical.x()), ToDevice(logical.y()));
    };
    PaintShape(box,
               ChordShape(box.Left, box.Top, box.Right, box.Bottom, device(first), device(second)),
               paint);
}

// The line runs through device pixels, one per step along its longer axis; each step is as
// wide as a one-pixel line across that axis. Along that axis the line starts and ends at the
// side of its logical pixels it comes from, so that it covers its pixels whole, the last one
// left out, in either direction.
void PixelCanvas::Line(QPoint from, QPoint to, QColor colour) {
    const QPoint start(ToDevice(from.x()), ToDevice(from.y()));
    const QPoint end(ToDevice(to.x()), ToDevice(to.y()));
    const QPoint delta = end - start;
    const bool alongX = std::abs(delta.x()) >= std::abs(delta.y());
    const int backwards = (alongX ? delta.x() : delta.y()) < 0 ? lineWidth_ - 1 : 0;
    const QPoint shift = alongX ? QPoint(backwards, 0) : QPoint(0, backwards);
    const QSize step = alongX ? QSize(1, lineWidth_) : QSize(lineWidth_, 1);
    ForEachLinePixel(start + shift, end + shift, [this, colour, step](QPoint pixel) {
        painter_.fillRect(QRect(pixel, step), colour);
    });
}
