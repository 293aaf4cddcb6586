// Private profile files on POSIX: GetPrivateProfileInt, GetPrivateProfileString and
// WritePrivateProfileString. Every call reads the whole file; a write builds the new
// contents in memory and renames a temporary file over the old one.
#include "platform/private_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Blanks = " \t\r\v\f";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The name in a header line "[name]" (blanks trimmed); a missing "]" ends it at the line end.
std::string_view SectionName(std::string_view headerLine) {
    const std::string_view inside = headerLine.substr(1);
    return Trim(inside.substr(0, inside.find(']')));
}

// Where a key stands in the file's bytes, as offsets into them.
struct KeyPlace {
    bool SectionFound = false;
    bool KeyFound = false;
    std::size_t LineBegin = 0; // key line: its first byte
    std::size_t TextEnd = 0;   // key line: where its line ending starts
    std::string_view Value;    // key's value, blanks trimmed
    std::size_t InsertAt = 0;  // section: just after its last non-blank line
};

// Finds the first section named section and, within it, the first line of key. Lines end
// at LF; a CR just before the LF belongs to the ending.
KeyPlace FindKey(std::string_view bytes, std::string_view section, std::string_view key) {
    KeyPlace place;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        const std::size_t newline = bytes.find('\n', begin);
        const std::size_t next = newline == std::string_view::npos ? bytes.size() : newline + 1;
        std::size_t textEnd = newline == std::string_view::npos ? bytes.size() : newline;
        if (newline != std::string_view::npos && textEnd > begin && bytes[textEnd - 1] == '\r') {
            --textEnd;
        }
        const std::string_view text = Trim(bytes.substr(begin, textEnd - begin));
        if (!text.empty() && text.front() == '[') {
            if (place.SectionFound) {
                break;
            }
            place.SectionFound = EqualIgnoringCase(SectionName(text), section);
            place.InsertAt = next;
        } else if (place.SectionFound && !text.empty()) {
            place.InsertAt = next;
            const std::size_t equals = text.find('=');
            if (equals != std::string_view::npos &&
                EqualIgnoringCase(Trim(text.substr(0, equals)), key)) {
                place.KeyFound = true;
                place.LineBegin = begin;
                place.TextEnd = textEnd;
                place.Value = Trim(text.substr(equals + 1));
                break;
            }
        }
        begin = next;
    }
    return place;
}

enum class FileState { Missing, Usable, Unusable };

struct ProfileFile {
    FileState State = FileState::Unusable;
    std::string Bytes;
    struct stat Status {};
};

bool ReadAll(int descriptor, std::string& bytes) {
    char chunk[65536];
    for (;;) {
        const ssize_t count = read(descriptor, chunk, sizeof chunk);
        if (count == 0) {
            return true;
        }
        if (count < 0 && errno != EINTR) {
            return false;
        }
        if (count > 0) {
            if (bytes.size() + static_cast<std::size_t>(count) > ProfileSizeLimit) {
                return false;
            }
            bytes.append(chunk, static_cast<std::size_t>(count));
        }
    }
}

// Reads the whole file. Opening never waits (a FIFO in its place would block an ordinary
// open), and only a regular file within the size limit is usable.
ProfileFile ReadProfileFile(const char* path) {
    ProfileFile file;
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) {
            file.State = FileState::Missing;
        }
        return file;
    }
    if (fstat(descriptor, &file.Status) == 0 && S_ISREG(file.Status.st_mode) &&
        static_cast<std::size_t>(file.Status.st_size) <= ProfileSizeLimit &&
        ReadAll(descriptor, file.Bytes)) {
        file.State = FileState::Usable;
    }
    close(descriptor);
    return file;
}

// The key's value, or nothing when the file, the section or the key is missing or unusable.
std::optional<std::string> ReadValue(const char* section, const char* key, const char* path) {
    if (section == nullptr || key == nullptr || path == nullptr) {
        return std::nullopt;
    }
    const ProfileFile file = ReadProfileFile(path);
    if (file.State != FileState::Usable) {
        return std::nullopt;
    }
    const KeyPlace place = FindKey(file.Bytes, section, key);
    if (!place.KeyFound) {
        return std::nullopt;
    }
    return std::string(place.Value);
}

