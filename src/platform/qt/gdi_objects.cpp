// Pens, brushes and fonts: creation, the stock objects, selection into a paint context and
// deletion. Every object made by a Create function is registered until it is released, so
// that a stale or foreign handle is refused instead of being used.
#include <unordered_set>

#include "platform/qt/paint_context.h"

namespace {

std::unordered_set<HGDIOBJ>& LiveObjects() {
    static std::unordered_set<HGDIOBJ> objects;
    return objects;
}

PlatformGdiObject StockPen(bool isNull, COLORREF color) {
    return {GdiObjectKind::Pen, isNull, color, SolidBrush, GdiFontFace::System, 0, false};
}

PlatformGdiObject StockBrush(bool isNull, COLORREF color) {
    return {GdiObjectKind::Brush, isNull, color, SolidBrush, GdiFontFace::System, 0, false};
}

PlatformGdiObject StockFont(GdiFontFace face) {
    return {GdiObjectKind::Font, false, RGB(0, 0, 0), SolidBrush, face, 0, false};
}

struct StockEntry {
    int Index; // the GetStockObject constant
    PlatformGdiObject Object;
};

StockEntry StockObjects[] = {
    {WHITE_BRUSH, StockBrush(false, RGB(255, 255, 255))},
    {BLACK_BRUSH, StockBrush(false, RGB(0, 0, 0))},
    {NULL_BRUSH, StockBrush(true, RGB(0, 0, 0))},
    {WHITE_PEN, StockPen(false, RGB(255, 255, 255))},
    {BLACK_PEN, StockPen(false, RGB(0, 0, 0))},
    {NULL_PEN, StockPen(true, RGB(0, 0, 0))},
    {ANSI_FIXED_FONT, StockFont(GdiFontFace::Fixed)},
    {SYSTEM_FONT, StockFont(GdiFontFace::System)},
};

bool IsStock(HGDIOBJ object) {
    for (StockEntry& entry : StockObjects) {
        if (&entry.Object == object) {
            return true;
        }
    }
    return false;
}

// A stock object, or one made by a Create function and not deleted since. The registry is
// asked before the object is looked at, so a released handle is never read.
bool IsLive(HGDIOBJ object) {
    return IsStock(object) || (LiveObjects().contains(object) && !object->DeletePending);
}

HGDIOBJ Register(const PlatformGdiObject& object) {
    HGDIOBJ created = new PlatformGdiObject(object);
    LiveObjects().insert(created);
    return created;
}

void Release(HGDIOBJ object) {
    LiveObjects().erase(object);
    delete object;
}

bool IsHatchStyle(int style) {
    return style >= HS_HORIZONTAL && style <= HS_DIAGCROSS;
}

HBRUSH CreateBrush(bool isNull, COLORREF color, int hatch) {
    return Register({GdiObjectKind::Brush, isNull, color, hatch, GdiFontFace::System, 0, false});
}

} // namespace

HPEN CreatePen(int style, int /*width: every pen draws one pixel wide*/, COLORREF color) {
    if (style != PS_SOLID && style != PS_NULL) {
        return nullptr;
    }
    return Register(
        {GdiObjectKind::Pen, style == PS_NULL, color, SolidBrush, GdiFontFace::System, 0, false});
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return CreateBrush(false, color, SolidBrush);
}

HBRUSH CreateHatchBrush(int hatchStyle, COLORREF color) {
    if (!IsHatchStyle(hatchStyle)) {
        return nullptr;
    }
    return CreateBrush(false, color, hatchStyle);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* description) {
    switch (description->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(description->lbColor);
    case BS_NULL:
        return CreateBrush(true, description->lbColor, SolidBrush);
    case BS_HATCHED:
        return CreateHatchBrush(description->lbHatch, description->lbColor);
    default:
        return nullptr;
    }
}

HGDIOBJ GetStockObject(int index) {
    for (StockEntry& entry : StockObjects) {
        if (entry.Index == index) {
            return &entry.Object;
        }
    }
    return nullptr;
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) {
    if (context == nullptr || !IsLive(object)) {
        return nullptr;
    }
    HGDIOBJ& slot = object->Kind == GdiObjectKind::Pen     ? context->Pen
                    : object->Kind == GdiObjectKind::Brush ? context->Brush
                                                           : context->Font;
    HGDIOBJ previous = slot;
    slot = object;
    ++object->Selections;
    if (previous == nullptr) {
        return nullptr;
    }
    LetGoOfSelection(previous);
    return IsLive(previous) ? previous : nullptr;
}

bool DeleteObject(HGDIOBJ object) {
    if (!IsLive(object)) {
        return false;
    }
    if (IsStock(object)) {
        return true;
    }
    if (object->Selections > 0) {
        object->DeletePending = true;
    } else {
        Release(object);
    }
    return true;
}

void LetGoOfSelection(HGDIOBJ object) {
    --object->Selections;
    if (object->DeletePending && object->Selections == 0) {
        Release(object);
    }
}
