// Dialog units: a template's places and sizes are given in quarters of the dialog font's
// average character width (x and widths) and eighths of its line height (y and heights), so
// a dialog keeps its proportions with whatever font it is shown in. Qt-side only.
#pragma once

#include <QFont>
#include <QRect>

// The dialog base units of a font, pixels.
struct DialogBaseUnits {
    int X; // the average width of the 52 letters A to Z and a to z, rounded
    int Y; // the line height
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// Dialog units to pixels, rounded to the nearest pixel (halves away from zero).
int HorizontalPixels(int dialogUnits, const DialogBaseUnits& units);
int VerticalPixels(int dialogUnits, const DialogBaseUnits& units);

// A box given in dialog units (left, top, width, height) in pixels. Its edges are scaled, so
// boxes that touch in dialog units touch in pixels too, never overlapping by a pixel of
// rounding.
QRect PixelBox(int x, int y, int width, int height, const DialogBaseUnits& units);
