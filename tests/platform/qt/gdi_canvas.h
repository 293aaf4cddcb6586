// A small canvas for drawing tests: a transparent image with a paint context open on it, a
// red pen and a blue brush selected, and green as the background colour. The platform's
// test application is made first (the fonts need it).
#pragma once

#include <initializer_list>

#include <QImage>
#include <gtest/gtest.h>

#include "platform/platform_testing.h"
#include "platform/qt/paint_context.h"

inline constexpr QRgb Untouched = 0;                   // transparent, as the canvas starts
inline constexpr COLORREF PenColor = RGB(255, 0, 0);   // red outlines
inline constexpr COLORREF BrushColor = RGB(0, 0, 255); // blue fills
inline constexpr COLORREF GapColor = RGB(0, 255, 0);   // green background colour
inline const QRgb PenPixel = OpaquePixel(PenColor);
inline const QRgb BrushPixel = OpaquePixel(BrushColor);
inline const QRgb GapPixel = OpaquePixel(GapColor);

// A pixel expected to hold a value.
struct PixelCheck {
    int X, Y;
    QRgb Value;
};

class GdiCanvas : public testing::Test {
  protected:
    static constexpr int Size = 40; // pixels per side

    void SetUp() override {
        EnsurePlatformApplication();
        Image.fill(Qt::transparent);
        Context = OpenPaintContext(Image);
        Pen = CreatePen(PS_SOLID, 1, PenColor);
        Brush = CreateSolidBrush(BrushColor);
        SelectObject(Context, Pen);
        SelectObject(Context, Brush);
        SetBkColor(Context, GapColor);
    }

    void TearDown() override {
        ClosePaintContext(Context);
        DeleteObject(Pen);
        DeleteObject(Brush);
    }

    QRgb At(int x, int y) const { return Image.pixel(x, y); }
    void ExpectPixels(std::initializer_list<PixelCheck> checks) const {
        for (const PixelCheck& check : checks) {
            EXPECT_EQ(At(check.X, check.Y), check.Value) << "pixel " << check.X << "," << check.Y;
        }
    }
    bool IsPainted(int x, int y) const {
        return x >= 0 && y >= 0 && x < Size && y < Size && At(x, y) != Untouched;
    }

    QImage Image{Size, Size, QImage::Format_ARGB32_Premultiplied};
    HDC Context = nullptr;
    HPEN Pen = nullptr;
    HBRUSH Brush = nullptr;
};
