#include "window/drawing_objects.h"

#include <array>

#include "platform/gdi.h"
#include "settings/option_lists.h"

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF LightGray = RGB(192, 192, 192);
constexpr COLORREF DarkGray = RGB(128, 128, 128);
constexpr COLORREF Teal = RGB(0, 128, 128); // the "Gray" of the colour table

constexpr int NoHatch = -1; // a solid brush

// The platform's hatch of a background brush style.
int HatchOf(BrushStyle style) {
    switch (style) {
    case BrushStyle::Solid:
        return NoHatch;
    case BrushStyle::Cross:
        return HS_CROSS;
    case BrushStyle::DiagonalCross:
        return HS_DIAGCROSS;
    case BrushStyle::DiagonalUp:
        return HS_BDIAGONAL; // rising from left to right
    case BrushStyle::DiagonalDown:
        return HS_FDIAGONAL; // falling from left to right
    case BrushStyle::Horizontal:
        return HS_HORIZONTAL;
    case BrushStyle::Vertical:
        return HS_VERTICAL;
    }
    return NoHatch;
}

// Every brush and every pen of the set, in the order they are deleted.
constexpr std::array Brushes = {
    &DrawingObjects::BackgroundBrush, &DrawingObjects::FaceBrush, &DrawingObjects::LightBrush,
    &DrawingObjects::DarkBrush,       &DrawingObjects::SkyBrush,  &DrawingObjects::NightBrush,
};
constexpr std::array Pens = {
    &DrawingObjects::LightPen,         &DrawingObjects::DarkPen,       &DrawingObjects::SkyPen,
    &DrawingObjects::NightPen,         &DrawingObjects::FacePen,       &DrawingObjects::TextPen,
    &DrawingObjects::BackgroundPen,    &DrawingObjects::MinuteHandPen, &DrawingObjects::HourHandPen,
    &DrawingObjects::ThreeHourMarkPen, &DrawingObjects::OtherMarkPen,
};

// The hatch of the background brush: none unless both a background colour and a hatch
// style (a valid one) are chosen.
int BackgroundHatch(const Settings& settings) {
    if (settings.BackgroundSelection == 0 || settings.Hatch == 0 ||
        !IsListIndex(settings.Hatch, HatchCount)) {
        return NoHatch;
    }
    return HatchOf(Hatches[settings.Hatch].Style);
}

HBRUSH MakeBrush(COLORREF color, int hatch = NoHatch) {
    const LOGBRUSH description{hatch == NoHatch ? BS_SOLID : BS_HATCHED, color, hatch};
    return CreateBrushIndirect(&description);
}

HPEN MakePen(COLORREF color) {
    return CreatePen(PS_SOLID, 1, color);
}

// The lit part of the Moon: white, or light gray whatever RBLtLtGray says.
COLORREF LightColor(const Settings& settings) {
    return settings.RBLtWhite != 0 ? White : LightGray;
}

// The dark part: black, dark gray, or the table's "Gray" whatever RBDkGray says.
COLORREF DarkColor(const Settings& settings) {
    if (settings.RBDkBlack != 0) {
        return Black;
    }
    return settings.RBDkDkGray != 0 ? DarkGray : Teal;
}

} // namespace

COLORREF ColorOfIndex(int16_t index) {
    return IsListIndex(index, ColorCount) ? ColorValue(Colors[index]) : Black;
}

void CreateDrawingObjects(const Settings& settings, DrawingObjects& objects) {
    objects.BackgroundBrush =
        MakeBrush(ColorOfIndex(settings.BackgroundSelection), BackgroundHatch(settings));
    const COLORREF light = LightColor(settings);
    objects.LightBrush = MakeBrush(light);
    objects.LightPen = MakePen(light);
    const COLORREF dark = DarkColor(settings);
    objects.DarkBrush = MakeBrush(dark);
    objects.DarkPen = MakePen(dark);
    const COLORREF sky = RGB(0, 0, objects.SkyLevel);
    objects.SkyBrush = MakeBrush(sky);
    objects.SkyPen = MakePen(sky);
    objects.NightBrush = MakeBrush(Black);
    objects.NightPen = MakePen(Black);
    const COLORREF face = ColorOfIndex(settings.FaceColor);
    objects.FaceBrush = MakeBrush(face);
    objects.FacePen = MakePen(face);
    objects.TextPen = MakePen(ColorOfIndex(settings.TextSelection));
    objects.BackgroundPen = MakePen(ColorOfIndex(settings.BackgroundSelection));
    objects.MinuteHandPen = MakePen(ColorOfIndex(settings.MinHandColor));
    objects.HourHandPen = MakePen(ColorOfIndex(settings.HourHandColor));
    objects.ThreeHourMarkPen = MakePen(ColorOfIndex(settings.Mark3Color));
    objects.OtherMarkPen = MakePen(ColorOfIndex(settings.OtherMarkColor));
}

void DeleteDrawingObjects(HDC context, DrawingObjects& objects) {
    SelectObject(context, GetStockObject(NULL_BRUSH));
    for (const auto brush : Brushes) {
        DeleteObject(objects.*brush);
        objects.*brush = nullptr;
    }
    SelectObject(context, GetStockObject(NULL_PEN));
    for (const auto pen : Pens) {
        DeleteObject(objects.*pen);
        objects.*pen = nullptr;
    }
}
