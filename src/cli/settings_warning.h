// A settings file that exists but cannot be used gives the default settings; the command
// says so instead of passing them off as the file's.
#pragma once

#include <cstdio>
#include <string>

// Writes one warning line to messages naming the file and why, when it exists and cannot be
// read (a directory, a special file, too large, no permission).
void WarnAboutUnusableSettingsFile(const std::string& path, std::FILE* messages);
