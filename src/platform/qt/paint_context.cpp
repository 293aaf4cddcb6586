// Paint contexts over an image: opening with the default selections, closing, the context's
// colour, mode and alignment settings, and the two ways a pixel is set (pen and brush).
#include "platform/qt/paint_context.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// These formats store one QRgb per pixel, which is what PutPixel writes.
bool HasThirtyTwoBitPixels(const QImage& image) {
    const QImage::Format format = image.format();
    return format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied ||
           format == QImage::Format_RGB32;
}

// Coordinates outside the image are ignored. The raw 32-bit value is stored without a painter or
// clip. An opaque pixel is the same whether premultiplied or not.
void PutPixel(QImage& image, int x, int y, QRgb pixel) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return;
    }
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = pixel;
}

} // namespace

HDC OpenPaintContext(QImage& target) {
    // The caller's image is replaced by a converted copy, and a null image is left as it is.
    if (!target.isNull() && !HasThirtyTwoBitPixels(target)) {
        target = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // PenWidth is in device pixels: a ratio of 2 gives 2, 1.4 rounds to 1, and anything under 0.5
    // is held at 1.
    auto* context = new PlatformPaintContext{
        .Target = &target,
        .Pen = nullptr,
        .Brush = nullptr,
        .Font = nullptr,
        .TextColor = RGB(0, 0, 0),
        .BackgroundColor = RGB(255, 255, 255),
        .BackgroundMode = OPAQUE,
        .TextAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP,
        .CurrentPosition = QPoint(0, 0),
        .Scale = target.devicePixelRatio(),
        .PenWidth = std::max(1, static_cast<int>(std::lround(target.devicePixelRatio())))};
    // Selecting stock objects means Pen, Brush and Font are never null afterwards, and the
    // put-pixel functions dereference them without checking.
    SelectObject(context, GetStockObject(BLACK_PEN));
    SelectObject(context, GetStockObject(WHITE_BRUSH));
    SelectObject(context, GetStockObject(SYSTEM_FONT));
    return context;
}

// A null context is ignored. Each selection is let go before the context is deleted.
void ClosePaintContext(HDC context) {
    if (context == nullptr) {
        return;
    }
    for (HGDIOBJ object : {context->Pen, context->Brush, context->Font}) {
        LetGoOfSelection(object);
    }
    delete context;
}

COLORREF SetBkColor(HDC context, COLORREF color) {
    return std::exchange(context->BackgroundColor, color);
}

int SetBkMode(HDC context, int mode) {
    // An unknown mode leaves the setting unchanged and returns the current mode, the same as a
    // call that succeeded.
    if (mode != OPAQUE && mode != TRANSPARENT) {
        return context->BackgroundMode;
    }
    return std::exchange(context->BackgroundMode, mode);
}

COLORREF SetTextColor(HDC context, COLORREF color) {
    return std::exchange(context->TextColor, color);
}

unsigned SetTextAlign(HDC context, unsigned alignment) {
    return std::exchange(context->TextAlign, alignment);
}

// Red is the low byte, green the next and blue the third, and the top byte is ignored. For
// example, RGB(255, 128, 0), which is 0x0080FF, becomes qRgb(255, 128, 0), fully opaque.
QRgb OpaquePixel(COLORREF color) {
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

void PutPenPixel(PlatformPaintContext& context, int x, int y) {
    if (!context.Pen->Null) {
        PutPixel(*context.Target, x, y, OpaquePixel(context.Pen->Color));
    }
}

// Hatch lines are tested in logical coordinates so the pattern scales. At Scale 2, device pixels 4
// and 5 both test logical 2. Gaps between lines get the background colour only in OPAQUE mode.
void PutBrushPixel(PlatformPaintContext& context, int x, int y) {
    const PlatformGdiObject& brush = *context.Brush;
    if (brush.Null) {
        return;
    }
    const auto logical = [&context](int device) {
        // floor rather than truncation keeps negative pixels in the right cell: device -1 at Scale
        // 2 gives logical -1, where truncation would give 0.
        return static_cast<int>(std::floor(device / context.Scale));
    };
    if (brush.Hatch == SolidBrush || IsHatchLine(brush.Hatch, logical(x), logical(y))) {
        PutPixel(*context.Target, x, y, OpaquePixel(brush.Color));
    } else if (context.BackgroundMode == OPAQUE) {
        PutPixel(*context.Target, x, y, OpaquePixel(context.BackgroundColor));
    }
}
