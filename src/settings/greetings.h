// What the user is told when the settings file is new or was written by an older version:
// the texts, their captions and sounds, and the test for an older file.
#pragma once

#include <string>

#include "settings/settings.h"

inline constexpr const char* WelcomeCaption = "Welcome to Tidewell!";
inline constexpr const char* WelcomeSound = "WELCOME.WAV";
inline constexpr const char* UpgradeCaption = "Tidewell";
inline constexpr const char* UpgradeSound = "CONGRATS.WAV";
inline constexpr const char* UpgradeText =
    "Congratulations!\n\nThis is an upgraded version of Tidewell!\n\nPlease check your entries "
    "in the About\nbox (and the other option boxes) before\ncontinuing.";

// The welcome, naming the settings file whole, however long its path.
std::string WelcomeText(const std::string& iniPath);

// A file from an older version, or from one that recorded no version (whose keys read 0).
bool WrittenByOlderVersion(const Settings& settings);
