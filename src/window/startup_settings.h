// Reading the settings at start-up, with the greeting of a first run or of an upgrade.
#pragma once

#include "window/application.h"

// Reads Settings from the INI file at app.Window.IniPath (app.Clock must hold a fresh clock
// reading). When there is no file yet (a first run in this directory) the user is welcomed
// with the file's full path; when the file was written by an older version, or by one that
// recorded none, the user is congratulated on the upgrade. Either way the main window is
// created and the general options dialog runs over it, so that confirming it creates or
// rewrites the file, which is then read back. A file that exists but cannot be read or
// written (a directory, no permission, too large) is named instead in one message saying
// what is wrong and that settings will not be kept this session, with no greeting.
// Afterwards Settings is what the file holds (or the defaults), and the icon title is
// expanded for it.
void RunStartupSettings(Application& app);
