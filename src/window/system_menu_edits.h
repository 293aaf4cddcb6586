// The applet's system menu: the standard menu (Restore, Move, Size, Minimize, Maximize,
// separator, Close, separator, Switch To...) becomes "&About Tidewell...", separator,
// "&Your Location", separator, "C&lock options", separator, "&Help!!!", separator,
// "S&un and Moon info" (the restore command, which shows the information page), separator,
// Move, Minimize, separator, Close, separator, Switch To....
#pragma once

#include "platform/handles.h"

// Edits the window's own copy of the standard system menu, item by position.
void EditSystemMenu(HWND window);
