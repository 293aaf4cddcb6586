// Where the settings file lives: TIDEWELL.INI in the working directory at start-up.
#pragma once

#include <string>

inline constexpr const char* IniFileName = "TIDEWELL.INI";

// The directory followed by "/TIDEWELL.INI" with exactly one separator, also when the
// directory is "/" or ends in "/"; any length. An empty directory (unknown) gives the bare
// file name, which names the file in the current directory.
std::string BuildIniPath(const std::string& workingDirectory);
