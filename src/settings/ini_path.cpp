/*
 * Decides where the settings file is. BuildIniPath, UserConfigDirectory and ChooseIniPath work
 * only on the texts and flag passed to them. LocateIniPath alone reads the process state (working
 * directory, whether the file exists there, XDG_CONFIG_HOME, HOME) and feeds it into
 * ChooseIniPath.
 */
#include "settings/ini_path.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string Environment(const char* name) {
    // An unset variable and one set to an empty text both give an empty string, which
    // UserConfigDirectory treats as unknown.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The working directory, empty when it cannot be read.
std::string WorkingDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? std::string() : directory.string();
}

// The directory with its trailing separators removed ("/" for the root itself).
std::string WithoutTrailingSeparators(const std::string& directory) {
    // For "/" no byte is kept, so the root gives an empty string and the "/" the callers append
    // restores it: "/" becomes "/TIDEWELL.INI", and "/home/u//" becomes "/home/u".
    const std::size_t lastNameByte = directory.find_last_not_of('/');
    return lastNameByte == std::string::npos ? std::string()
                                             : directory.substr(0, lastNameByte + 1);
}

} // namespace

std::string BuildIniPath(const std::string& workingDirectory) {
    if (workingDirectory.empty()) {
        return IniFileName;
    }
    return WithoutTrailingSeparators(workingDirectory) + "/" + IniFileName;
}

std::string UserConfigDirectory(const std::string& xdgConfigHome, const std::string& home) {
    if (xdgConfigHome.starts_with('/')) {
        return WithoutTrailingSeparators(xdgConfigHome) + "/tidewell";
    }
    if (home.starts_with('/')) {
        return WithoutTrailingSeparators(home) + "/.config/tidewell";
    }
    return {};
}

std::string ChooseIniPath(const std::string& workingDirectory, bool workingFileExists,
                          const std::string& xdgConfigHome, const std::string& home) {
    const std::string configDirectory = UserConfigDirectory(xdgConfigHome, home);
    // A file found in the working directory wins even when a configuration folder is known; with
    // neither variable absolute, the working directory is used although no file is there.
    if (workingFileExists || configDirectory.empty()) {
        return BuildIniPath(workingDirectory);
    }
    return BuildIniPath(configDirectory);
}

std::string LocateIniPath() {
    const std::string workingDirectory = WorkingDirectory();
    std::error_code error;
    // A failed existence check counts as no file, so the choice falls to the configuration folder.
    const bool workingFileExists =
        std::filesystem::exists(BuildIniPath(workingDirectory), error) && !error;
    return ChooseIniPath(workingDirectory, workingFileExists, Environment("XDG_CONFIG_HOME"),
                         Environment("HOME"));
}
