// Drawing with its Windows meaning: colours, pens, brushes (solid and the six hatches), the
// stock objects, selection into a paint context, rectangles, ellipses, chords, lines, text
// colours and modes, text alignment with the current position, TextOut and DrawText.
//
// Coordinates are pixels of the paint context's image, origin top-left, y downwards.
// Shapes are aliased and exclude their right and bottom edges: Rectangle(l, t, r, b)
// covers x in [l, r - 1] and y in [t, b - 1]. Every pen draws one pixel wide. A shape's
// outline is drawn with the selected pen inside that area and the rest is filled with the
// selected brush; with the null pen the brush fills the whole area, with the null brush
// only the outline is drawn. Text is Windows-1252.
//
// A paint context comes from BeginPaint, or from OpenPaintContext on an image. Objects
// deleted while still selected into an open context are released when the last context
// lets go of them; stock objects are never released.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// A colour: red + green x 256 + blue x 65536; the top byte is ignored.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 |
           static_cast<COLORREF>(blue) << 16;
}

// Pen styles for CreatePen.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

// Hatch styles for CreateHatchBrush: 8 x 8 pixel patterns repeating from the image's origin.
inline constexpr int HS_HORIZONTAL = 0; // horizontal lines
inline constexpr int HS_VERTICAL = 1;   // vertical lines
inline constexpr int HS_FDIAGONAL = 2;  // diagonals falling from left to right
inline constexpr int HS_BDIAGONAL = 3;  // diagonals rising from left to right
inline constexpr int HS_CROSS = 4;      // horizontal and vertical lines
inline constexpr int HS_DIAGCROSS = 5;  // both diagonals

// Brush styles of a brush description.
inline constexpr unsigned BS_SOLID = 0;
inline constexpr unsigned BS_NULL = 1;
inline constexpr unsigned BS_HATCHED = 2;

// A brush description for CreateBrushIndirect; lbHatch is an HS_ style when lbStyle is
// BS_HATCHED and is ignored otherwise.
struct LOGBRUSH {
    unsigned lbStyle;
    COLORREF lbColor;
    int lbHatch;
};

// Stock objects for GetStockObject.
inline constexpr int WHITE_BRUSH = 0; // the default brush of a paint context
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7; // the default pen of a paint context
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_FIXED_FONT = 11; // fixed-pitch font, 15-pixel lines
inline constexpr int SYSTEM_FONT = 13;     // proportional bold font, the default font

// Background modes: OPAQUE fills text cells and the gaps of hatches with the background
// colour (the default), TRANSPARENT leaves them as they were.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Text alignment: text starts at its point's top-left (TA_LEFT | TA_TOP, the default);
// with TA_UPDATECP it starts at the current position instead, which then advances by the
// width of the text.
inline constexpr unsigned TA_NOUPDATECP = 0;
inline constexpr unsigned TA_UPDATECP = 1;
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_TOP = 0;

// DrawText formats. Without DT_SINGLELINE each line feed starts a new line below;
// DT_VCENTER and DT_BOTTOM apply to single lines only. DT_CALCRECT draws nothing and moves
// the rectangle's right and bottom edges to where the text would end. Without DT_NOCLIP
// nothing is drawn
// outside the rectangle.
inline constexpr unsigned DT_TOP = 0x000;
inline constexpr unsigned DT_LEFT = 0x000;
inline constexpr unsigned DT_CENTER = 0x001;
inline constexpr unsigned DT_RIGHT = 0x002;
inline constexpr unsigned DT_VCENTER = 0x004;
inline constexpr unsigned DT_BOTTOM = 0x008;
inline constexpr unsigned DT_SINGLELINE = 0x020;
inline constexpr unsigned DT_NOCLIP = 0x100;
inline constexpr unsigned DT_CALCRECT = 0x400;

// A solid pen (PS_SOLID, one pixel wide whatever the width) or the null pen (PS_NULL).
// Null for any other style.
HPEN CreatePen(int style, int width, COLORREF color);

// A brush of one colour.
HBRUSH CreateSolidBrush(COLORREF color);

// A hatched brush: lines of the HS_ pattern in the colour. Null for an unknown style.
HBRUSH CreateHatchBrush(int hatchStyle, COLORREF color);

// A solid, null or hatched brush from its description. Null for an unknown style.
HBRUSH CreateBrushIndirect(const LOGBRUSH* description);

// A stock pen, brush or font (the constants above); null for any other index.
HGDIOBJ GetStockObject(int index);

// Selects a pen, brush or font into the context. Returns the object of that kind selected
// before; null when the handle is not a live object or the previous object had been
// deleted and is now released.
HGDIOBJ SelectObject(HDC context, HGDIOBJ object);

// Deletes a pen, brush or font made by a Create function. Stock objects are left alone
// (true). An object still selected into an open context is released when it is no longer
// selected anywhere. False for a handle that is not a live object.
bool DeleteObject(HGDIOBJ object);

// Background and text colours, background mode and text alignment; each returns the
// previous value.
COLORREF SetBkColor(HDC context, COLORREF color);
int SetBkMode(HDC context, int mode);
COLORREF SetTextColor(HDC context, COLORREF color);
unsigned SetTextAlign(HDC context, unsigned alignment);

// The rectangle x in [left, right - 1], y in [top, bottom - 1]: outline and fill.
bool Rectangle(HDC context, int left, int top, int right, int bottom);

// The ellipse inscribed in the rectangle's pixels, touching its first and last columns and
// rows: outline and fill. Nothing is drawn for an empty rectangle.
bool Ellipse(HDC context, int left, int top, int right, int bottom);

// The part of the rectangle's ellipse cut off by a chord: the arc runs counter-clockwise
// (as seen on the screen) from where the radial through (x1, y1) meets the ellipse to
// where the radial through (x2, y2) meets it, and the straight chord closes it. Two equal
// radials give the whole ellipse. Outline with the pen, interior with the brush.
bool Chord(HDC context, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);

// Sets the current position to (x, y).
void MoveTo(HDC context, int x, int y);

// Draws a line with the pen from the current position to (x, y), leaving the end point
// itself undrawn, and makes (x, y) the current position.
bool LineTo(HDC context, int x, int y);

// Draws length bytes of text with the selected font and text colour, the top-left corner
// at (x, y), or at the current position with TA_UPDATECP. In OPAQUE mode the text's cells
// are filled with the background colour first.
bool TextOut(HDC context, int x, int y, const char* text, int length);

// Draws length bytes of text (all of a NUL-terminated text when length is -1) in the
// rectangle, laid out by the DT_ format: left, centred or right, one line or a line per
// line feed. With TA_UPDATECP the text starts at the current position instead of the
// rectangle's top-left, and the current position advances by the width of the widest
// line. Returns the height of the text drawn in pixels.
int DrawText(HDC context, const char* text, int length, RECT* rect, unsigned format);