// The leading decimal number of text with its sign, 0 when there is none, saturated to int.
int LeadingInteger(std::string_view text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        at = 1;
    }
    constexpr long long Ceiling = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), Ceiling);
    }
    return static_cast<int>(std::clamp(negative ? -magnitude : magnitude,
                                       static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

// Whether "[section]" and "key=value" lines read back as these same names and value.
bool ReadsBack(std::string_view section, std::string_view key, std::string_view value) {
    constexpr std::string_view LineBreaks = "\r\n";
    const std::string_view trimmedKey = Trim(key);
    return section.find_first_of(LineBreaks) == std::string_view::npos &&
           section.find(']') == std::string_view::npos &&
           key.find_first_of(LineBreaks) == std::string_view::npos && !trimmedKey.empty() &&
           trimmedKey.front() != '[' && key.find('=') == std::string_view::npos &&
           value.find_first_of(LineBreaks) == std::string_view::npos;
}

// The line ending the file uses (that of its first line), CRLF for a file without one.
std::string_view LineEndingOf(std::string_view bytes) {
    const std::size_t newline = bytes.find('\n');
    if (newline != std::string_view::npos && (newline == 0 || bytes[newline - 1] != '\r')) {
        return "\n";
    }
    return "\r\n";
}

// The file's bytes with the key set to value, every other byte kept.
std::string WithKeySet(std::string_view bytes, std::string_view section, std::string_view key,
                       std::string_view value) {
    const std::string_view ending = LineEndingOf(bytes);
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    const KeyPlace place = FindKey(bytes, section, key);
    std::string result;
    if (place.KeyFound) {
        result.append(bytes.substr(0, place.LineBegin)).append(keyLine);
        result.append(bytes.substr(place.TextEnd));
    } else if (place.SectionFound) {
        result.append(bytes.substr(0, place.InsertAt));
        if (result.back() != '\n') {
            result.append(ending);
        }
        result.append(keyLine).append(ending).append(bytes.substr(place.InsertAt));
    } else {
        result.append(bytes);
        if (!result.empty()) {
            if (result.back() != '\n') {
                result.append(ending);
            }
            result.append(ending);
        }
        result.append("[").append(section).append("]").append(ending);
        result.append(keyLine).append(ending);
    }
    return result;
}

// Windows refuses to write a read-only file. Here a file is read-only when it has no write
// bit at all (root's access() would ignore that) or when access() denies us.
bool MayWrite(const char* path, const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
}

// Creates a new file beside target, with a name no other file has; -1 on failure.
int CreateTemporaryBeside(const std::string& target, std::string& name) {
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        name = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            return false;
        }
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }
    return true;
}

// Replaces target by a file holding bytes, in one rename. A replaced file's permission bits
// and, where we may give it away, its owner are kept; a new file gets 0666 less the umask.
bool ReplaceFile(const std::string& target, std::string_view bytes, const struct stat* old) {
    std::string temporaryName;
    const int descriptor = CreateTemporaryBeside(target, temporaryName);
    if (descriptor < 0) {
        return false;
    }
    bool written = WriteAll(descriptor, bytes);
    if (old != nullptr) {
        written = written && fchmod(descriptor, old->st_mode & 07777) == 0 &&
                  (fchown(descriptor, old->st_uid, old->st_gid) == 0 || errno == EPERM);
    }
    written = written && fdatasync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    written = written && rename(temporaryName.c_str(), target.c_str()) == 0;
    if (!written) {
        unlink(temporaryName.c_str());
    }
    return written;
}

// The file a path names, following symbolic links, so that a link stays a link.
std::optional<std::string> ResolvedPath(const char* path) {
    char* resolved = realpath(path, nullptr);
    if (resolved == nullptr) {
        return std::nullopt;
    }
    std::string result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
    const std::optional<std::string> value = ReadValue(section, key, path);
    return value ? LeadingInteger(*value) : defaultValue;
}

int GetPrivateProfileString(const char* section, const char* key, const char* defaultText,
                            char* buffer, int bufferSize, const char* path) {
    if (buffer == nullptr || bufferSize <= 0) {
        return 0;
    }
    const std::optional<std::string> value = ReadValue(section, key, path);
    std::string_view text = value ? std::string_view(*value)
                                  : std::string_view(defaultText != nullptr ? defaultText : "");
    text = text.substr(0, std::min(text.find('\0'), static_cast<std::size_t>(bufferSize - 1)));
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* path) {
    if (section == nullptr || key == nullptr || value == nullptr || path == nullptr ||
        !ReadsBack(section, key, value)) {
        return 0;
    }
    const ProfileFile file = ReadProfileFile(path);
    if (file.State == FileState::Missing) {
        return ReplaceFile(path, WithKeySet("", section, key, value), nullptr) ? 1 : 0;
    }
    if (file.State != FileState::Usable || !MayWrite(path, file.Status)) {
        return 0;
    }
    const std::optional<std::string> target = ResolvedPath(path);
    return target && ReplaceFile(*target, WithKeySet(file.Bytes, section, key, value), &file.Status)
               ? 1
               : 0;
}
