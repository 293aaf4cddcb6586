// File replacement on POSIX: O_EXCL temporaries beside the target, fdatasync, rename.
#include "platform/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace {

// Separates the target's name from the owner's process id in temporary names;
// CreateTemporaryBeside builds names with it and TemporaryOwner parses them.
constexpr std::string_view TemporaryInfix = ".tmp";

// The folder part and the name part of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    // A slash at index 0 keeps the root as the folder: "/cfg" gives {"/", "cfg"}, "a/cfg" gives
    // {"a", "cfg"} and "cfg" gives {".", "cfg"}.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The process id in a temporary's name "<name>.tmp<pid>-<n>", when entry is one of name's.
std::optional<pid_t> TemporaryOwner(std::string_view entry, std::string_view name) {
    if (entry.size() <= name.size() + TemporaryInfix.size() || !entry.starts_with(name) ||
        entry.substr(name.size(), TemporaryInfix.size()) != TemporaryInfix) {
        return std::nullopt;
    }
    const std::string_view rest = entry.substr(name.size() + TemporaryInfix.size());
    pid_t owner = 0;
    // For name "cfg" and entry "cfg.tmp412-3", rest is "412-3": owner 412, dash on '-', attempt 3
    // ending exactly at the end, so 412 is returned; "cfg.tmp412" has no dash and gives nullopt.
    const auto [dash, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
    if (failure != std::errc() || owner <= 0 || dash == rest.data() + rest.size() || *dash != '-') {
        return std::nullopt;
    }
    unsigned attempt = 0;
    const char* end = rest.data() + rest.size();
    const auto [stop, attemptFailure] = std::from_chars(dash + 1, end, attempt);
    if (attemptFailure != std::errc() || stop != end) {
        return std::nullopt;
    }
    return owner;
}

bool ProcessIsGone(pid_t process) {
    // Signal 0 only checks the process; EPERM means it exists under another user, so only ESRCH
    // counts as gone.
    return kill(process, 0) != 0 && errno == ESRCH;
}

// Removes the regular-file temporaries of target whose process has ended.
void RemoveLeftoverTemporaries(const std::string& target) {
    // errno is restored on every return so this cleanup never changes the error the caller reports
    // later.
    const int savedError = errno;
    const auto [folder, name] = SplitPath(target);
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) {
        errno = savedError;
        return;
    }
    while (const dirent* entry = readdir(directory)) {
        const std::optional<pid_t> owner = TemporaryOwner(entry->d_name, name);
        struct stat status {};
        // The check does not follow symbolic links, so only a regular file with a matching name is
        // unlinked, never a link or folder.
        if (owner && ProcessIsGone(*owner) &&
            fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            unlinkat(dirfd(directory), entry->d_name, 0);
        }
    }
    closedir(directory);
    errno = savedError;
}

// Creates a new file beside target with the given permission bits (less the umask, then set
// exactly before anything is written), under a name no other file has; -1 on failure.
int CreateTemporaryBeside(const std::string& target, mode_t mode, std::string& name) {
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        name = target + std::string(TemporaryInfix) + std::to_string(getpid()) + "-" +
               std::to_string(attempt);
        // O_EXCL fails with EEXIST on a taken name, moving on to the next attempt number; any
        // other failure returns -1 at once with errno set.
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        // EINTR and zero counts retry; a short write drops the bytes written and writes the rest.
        if (count < 0 && errno != EINTR) {
            return false;
        }
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }
    return true;
}

// Gives the new file the old one's permission bits and, where we may, its owner.
bool TakeOver(int descriptor, const struct stat& old) {
    // EPERM from fchown is accepted: the mode is already set and the file keeps the caller as
    // owner.
    return fchmod(descriptor, old.st_mode & 07777) == 0 &&
           (fchown(descriptor, old.st_uid, old.st_gid) == 0 || errno == EPERM);
}

bool WriteInPlace(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool written = WriteAll(descriptor, bytes);
    const int writeError = errno;
    // A write failure reports the write's errno, not close's; with the write done, close's errno
    // stands.
    if (close(descriptor) != 0 || !written) {
        errno = written ? errno : writeError;
        return false;
    }
    return true;
}

} // namespace

bool ReplaceFileContents(const std::string& target, std::string_view bytes,
                         const struct stat* old) {
    RemoveLeftoverTemporaries(target);
    // open reduces this mode by the umask; TakeOver then sets the exact old bits before any byte
    // is written.
    const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666;
    std::string temporaryName;
    const int descriptor = CreateTemporaryBeside(target, mode, temporaryName);
    if (descriptor < 0) {
        return false;
    }
    // The data is flushed before the rename, so the rename never puts in place a file whose bytes
    // are not yet on disk.
    bool written = (old == nullptr || TakeOver(descriptor, *old)) && WriteAll(descriptor, bytes) &&
                   fdatasync(descriptor) == 0;
    int error = errno;
    // A close error only counts when all before it succeeded, so the first failure's errno is
    // kept.
    if (close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && rename(temporaryName.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        // unlink may overwrite errno, so the first failure's cause is put back.
        unlink(temporaryName.c_str());
        errno = error;
    }
    return written;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // Only a missing file is created (0666 less umask); any other stat error returns false
        // with stat's errno.
        return errno == ENOENT && ReplaceFileContents(path, bytes, nullptr);
    }
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        return WriteInPlace(path, bytes);
    }
    // The rename needs only write access to the folder, so this check keeps a file the caller may
    // not write from being replaced.
    if (access(path.c_str(), W_OK) != 0) {
        return false;
    }
    // Resolving symbolic links makes the rename replace the file a link names, leaving the link
    // itself in place.
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return false;
    }
    const std::string target(resolved);
    std::free(resolved);
    return ReplaceFileContents(target, bytes, &status);
}
