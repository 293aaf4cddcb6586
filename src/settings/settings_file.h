// Loading and saving Settings in TIDEWELL.INI, section "Tidewell", key by key in file order.
#pragma once

#include <cstdint>

#include "settings/observer_location.h"
#include "settings/settings.h"

// The program's own version, written as VersionMajor and VersionMinor.
inline constexpr int16_t ProgramVersionMajor = 1;
inline constexpr int16_t ProgramVersionMinor = 0;

// The one section of the settings file.
inline constexpr const char* IniSection = "Tidewell";

// Fills every Settings field from the file at iniPath, or with its default when the file or
// the key is missing (VersionMajor and VersionMinor keep their current value then), fills
// the display names from the option lists, and derives location. A list index outside its
// list (a hand-edited file) is replaced, with its display name, by the key's default.
void LoadSettings(Settings& settings, ObserverLocation& location, const char* iniPath);

// Writes every key in file order, in one replacement of the file that leaves the bytes one
// write per key would leave. Returns 0, or -1 when the first write (VersionMajor) fails,
// in which case no key is written; later failures (a refused key) are not reported.
int SaveSettings(const Settings& settings, const char* iniPath);

// SaveSettings, and on failure the default beep and a message box telling the user that
// the changes cannot be saved. The settings in memory stay as they are.
void SaveSettingsWithWarning(const Settings& settings, const char* iniPath);
