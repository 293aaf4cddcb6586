// Loading and saving Settings in TIDEWELL.INI, section "Tidewell", key by key in file order.
#pragma once

#include <cstdint>
#include <string>

#include "settings/options.h"
#include "settings/settings.h"

// The program's own version, written as VersionMajor and VersionMinor.
inline constexpr int16_t ProgramVersionMajor = 1;
inline constexpr int16_t ProgramVersionMinor = 0;

// The one section of the settings file.
inline constexpr const char* IniSection = "Tidewell";

// Fills every Settings field from the file at iniPath, or with its default when the file or
// the key is missing (VersionMajor and VersionMinor keep their current value then), fills
// the display names from the option lists, and derives location. The file is read once.
// A value a hand-edited file may hold that the program never writes is replaced by the
// key's default: a list index outside its list (with its display name), a place outside
// location_ranges.h (degrees and minutes of a coordinate together) and a hand size outside
// hand_sizes.h. Returns 0, or why a file
// that exists cannot be read (an errno value as in platform/private_profile.h); every key
// then has its default.
int LoadSettings(Settings& settings, ObserverLocation& location, const char* iniPath);

// Writes every key in file order, in one replacement of the file that leaves the bytes one
// write per key would leave. Returns 0, or -1 when the first write (VersionMajor) fails,
// in which case no key is written and errno says why; later failures (a refused key) are
// not reported.
int SaveSettings(const Settings& settings, const char* iniPath);

// SaveSettings, and on failure the default beep and a message box telling the user that
// the changes cannot be saved and why: "TIDEWELL.INI is marked as Read-Only" when the file
// or its folder may not be written, the file and the reason otherwise (a full disk, ...).
// The settings in memory stay as they are.
void SaveSettingsWithWarning(const Settings& settings, const char* iniPath);

// SaveSettings where no box may wait for an answer (the program is ending): what went wrong
// as one line of text ("... cannot be written: ...; the settings were not saved"), or an
// empty text when everything was written.
std::string SaveSettingsAtExit(const Settings& settings, const char* iniPath);
