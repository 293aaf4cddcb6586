// Opaque handles of the platform layer and the two small geometry records every part of it
// shares. The logic and the window code hold handles and pass them back; only the Qt
// implementation knows what stands behind them.
#pragma once

struct PlatformWindow;
struct PlatformInstance;
struct PlatformMenu;
struct PlatformCursor;
struct PlatformIcon;

using HWND = PlatformWindow*;
using HINSTANCE = PlatformInstance*;
using HMENU = PlatformMenu*;
using HCURSOR = PlatformCursor*;
using HICON = PlatformIcon*;

// A rectangle in pixels; right and bottom lie just outside it (Windows' convention), so the
// width is right - left.
struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

// A width and height in pixels.
struct SIZE {
    int cx;
    int cy;
};

// A point in pixels.
struct POINT {
    int x;
    int y;
};
