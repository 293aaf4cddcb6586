// Private profile files on POSIX: GetPrivateProfileInt, GetPrivateProfileString,
// WritePrivateProfileString and WritePrivateProfileStrings, and the section read once for
// many lookups. Every call reads the whole file once; a write builds the new contents in
// memory and replaces the file with them (platform/file_replacement.h).
#include "platform/private_profile.h"

#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// One line of the file's bytes, as offsets into them. Lines end at LF; a CR just before the
// LF belongs to the ending.
struct ProfileLine {
    std::size_t Begin = 0;   // its first byte
    std::size_t TextEnd = 0; // where its line ending starts
    std::size_t Next = 0;    // the first byte of the next line
    std::string_view Text;   // its text, blanks trimmed
};

ProfileLine LineAt(std::string_view bytes, std::size_t begin) {
    ProfileLine line;
    line.Begin = begin;
    const std::size_t newline = bytes.find('\n', begin);
    line.Next = newline == std::string_view::npos ? bytes.size() : newline + 1;
    line.TextEnd = newline == std::string_view::npos ? bytes.size() : newline;
    if (newline != std::string_view::npos && line.TextEnd > begin &&
        bytes[line.TextEnd - 1] == '\r') {
        --line.TextEnd;
    }
    line.Text = Trim(bytes.substr(begin, line.TextEnd - begin));
    return line;
}

bool IsSectionHeader(std::string_view lineText) {
    return !lineText.empty() && lineText.front() == '[';
}

// Where the first section named section stands in the file's bytes: from the first byte of
// its header line to the first byte of the next header line, or to the end of the file.
struct SectionPlace {
    bool Found = false;
    std::size_t Begin = 0;
    std::size_t End = 0;
};

SectionPlace FindSection(std::string_view bytes, std::string_view section) {
    SectionPlace place;
    for (std::size_t begin = 0; begin < bytes.size();) {
        const ProfileLine line = LineAt(bytes, begin);
        if (IsSectionHeader(line.Text)) {
            if (place.Found) {
                place.End = line.Begin;
                return place;
            }
            place.Found = EqualIgnoringCase(SectionName(line.Text), section);
            place.Begin = line.Begin;
        }
        begin = line.Next;
    }
    place.End = bytes.size();
    return place;
}

// The bytes of a section found in the file's bytes, its header line first.
std::string_view SectionBytes(std::string_view bytes, const SectionPlace& place) {
    return bytes.substr(place.Begin, place.End - place.Begin);
}

struct ProfileFile {
    bool Exists = false;
    int Error = 0; // why an existing file cannot be used, 0 when it can
    std::string Bytes;
    struct stat Status {};
};

// Reads the whole descriptor; 0, or why not (EFBIG past the size limit).
int ReadAll(int descriptor, std::string& bytes) {
    char chunk[65536];
    for (;;) {
        const ssize_t count = read(descriptor, chunk, sizeof chunk);
        if (count == 0) {
            return 0;
        }
        if (count < 0 && errno != EINTR) {
            return errno;
        }
        if (count > 0) {
            if (bytes.size() + static_cast<std::size_t>(count) > ProfileSizeLimit) {
                return EFBIG;
            }
            bytes.append(chunk, static_cast<std::size_t>(count));
        }
    }
}

// Why a file of this status cannot be used as a profile; 0 when it can.
int StatusError(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(status.st_mode)) {
        return ENODEV;
    }
    return static_cast<std::size_t>(status.st_size) > ProfileSizeLimit ? EFBIG : 0;
}

// Reads the whole file. Opening never waits (a FIFO in its place would block an ordinary
// open), and only a regular file within the size limit is usable.
ProfileFile ReadProfileFile(const char* path) {
    ProfileFile file;
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        file.Exists = errno != ENOENT;
        file.Error = file.Exists ? errno : 0;
        return file;
    }
    file.Exists = true;
    file.Error = fstat(descriptor, &file.Status) != 0 ? errno : StatusError(file.Status);
    if (file.Error == 0) {
        file.Error = ReadAll(descriptor, file.Bytes);
    }
    close(descriptor);
    if (file.Error != 0) {
        file.Bytes.clear();
    }
    return file;
}

