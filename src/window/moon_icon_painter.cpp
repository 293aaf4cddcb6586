#include "window/moon_icon_painter.h"

#include "platform/gdi.h"
#include "platform/painting.h"
#include "platform/window.h"
#include "reports/moon_status.h"
#include "window/clock_drawing.h"
#include "window/info_page_painter.h"
#include "window/moon_picture.h"
#include "window/sky_level.h"

namespace {

// The brush and pen the background rectangle is drawn with.
struct Fill {
    HBRUSH Brush;
    HPEN Pen;
};

Fill StockFill(int brush, int pen) {
    return {GetStockObject(brush), GetStockObject(pen)};
}

// The chosen background colour or hatch. Minimized, "Transparent" (colour 0) draws nothing
// and the outline takes the background's colour unless a text colour is chosen; restored,
// the page is black for "Transparent" and its outline white unless a text colour other than
// the background's is chosen.
Fill PlainBackground(const Settings& settings, const DrawingObjects& objects, bool minimized) {
    const bool textColorChosen = settings.TextSelection != 0;
    if (settings.BackgroundSelection == 0) {
        if (minimized) {
            return StockFill(NULL_BRUSH, NULL_PEN);
        }
        return {GetStockObject(BLACK_BRUSH),
                textColorChosen ? objects.TextPen : GetStockObject(WHITE_PEN)};
    }
    if (minimized) {
        return {objects.BackgroundBrush, textColorChosen ? objects.TextPen : objects.BackgroundPen};
    }
    const bool textLikeBackground = settings.TextSelection == settings.BackgroundSelection;
    return {objects.BackgroundBrush,
            textColorChosen && !textLikeBackground ? objects.TextPen : GetStockObject(WHITE_PEN)};
}

// Makes the whole set of drawing objects again for a new sky level.
void RebuildForSkyLevel(HDC context, const Settings& settings, uint8_t level,
                        DrawingObjects& objects) {
    objects.SkyLevel = level;
    DeleteDrawingObjects(context, objects);
    CreateDrawingObjects(settings, objects);
}

// The sky at the local time dayFraction: full blue by day, black by night and a blue that
// follows the Sun through twilight, rebuilding the objects when the level is new (through
// twilight on every paint).
Fill SkyBackground(HDC context, const Settings& settings, double dayFraction,
                   const DailyEphemeris& ephemeris, DrawingObjects& objects) {
    switch (SkyPhaseAt(dayFraction, ephemeris)) {
    case SkyPhase::Day:
        if (objects.SkyLevel != FullSkyLevel) {
            RebuildForSkyLevel(context, settings, FullSkyLevel, objects);
        }
        break;
    case SkyPhase::Night:
        return {objects.NightBrush, objects.NightPen};
    case SkyPhase::Twilight:
        RebuildForSkyLevel(context, settings, TwilightSkyLevel(dayFraction, ephemeris), objects);
        break;
    }
    return {objects.SkyBrush, objects.SkyPen};
}

// The background effect of the minimized icon: the sky follows the Sun always (LLBETwi) or
// while the Moon is up (LLBEInSky, the icon being transparent while it is not); with
// neither, the chosen background.
Fill ChooseBackground(HDC context, bool minimized, const Settings& settings,
                      const ClockState& clock, const DailyEphemeris& ephemeris,
                      const SkyTexts& texts, DrawingObjects& objects) {
    if (!minimized) {
        return PlainBackground(settings, objects, minimized);
    }
    const bool moonUp = texts.MoonState == MoonIsUp;
    if (settings.LLBEInSky != 0 && !moonUp) {
        return StockFill(NULL_BRUSH, NULL_PEN);
    }
    if (settings.LLBETwi != 0 || settings.LLBEInSky != 0) {
        return SkyBackground(context, settings, clock.DayFraction, ephemeris, objects);
    }
    return PlainBackground(settings, objects, minimized);
}

} // namespace

void PaintClientArea(HDC context, const RECT& client, bool minimized, const Settings& settings,
                     const ObserverLocation& location, bool southernView, const ClockState& clock,
                     const DailyEphemeris& ephemeris, const SkyTexts& texts,
                     DrawingObjects& objects, WindowState& state) {
    const bool backgroundDrawn = minimized || !state.PageDrawn;
    if (backgroundDrawn) {
        const Fill fill =
            ChooseBackground(context, minimized, settings, clock, ephemeris, texts, objects);
        SelectObject(context, fill.Brush);
        SelectObject(context, fill.Pen);
        Rectangle(context, client.left, client.top, client.right, client.bottom);
    }

    const bool layerDrawn = minimized || !state.LayerDrawn;
    const bool clockShown = settings.ClkNoClock == 0;
    if (layerDrawn) {
        if (clockShown) {
            DrawClockFace(context, settings, objects);
        }
        if (settings.ClkOnlyClock == 0) {
            DrawMoonPicture(context, settings, ephemeris.OrbitPosition, southernView, objects);
        }
    }
    if (!minimized) {
        DrawInfoPage(context, client, backgroundDrawn, settings, location, clock, ephemeris, texts);
    }
    if (clockShown && layerDrawn) {
        DrawHandsAndMarks(context, settings, clock, objects);
    }

    state.PageDrawn = state.PageDrawn || backgroundDrawn;
    state.LayerDrawn = state.LayerDrawn || layerDrawn;
}

void PaintWindow(HWND window, const Settings& settings, const ObserverLocation& location,
                 bool southernView, const ClockState& clock, const DailyEphemeris& ephemeris,
                 const SkyTexts& texts, DrawingObjects& objects, WindowState& state) {
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    if (context == nullptr) {
        return;
    }
    const bool minimized = IsIconic(window);
    if (minimized) {
        DefWindowProc(window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(context), 0);
    }
    RECT client;
    GetClientRect(window, &client);
    PaintClientArea(context, client, minimized, settings, location, southernView, clock, ephemeris,
                    texts, objects, state);
    EndPaint(window, &paint);
}
