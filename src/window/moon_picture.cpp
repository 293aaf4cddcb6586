#include "window/moon_picture.h"

#include <cmath>

#include "astro/angles.h"
#include "platform/gdi.h"
#include "window/icon_geometry.h"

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
    POINT First;
    POINT Second;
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
};

void Select(HDC context, HBRUSH brush, HPEN pen) {
    SelectObject(context, brush);
    SelectObject(context, pen);
}

void FillEllipse(HDC context, const Turn& turn, int left, int top, int right, int bottom) {
    Ellipse(context, turn.Edge(left), turn.Edge(top), turn.Edge(right), turn.Edge(bottom));
}

void FillChord(HDC context, const Turn& turn, const RECT& box, const ChordRadials& half) {
    Chord(context, turn.Edge(box.left), turn.Edge(box.top), turn.Edge(box.right),
          turn.Edge(box.bottom), turn.Pixel(half.First.x), turn.Pixel(half.First.y),
          turn.Pixel(half.Second.x), turn.Pixel(half.Second.y));
}

// The ellipse of the disc's height whose half-width is factor x halfWidth, centred on the
// icon's centre.
void FillInnerEllipse(HDC context, const Turn& turn, const RECT& box, double factor,
                      double halfWidth) {
    FillEllipse(context, turn, static_cast<int>(IconCentre - factor * halfWidth), box.top,
                static_cast<int>(IconCentre + factor * halfWidth), box.bottom);
}

} // namespace

void DrawMoonPicture(HDC context, const Settings& settings, double orbitPosition, bool southernView,
                     const DrawingObjects& objects) {
    const Turn turn{southernView};
    const bool big = settings.BigMoon != 0;
    const RECT& box = big ? FullIconBox : InsetIconBox;
    const double halfWidth = big ? BigHalfWidth : SmallHalfWidth;

    Select(context, objects.LightBrush, objects.LightPen);
    FillEllipse(context, turn, box.left, box.top, box.right, box.bottom);

    // The dark half is the left one while waxing, the right one while waning; the inner
    // ellipse, narrowest at the quarters, is dark for a crescent and lit for a gibbous Moon.
    // A crescent's two dark pieces share one colour, so their order does not matter. The
    // terminator is a half-circle seen edge-on at the angle p of the orbit position, so it
    // projects onto an ellipse of half-width |cos p| of the disc's: the lit width across the
    // middle is then (1 - cos p) / 2 of the disc, the illuminated fraction.
    const bool waxing = orbitPosition <= FullMoon;
    const bool crescent = orbitPosition <= FirstQuarter || orbitPosition > LastQuarter;
    const double factor = std::fabs(CosDeg(orbitPosition));
    Select(context, objects.DarkBrush, objects.DarkPen);
    FillChord(context, turn, box, waxing ? LeftHalf : RightHalf);
    if (!crescent) {
        Select(context, objects.LightBrush, objects.LightPen);
    }
    FillInnerEllipse(context, turn, box, factor, halfWidth);
}