std::string LowerAsciiText(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

// Every key of a section's bytes (header line first) with the value of its first occurrence.
std::unordered_map<std::string, std::string> SectionValues(std::string_view sectionBytes) {
    std::unordered_map<std::string, std::string> values;
    for (std::size_t begin = LineAt(sectionBytes, 0).Next; begin < sectionBytes.size();) {
        const ProfileLine line = LineAt(sectionBytes, begin);
        const std::size_t equals = line.Text.find('=');
        if (equals != std::string_view::npos) {
            values.try_emplace(LowerAsciiText(Trim(line.Text.substr(0, equals))),
                               Trim(line.Text.substr(equals + 1)));
        }
        begin = line.Next;
    }
    return values;
}

// The key's value in a section read, or null when it is missing.
const std::string* FindValue(const ProfileSection& values, const char* key) {
    if (key == nullptr) {
        return nullptr;
    }
    const auto found = values.Values.find(LowerAsciiText(key));
    return found == values.Values.end() ? nullptr : &found->second;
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

// Whether "[section]" and "key=value" lines read back as these same names and value. Names
// are matched trimmed, so a name with blanks at either end would never be found again. Only
// LF ends a line, so a value may hold a CR, but not as its last byte (it would join the
// line ending).
bool ReadsBack(std::string_view section, std::string_view key, std::string_view value) {
    constexpr std::string_view LineBreaks = "\r\n";
    return section.find_first_of(LineBreaks) == std::string_view::npos &&
           section.find(']') == std::string_view::npos && Trim(section) == section &&
           key.find_first_of(LineBreaks) == std::string_view::npos && !key.empty() &&
           Trim(key) == key && key.front() != '[' && key.find('=') == std::string_view::npos &&
           value.find('\n') == std::string_view::npos && !value.ends_with('\r');
}

// The line ending the file uses (that of its first line), CRLF for a file without one.
std::string_view LineEndingOf(std::string_view bytes) {
    const std::size_t newline = bytes.find('\n');
    if (newline != std::string_view::npos && (newline == 0 || bytes[newline - 1] != '\r')) {
        return "\n";
    }
    return "\r\n";
}

// A section's lines, its header line first, for setting keys in it: each key set replaces the
// line of the key's first occurrence, or inserts "key=value" after the section's last
// non-blank line. The key lines are found once, so that setting many keys costs one pass.
class SectionLines {
  public:
    explicit SectionLines(std::string_view sectionBytes) {
        for (std::size_t begin = 0; begin < sectionBytes.size();) {
            const ProfileLine line = LineAt(sectionBytes, begin);
            const std::size_t index = texts_.size();
            texts_.emplace_back(sectionBytes.substr(begin, line.TextEnd - begin));
            endings_.emplace_back(sectionBytes.substr(line.TextEnd, line.Next - line.TextEnd));
            if (index > 0 && !line.Text.empty()) {
                insertAt_ = index + 1;
                const std::size_t equals = line.Text.find('=');
                if (equals != std::string_view::npos) {
                    keyLines_.try_emplace(LowerAsciiText(Trim(line.Text.substr(0, equals))), index);
                }
            }
            begin = line.Next;
        }
    }

    // A key inserted goes after every key line, so the lines found keep their places.
    void Set(std::string_view key, std::string_view value, std::string_view ending) {
        std::string keyLine = std::string(key) + "=" + std::string(value);
        const auto [found, inserted] = keyLines_.try_emplace(LowerAsciiText(key), insertAt_);
        if (!inserted) {
            texts_[found->second] = std::move(keyLine);
            return;
        }
        if (endings_[insertAt_ - 1].empty()) { // the section ends the file unterminated
            endings_[insertAt_ - 1] = ending;
        }
        texts_.insert(texts_.begin() + static_cast<std::ptrdiff_t>(insertAt_), std::move(keyLine));
        endings_.insert(endings_.begin() + static_cast<std::ptrdiff_t>(insertAt_),
                        std::string(ending));
        ++insertAt_;
    }

    std::string Bytes() const {
        std::string bytes;
        for (std::size_t index = 0; index < texts_.size(); ++index) {
            bytes.append(texts_[index]).append(endings_[index]);
        }
        return bytes;
    }

  private:
    std::vector<std::string> texts_;   // each line without its ending
    std::vector<std::string> endings_; // "\r\n", "\n", or "" for an unterminated last line
    std::unordered_map<std::string, std::size_t> keyLines_; // lower-case key: its first line
    std::size_t insertAt_ = 1; // the line after the section's last non-blank one
};

// Appends the header line of a new section to the file's bytes, a blank line apart from what
// stands before it.
void AppendSectionHeader(std::string& bytes, std::string_view section, std::string_view ending) {
    if (!bytes.empty()) {
        if (bytes.back() != '\n') {
            bytes.append(ending);
        }
        bytes.append(ending);
    }
    bytes.append("[").append(section).append("]").append(ending);
}

// The file's bytes with the entries' keys set in turn, every other byte kept: the bytes that
// one write per entry, in order, would leave. Every write lands in the first section of that
// name (the first write appends it when missing) and the line ending is that of the file's
// first line, which no write changes; so the keys are set within that section's bytes alone
// and the rest of the file is copied once.
std::string WithKeysSet(std::string_view bytes, std::string_view section,
                        std::span<const ProfileEntry> entries) {
    const std::string_view ending = LineEndingOf(bytes);
    std::string result(bytes);
    SectionPlace place = FindSection(result, section);
    if (!place.Found) {
        AppendSectionHeader(result, section, ending);
        place = FindSection(result, section);
    }
    SectionLines lines(SectionBytes(result, place));
    for (const ProfileEntry& entry : entries) {
        lines.Set(entry.Key, entry.Value, ending);
    }
    return result.replace(place.Begin, place.End - place.Begin, lines.Bytes());
}

// Windows refuses to write a read-only file. Here a file is read-only when it has no write
// bit at all (root's access() would ignore that) or when access() denies us.
// False with errno EACCES (or access()'s own error) when we may not.
bool MayWrite(const char* path, const struct stat& status) {
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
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

ProfileSection ReadProfileSection(const char* section, const char* path) {
    ProfileSection result;
    if (section == nullptr || path == nullptr) {
        return result;
    }
    const ProfileFile file = ReadProfileFile(path);
    result.FileExists = file.Exists;
    result.Error = file.Error;
    const SectionPlace place = FindSection(file.Bytes, section);
    if (place.Found) {
        result.Values = SectionValues(SectionBytes(file.Bytes, place));
    }
    return result;
}

int GetProfileSectionInt(const ProfileSection& values, const char* key, int defaultValue) {
    const std::string* value = FindValue(values, key);
    return value != nullptr ? LeadingInteger(*value) : defaultValue;
}

int GetProfileSectionString(const ProfileSection& values, const char* key, const char* defaultText,
                            char* buffer, int bufferSize) {
    if (buffer == nullptr || bufferSize <= 0) {
        return 0;
    }
    const std::string* value = FindValue(values, key);
    std::string_view text = value != nullptr
                                ? std::string_view(*value)
                                : std::string_view(defaultText != nullptr ? defaultText : "");
    text = text.substr(0, std::min(text.find('\0'), static_cast<std::size_t>(bufferSize - 1)));
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

int ProfileFileError(const char* path, bool forWriting) {
    const ProfileFile file = ReadProfileFile(path);
    if (file.Error != 0 || !forWriting) {
        return file.Error;
    }
    return !file.Exists || MayWrite(path, file.Status) ? 0 : errno;
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
    return GetProfileSectionInt(ReadProfileSection(section, path), key, defaultValue);
}

int GetPrivateProfileString(const char* section, const char* key, const char* defaultText,
                            char* buffer, int bufferSize, const char* path) {
    return GetProfileSectionString(ReadProfileSection(section, path), key, defaultText, buffer,
                                   bufferSize);
}

int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* path) {
    const ProfileEntry entry{key, value};
    return WritePrivateProfileStrings(section, &entry, 1, path);
}

int WritePrivateProfileStrings(const char* section, const ProfileEntry* entries, int count,
                               const char* path) {
    if (section == nullptr || entries == nullptr || path == nullptr) {
        errno = EINVAL;
        return 0;
    }
    std::vector<ProfileEntry> accepted;
    for (const ProfileEntry& entry :
         std::span(entries, static_cast<std::size_t>(std::max(count, 0)))) {
        if (entry.Key != nullptr && entry.Value != nullptr &&
            ReadsBack(section, entry.Key, entry.Value)) {
            accepted.push_back(entry);
        }
    }
    if (accepted.empty()) {
        errno = EINVAL;
        return 0;
    }
    const ProfileFile file = ReadProfileFile(path);
    if (file.Error != 0) {
        errno = file.Error;
        return 0;
    }
    const std::string bytes = WithKeysSet(file.Bytes, section, accepted);
    if (bytes.size() > ProfileSizeLimit) {
        errno = EFBIG;
        return 0;
    }
    bool written = false;
    if (!file.Exists) {
        written = ReplaceFileContents(path, bytes, nullptr);
    } else if (MayWrite(path, file.Status)) {
        const std::optional<std::string> target = ResolvedPath(path);
        written = target && ReplaceFileContents(*target, bytes, &file.Status);
    }
    return written ? static_cast<int>(accepted.size()) : 0;
}
