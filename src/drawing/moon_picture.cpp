#include "drawing/moon_picture.h"

#include <cmath>

#include "astro/angles.h"
#include "drawing/icon_geometry.h"
#include "drawing/pixel_canvas.h"

namespace {

// Orbit positions, degrees.
constexpr double FirstQuarter = 90;
constexpr double FullMoon = 180;
constexpr double LastQuarter = 270;

// Half-width in pixels of the inner ellipse at factor 1. The small disc's is one pixel more
// than its radius, so that at full width the ellipse passes one pixel outside it each side.
constexpr double BigHalfWidth = 18;
constexpr double SmallHalfWidth = 17;

// A chord of the disc: filled counter-clockwise from the radial through First to the radial
// through Second.
struct ChordRadials {
    QPoint First;
    QPoint Second;
};
constexpr ChordRadials LeftHalf{{17, 0}, {17, IconSize}};
constexpr ChordRadials RightHalf{{18, IconSize}, {18, 0}};

// The picture as drawn, or turned half a turn about the icon's centre, as the Moon looks
// from the southern hemisphere. A box's edges lie between pixels and map to 36 - edge; a
// radial point is a pixel and maps to 35 - pixel, so the turned shape covers exactly the
// turned pixels.
struct Turn {
    bool Half;
    int Edge(int edge) const { return Half ? IconSize - edge : edge; }
    int Pixel(int pixel) const { return Half ? IconSize - 1 - pixel : pixel; }
    PixelBox Box(const PixelBox& box) const {
        return {Edge(box.Left), Edge(box.Top), Edge(box.Right), Edge(box.Bottom)};
    }
    QPoint Point(QPoint point) const { return {Pixel(point.x()), Pixel(point.y())}; }
};

} // namespace

void DrawMoonPicture(QPainter& painter, const MoonLook& look, double orbitPosition) {
    PixelCanvas canvas(painter);
    const Turn turn{look.SouthernView};
    const PixelBox& disc = look.Big ? FullIconBox : InsetIconBox;
    const double halfWidth = look.Big ? BigHalfWidth : SmallHalfWidth;
    const ShapePaint light = OneColour(look.Light);
    const ShapePaint dark = OneColour(look.Dark);

    canvas.Ellipse(turn.Box(disc), light);

    // The dark half is the left one while waxing, the right one while waning; the inner
    // ellipse, narrowest at the quarters, is dark for a crescent and lit for a gibbous Moon.
    // A crescent's two dark pieces share one colour, so their order does not matter. The
    // terminator is a half-circle seen edge-on at the angle p of the orbit position, so it
    // projects onto an ellipse of half-width |cos p| of the disc's: the lit width across the
    // middle is then (1 - cos p) / 2 of the disc, the illuminated fraction.
    const bool waxing = orbitPosition <= FullMoon;
    const bool crescent = orbitPosition <= FirstQuarter || orbitPosition > LastQuarter;
    const double factor = std::fabs(CosDeg(orbitPosition));
    const ChordRadials& half = waxing ? LeftHalf : RightHalf;
    canvas.Chord(turn.Box(disc), turn.Point(half.First), turn.Point(half.Second), dark);
    const PixelBox inner{static_cast<int>(IconCentre - factor * halfWidth), disc.Top,
                         static_cast<int>(IconCentre + factor * halfWidth), disc.Bottom};
    canvas.Ellipse(turn.Box(inner), crescent ? dark : light);
}
