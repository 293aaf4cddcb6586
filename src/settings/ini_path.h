// Where the settings file lives: TIDEWELL.INI in the working directory at start-up when one
// is there (so existing setups keep working and several configurations can live side by
// side), otherwise TIDEWELL.INI in the user's configuration folder,
// $XDG_CONFIG_HOME/tidewell/ (by default ~/.config/tidewell/).
#pragma once

#include <string>

inline constexpr const char* IniFileName = "TIDEWELL.INI";

// The directory followed by "/TIDEWELL.INI" with exactly one separator, also when the
// directory is "/" or ends in "/"; any length. An empty directory (unknown) gives the bare
// file name, which names the file in the current directory.
std::string BuildIniPath(const std::string& workingDirectory);

// The user's folder of Tidewell's settings: $XDG_CONFIG_HOME/tidewell when that variable
// holds an absolute path (the XDG rule ignores a relative one), else $HOME/.config/tidewell.
// Empty when neither is known.
std::string UserConfigDirectory(const std::string& xdgConfigHome, const std::string& home);

// The settings file by the rule above: the working directory's file when workingFileExists,
// else the file in UserConfigDirectory (the working directory's file when that is unknown).
std::string ChooseIniPath(const std::string& workingDirectory, bool workingFileExists,
                          const std::string& xdgConfigHome, const std::string& home);

// ChooseIniPath for this process: its working directory, whether TIDEWELL.INI is there, and
// its XDG_CONFIG_HOME and HOME.
std::string LocateIniPath();
