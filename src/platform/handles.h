// Opaque handles of the platform layer. The logic and the window code hold them and pass
// them back; only the Qt implementation knows what stands behind them.
#pragma once

struct PlatformWindow;
struct PlatformInstance;
struct PlatformMenu;
struct PlatformGdiObject;
struct PlatformPaintContext;

using HWND = PlatformWindow*;
using HINSTANCE = PlatformInstance*;
using HMENU = PlatformMenu*;
using HGDIOBJ = PlatformGdiObject*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HDC = PlatformPaintContext*;
