// The applet's one window: its class, and its creation minimized with the icon title as its
// text.
#pragma once

#include "platform/handles.h"
#include "window/application.h"

// The window class's name.
inline constexpr const char* MainWindowClassName = "Tidewell";

// Registers the class "Tidewell": no icon (the program paints its own), the up-arrow cursor,
// the hollow background brush (the painter does all erasing), no menu. Returns false when
// registration fails.
bool RegisterMainWindowClass(HINSTANCE instance);

// Creates the main window unless app.Window.MainWindow exists already: minimized, with a
// system menu and a minimize box, its restored page where it was last time (or centred at
// its default size), titled with the current icon title; topmost when AlwaysOnTop is set, and with
// SaveIconPos set its icon at (IconXPos, IconYPos). MainWindow stays null when the window cannot be
// created.
void CreateMainWindow(Application& app);
