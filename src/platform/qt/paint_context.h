// What stands behind the drawing handles: the pens, brushes and fonts, and the paint context
// that draws into an image with them. BeginPaint opens a context on a window's backing
// image and EndPaint closes it; off-screen rendering opens one on any image.
//
// Shapes and lines are written straight into the image's pixels (no painter is active
// meanwhile); text goes through a QPainter opened for each call.
//
// Coordinates are logical pixels. An image with a device pixel ratio above 1 (a picture for
// a HiDPI screen) has that many device pixels per logical one: shapes are scan-converted at
// the device pixels, so their curves are as fine as the screen, pens and hatch lines are
// as wide as one logical pixel, and text is drawn with the font scaled. The image must have
// 32-bit pixels (ARGB32, its premultiplied form or RGB32); any other format is converted to
// premultiplied ARGB32 when the context opens. Pixels nothing draws on keep their value, so
// a transparent image stays transparent there.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRgb>

#include "platform/gdi.h"

enum class GdiObjectKind { Pen, Brush, Font };

// The two fonts a context can select: the proportional system font and the fixed-pitch one.
enum class GdiFontFace { System, Fixed };

inline constexpr int SolidBrush = -1; // PlatformGdiObject::Hatch of a solid brush

struct PlatformGdiObject {
    GdiObjectKind Kind;
    bool Null;          // the null pen or brush: draws nothing
    COLORREF Color;     // pen colour; brush colour (the lines' colour for a hatch)
    int Hatch;          // brushes: an HS_ style, or SolidBrush
    GdiFontFace Face;   // fonts only
    int Selections;     // how many open contexts hold it selected
    bool DeletePending; // deleted while selected: released when the last context lets go
};

struct PlatformPaintContext {
    QImage* Target;
    HPEN Pen;
    HBRUSH Brush;
    HFONT Font;
    COLORREF TextColor;
    COLORREF BackgroundColor;
    int BackgroundMode;     // OPAQUE or TRANSPARENT
    unsigned TextAlign;     // TA_ flags
    QPoint CurrentPosition; // pixels, for MoveTo, LineTo and TA_UPDATECP
    double Scale;           // device pixels per logical pixel (the image's pixel ratio)
    int PenWidth;           // device pixels of a one-pixel pen line: Scale rounded, at least 1
};

// The device pixel of a logical coordinate.
inline int ToDevicePixel(const PlatformPaintContext& context, int logical) {
    return static_cast<int>(std::lround(logical * context.Scale));
}

// Opens a context drawing into target with the defaults of a fresh context: black pen,
// white brush, system font, black text on white in OPAQUE mode, TA_LEFT | TA_TOP, current
// position (0, 0). The image must outlive the context.
HDC OpenPaintContext(QImage& target);

// Lets go of the selected objects (releasing those deleted meanwhile) and frees the context.
void ClosePaintContext(HDC context);

// The pixel value of a colour, opaque.
QRgb OpaquePixel(COLORREF color);

// Sets device pixel (x, y) of the context's image to the pen's colour; nothing for the null
// pen or a pixel outside the image.
void PutPenPixel(PlatformPaintContext& context, int x, int y);

// Sets pixel (x, y) as the brush paints it: its colour, or for a hatch the line colour on
// the pattern's lines and, in OPAQUE mode, the background colour in the gaps. Nothing for
// the null brush or a pixel outside the image.
void PutBrushPixel(PlatformPaintContext& context, int x, int y);

// Whether the 8 x 8 pattern of hatch style hatch has a line at logical pixel (x, y).
bool IsHatchLine(int hatch, int x, int y);

// Coordinates are 16-bit as on Windows 3.1: larger values are brought into that range, which
// also bounds the work a line or a shape can ask for.
inline constexpr int CoordinateLimit = 32767;

inline int ClampedCoordinate(int value) {
    return std::clamp(value, -CoordinateLimit, CoordinateLimit);
}

inline QPoint ClampedPoint(int x, int y) {
    return QPoint(ClampedCoordinate(x), ClampedCoordinate(y));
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

// Ends one context's selection of an object, releasing it if it was deleted meanwhile and
// no other context holds it.
void LetGoOfSelection(HGDIOBJ object);

// The Qt font standing for a stock font, sized so that its lines fit the font's line step.
QFont QtFontFor(GdiFontFace face);
