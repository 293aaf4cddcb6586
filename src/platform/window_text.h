// The window title (for the minimized applet, the text under its icon).
#pragma once

#include "platform/handles.h"

// Sets the title of the window; text is Windows-1252 and NUL-terminated.
void SetWindowText(HWND window, const char* text);
