/*
 * Paints and measures the information page from the lines BuildInfoPageLines produces. Each line
 * is drawn in a stock font at its own position. Measuring takes the farthest right and bottom
 * reached by any line's computed rectangle, plus a margin.
 */
#include "window/info_page_painter.h"

#include <algorithm>

#include "platform/gdi.h"
#include "reports/info_page_lines.h"
#include "window/drawing_objects.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);

// White text unless a text colour other than the background's is chosen.
COLORREF TextColor(const Settings& settings) {
    // Index 0, or a text colour equal to the background's, falls back to white.
    if (settings.TextSelection == 0 || settings.TextSelection == settings.BackgroundSelection) {
        return White;
    }
    return ColorOfIndex(settings.TextSelection);
}

int StockFontOf(PageLineFont font) {
    return font == PageLineFont::System ? SYSTEM_FONT : ANSI_FIXED_FONT;
}

// The room left beyond the page's widest line and below its lowest, pixels.
constexpr int PageMargin = 8;

} // namespace

void DrawInfoPage(HDC context, const RECT& client, bool backgroundDrawn, const Settings& settings,
                  const ObserverLocation& location, const ClockState& clock,
                  const DailyEphemeris& ephemeris, const SkyTexts& texts) {
    SetBkMode(context, OPAQUE);
    SetBkColor(context, ColorOfIndex(settings.BackgroundSelection));
    // The context's previous text colour is kept so that it can be restored after the loop.
    const COLORREF previousTextColor = SetTextColor(context, TextColor(settings));
    SetTextAlign(context, TA_UPDATECP);

    InfoPageLines page;
    BuildInfoPageLines(settings, location, clock, ephemeris, texts, page);
    for (int index = 0; index < page.Count; ++index) {
        const PageLine& line = page.Lines[index];
        // On a paint without the background, only the lines in the system font are drawn again.
        if (line.Font == PageLineFont::Fixed && !backgroundDrawn) {
            continue; // the page stays as the last full paint left it
        }
        SelectObject(context, GetStockObject(StockFontOf(line.Font)));
        MoveTo(context, line.X, line.Y);
        RECT bounds = client;
        DrawText(context, line.Text, -1, &bounds, 0);
    }

    SelectObject(context, GetStockObject(SYSTEM_FONT));
    SetTextColor(context, previousTextColor);
}

SIZE MeasureInfoPage(HDC context, const Settings& settings, const ObserverLocation& location,
                     const ClockState& clock, const DailyEphemeris& ephemeris,
                     const SkyTexts& texts) {
    InfoPageLines page;
    BuildInfoPageLines(settings, location, clock, ephemeris, texts, page);
    SIZE extent{0, 0};
    for (int index = 0; index < page.Count; ++index) {
        const PageLine& line = page.Lines[index];
        SelectObject(context, GetStockObject(StockFontOf(line.Font)));
        // The rectangle starts with zero size at the line's origin; DT_CALCRECT widens its right
        // and bottom to the text's extent without drawing.
        RECT cell{line.X, line.Y, line.X, line.Y};
        DrawText(context, line.Text, -1, &cell, DT_CALCRECT);
        // For example, a line at X 10 that is 200 pixels wide gives a width of at least 218. With
        // no lines the size stays 0 by 0.
        extent.cx = std::max<int>(extent.cx, cell.right + PageMargin);
        extent.cy = std::max<int>(extent.cy, cell.bottom + PageMargin);
    }
    SelectObject(context, GetStockObject(SYSTEM_FONT));
    return extent;
}
