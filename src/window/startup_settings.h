// Reading the settings once at start-up, before the main window exists.
#pragma once

#include "window/application.h"

// Loads Settings (and the observer's place) from the INI file at app.Window.IniPath, or the
// defaults where the file or a key is missing; applies the time zone and summer-time rule to
// the clock (app.Clock must hold a fresh ReadClock); and expands the icon title, which is
// only kept while there is no main window yet.
void ReadStartupSettings(Application& app);
