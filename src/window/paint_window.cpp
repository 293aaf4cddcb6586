/*
 * Answers a paint of the main window by drawing with a QPainter into the QImage that BeginPaint
 * returns. Minimized, it paints the icon scene; restored, it paints the information page with that
 * scene placed in its corner. The page flags in WindowState choose which parts are redrawn, and
 * both are set once painting is done.
 */
#include "window/paint_window.h"

#include <QImage>
#include <QPainter>

#include "drawing/page_picture.h"
#include "drawing/pictures_from_options.h"
#include "platform/painting.h"
#include "platform/window.h"

void PaintWindow(HWND window, const Settings& settings, const ObserverLocation& location,
                 bool southernView, const ClockState& clock, const DailyEphemeris& ephemeris,
                 const SkyTexts& texts, WindowState& state) {
    PAINTSTRUCT paint;
    QImage* picture = BeginPaint(window, &paint);
    // With no picture, nothing is painted, the flags stay as they were and EndPaint is not called.
    if (picture == nullptr) {
        return;
    }
    const bool minimized = IsIconic(window);
    if (minimized) {
        DefWindowProc(window, WM_ICONERASEBKGND, 0, 0); // what lies behind shows through
    }
    const Options options = DecodeOptions(settings);
    const IconScene icon = IconSceneFor(options, clock, ephemeris, texts.MoonState, southernView,
                                        minimized ? IconPlace::Desktop : IconPlace::PageCorner);
    QPainter painter(picture);
    if (minimized) {
        PaintIcon(painter, icon);
    } else {
        RECT client;
        GetClientRect(window, &client);
        // A cleared flag asks for its part to be drawn again.
        const PageParts parts{!state.PageDrawn, !state.LayerDrawn};
        InfoPageLines lines;
        BuildInfoPageLines(settings, location, clock, ephemeris, texts, lines);
        PaintPage(
            painter,
            QRect(client.left, client.top, client.right - client.left, client.bottom - client.top),
            icon, lines, PageLookFor(options), parts);
    }
    // Whatever was missing has been drawn (the icon draws everything every time).
    state.PageDrawn = true;
    state.LayerDrawn = true;
    // The painter is ended before EndPaint so that its drawing is finished in the image first.
    painter.end();
    EndPaint(window, &paint);
}
