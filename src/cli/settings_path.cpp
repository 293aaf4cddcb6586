/*
 * ResolveSettingsPath returns the default path unchecked but runs a named one through
 * CheckReadable: stat first, to tell a missing file from other failures and to refuse directories
 * and other non-regular files, then a trial open to test permission.
 */
#include "cli/settings_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/quoted_argument.h"
#include "settings/ini_path.h"

namespace {

bool CheckReadable(const std::string& path, std::string& error) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // errno is read before anything else can change it.
        error = errno == ENOENT
                    ? "settings file " + Quoted(path) + " does not exist"
                    : "cannot read settings file " + Quoted(path) + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        error = "cannot read settings file " + Quoted(path) + ": it is a directory";
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "cannot read settings file " + Quoted(path) + ": it is not a regular file";
        return false;
    }
    // stat does not show read permission; opening the file and closing it again does.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = "cannot read settings file " + Quoted(path) + ": " + std::strerror(errno);
        return false;
    }
    close(descriptor);
    return true;
}

} // namespace

bool ResolveSettingsPath(const std::string& requested, std::string& path, std::string& error) {
    if (requested.empty()) {
        path = LocateIniPath();
        return true;
    }
    path = requested;
    return CheckReadable(path, error);
}
