// The restored window, the information page: where and how big it opens, its growing to
// the size its lines need, and its place and size kept in the settings file. They are kept
// in a section of their own, "[Page]", after the settings' own keys, so that older files
// (which lack it) simply open the page at its default place.
#pragma once

#include "platform/handles.h"
#include "window/application.h"

inline constexpr const char* PageSection = "Page";

// The page's default client size before its lines are measured, in pixels.
inline constexpr int DefaultPageWidth = 640;
inline constexpr int DefaultPageHeight = 440;

// The restored client area the page opens with (screen pixels): the one kept in the file at
// iniPath, or the default size centred in the screen area when the file has none.
RECT InitialPageRect(const char* iniPath);

// Keeps the restored client area of the window in the file at iniPath. Returns false when
// it could not be written.
bool SavePageRect(HWND window, const char* iniPath);

// Grows the restored window about its centre, where it is smaller, to the size the page's
// lines need now, and makes that size the least the desktop may give it.
void FitPageToLines(Application& app);
