// Starting with the desktop: an XDG autostart entry, tidewell.desktop in the "autostart"
// folder of the user's configuration directory ($XDG_CONFIG_HOME, or ~/.config when that is
// unset or not an absolute path), which desktop sessions read at log-in.
#pragma once

#include <string>

// The entry's path; empty when neither XDG_CONFIG_HOME nor HOME gives a directory.
std::string AutostartEntryPath();

// Whether the entry is there and not hidden (a desktop marks an entry it switched off with
// Hidden=true).
bool StartsWithDesktop();

// The text of the entry that starts the program at programPath in the directory
// workingDirectory, where it finds its settings file as when it was started by hand.
std::string AutostartEntryText(const std::string& programPath, const std::string& workingDirectory);

// Writes the entry (replacing the file as a whole, creating the folder when missing) or
// removes it. Returns false when that fails; removing an entry that is not there succeeds.
bool SetStartWithDesktop(bool start, const std::string& programPath,
                         const std::string& workingDirectory);

// The absolute path of the running program; empty when the system does not tell.
std::string RunningProgramPath();

// Makes the program start with the desktop (or not) as chosen, the running program started in
// the folder of its settings file at iniPath so that it reads the same file. Returns what the
// user is to be told when that fails ("Tidewell cannot write ..."), else "".
std::string ChooseStartWithDesktop(bool start, const std::string& iniPath);
