// Painting requests with their Windows meaning. Every window keeps a picture of its client
// area that persists between paints: what the program does not redraw stays as it was.
// InvalidateRect marks a part as needing paint; UpdateWindow, or the message loop when it
// has nothing else, sends WM_PAINT; the window procedure draws on the window's picture
// between BeginPaint and EndPaint (with a QPainter, at the picture's device pixel ratio), and
// EndPaint shows the picture on the screen.
#pragma once

#include "platform/handles.h"

class QImage;

// What BeginPaint gives the painter: the window's picture (client pixels at the screen's
// device pixel ratio), the part that needs painting (client pixels), and whether the
// background should be erased (an invalidation asked for it; the layer itself never erases).
struct PAINTSTRUCT {
    QImage* picture;
    bool fErase;
    RECT rcPaint;
};

// Adds rect (client pixels; null for the whole client area) to the window's invalid part;
// erase asks the next painter to erase the background. Returns false for a dead window.
bool InvalidateRect(HWND window, const RECT* rect, bool erase);

// Sends WM_PAINT at once when the window has an invalid part; does nothing otherwise.
bool UpdateWindow(HWND window);

// Starts painting: fills paint, makes the window valid again and returns the window's
// picture (null for a dead window). A painter opened on it must end before EndPaint.
QImage* BeginPaint(HWND window, PAINTSTRUCT* paint);

// Ends painting: shows the picture on the screen.
void EndPaint(HWND window, const PAINTSTRUCT* paint);
