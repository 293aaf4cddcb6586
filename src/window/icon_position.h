// The icon's place kept in the settings ("Preserve icon's screen position", SaveIconPos):
// taken from the window wherever it is, and saved as soon as the icon is moved, so that the
// next start finds it there however this run ends.
#pragma once

#include "platform/handles.h"
#include "window/application.h"

// Stores where the icon stands (its top-left corner, screen pixels; also while the page is
// open) in IconXPos and IconYPos. Returns whether they changed.
bool RecordIconPosition(HWND window, Settings& settings);

// With SaveIconPos on and the icon standing elsewhere than the settings say: records its
// place and writes every setting to the INI file (a failed write is not reported here; the
// next save tells).
void SaveMovedIcon(Application& app);
