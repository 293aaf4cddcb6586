// The dialog "Notifications and view" (template "NOTIFY"), reached from the system menu and
// the tray menu: which hemisphere the Moon is drawn as seen from, the sky events announced
// on the desktop with their minutes ahead, and starting with the desktop. OK checks the
// minutes, saves the options into their own INI sections, writes or removes the autostart
// entry and repaints the icon; Cancel and Escape change nothing.
#pragma once

#include "window/application.h"

// Runs the dialog modally over the main window. Returns IDOK when confirmed, IDCANCEL when
// cancelled (-1 when it could not be run).
int RunNotificationsDialog(Application& app);
