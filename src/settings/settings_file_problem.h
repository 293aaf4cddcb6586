// What is wrong with a settings file that cannot be read or written, in the user's words.
#pragma once

#include <string>

// Why, from an errno value as the private profile gives it: "it is a directory", "it is
// larger than 64 MiB", "the disk is full", "permission denied", ...
std::string DescribeSettingsFileError(int error);

// Whether the error means the file (or its folder) may not be written: what the program has
// always called "marked as Read-Only".
bool IsReadOnlyError(int error);

// The one message for a settings file that exists but cannot be read (readError) or, read
// fine, cannot be written (writeError): the file, what is wrong and that settings will not
// be kept this session. Empty when both errors are 0.
std::string SettingsFileProblemText(const std::string& path, int readError, int writeError);
