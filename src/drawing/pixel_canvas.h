// Shapes with the icon's pixel rules, painted through a QPainter at the device pixel ratio.
//
// Coordinates are logical pixels, origin top-left, y downwards. A box covers x from Left
// to Right - 1 and y from Top to Bottom - 1: its right and bottom edges lie just outside.
// Shapes are aliased. A shape's outline, the pixels of the shape with a left, right, upper or
// lower neighbour outside it, is drawn one logical pixel wide in the outline colour inside
// the shape's area; the fill paints the rest (all of it without an outline colour).
//
// On a device with a pixel ratio above 1 the shapes are scan-converted at the device's own
// pixels: curves are as fine as the screen, outlines, lines and hatch lines as wide as one
// logical pixel. Pixels no shape covers keep what the device held.
#pragma once

#include <optional>

#include <QColor>
#include <QPoint>
#include <QRect>

#include "settings/option_lists.h"

class QPainter;

// A box of pixels in either corner order; right and bottom edges excluded.
struct PixelBox {
    int Left, Top, Right, Bottom;
};

// How a shape is painted. A hatched fill draws Fill on the lines of the 8 x 8 pattern
// (repeating from the painter's origin) and Gap between them.
struct ShapePaint {
    std::optional<QColor> Outline; // none: the fill covers the outline's pixels too
    std::optional<QColor> Fill;    // none: only the outline is drawn
    BrushStyle Hatch = BrushStyle::Solid;
    QColor Gap = Qt::white;
};

// A shape in one colour, outline and fill alike.
inline ShapePaint OneColour(QColor colour) {
    return {colour, colour};
}

// Whether the 8 x 8 pattern of a hatch style has a line at logical pixel (x, y); true
// everywhere for Solid.
bool IsHatchLine(BrushStyle hatch, int x, int y);

// Draws shapes on a painter in its device's pixels. The painter's world transform should
// be at most a translation by whole pixels; it is restored when the canvas goes.
class PixelCanvas {
  public:
    explicit PixelCanvas(QPainter& painter);
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    // The rectangle of the box.
    void Rectangle(const PixelBox& box, const ShapePaint& paint);

    // The ellipse centred in the box's pixels with half its width and height as radii: it
    // touches the box's first and last column and row. Nothing for an empty box.
    void Ellipse(const PixelBox& box, const ShapePaint& paint);

    // The part of the box's ellipse between an arc and its chord: the arc runs
    // counter-clockwise (as seen on the screen) from where the radial through pixel first
    // meets the ellipse to where the radial through pixel second meets it. Two equal
    // radials give the whole ellipse.
    void Chord(const PixelBox& box, QPoint first, QPoint second, const ShapePaint& paint);

    // A line from one pixel to another, the first drawn and the last left out: one pixel
    // per step of the longer axis, each the pixel nearest to the ideal line.
    void Line(QPoint from, QPoint to, QColor colour);

  private:
    struct DeviceBox;
    template <class Shape>
    void PaintShape(const DeviceBox& box, const Shape& shape, const ShapePaint& paint);
    DeviceBox ToDevice(const PixelBox& box) const;
    int ToDevice(int logical) const;

    QPainter& painter_;
    double scale_;  // device pixels per logical pixel
    int lineWidth_; // device pixels of a one-pixel line: the scale rounded, at least 1
    QRect visible_; // the device's pixels in the canvas's coordinates
};
