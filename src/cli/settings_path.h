// Which settings file tidewell-info reads, and whether it can read it.
#pragma once

#include <string>

// The settings file: the one named with --ini (requested non-empty), else the one the applet
// would use (TIDEWELL.INI of the working directory when there is one, else the user's
// ~/.config/tidewell/TIDEWELL.INI). Returns false with a message when a named file does not
// exist (the user named it, so defaults would hide a typing mistake) or cannot be read as a
// file (a directory, a device, no permission); a missing default file is fine (the defaults
// apply), and so is anything the default path holds, which reads as the program reads it.
bool ResolveSettingsPath(const std::string& requested, std::string& path, std::string& error);
