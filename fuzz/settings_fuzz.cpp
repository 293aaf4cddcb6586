// libFuzzer target for the settings file: its reading and its writing.
//
// An input is a settings file, then the value of one write and, in its last two bytes, the
// value's length and which key the write sets (so that a plain settings file is an input as
// it stands). Each input checks:
//   - loading never fails, and what it gives stays within the program's lists and ranges;
//   - what a load gives saves to a file that loads back to the very same save;
//   - one write changes that key alone: every other key of the sections looked at reads as
//     before, the key reads back the value, and the file's other lines stay as they were;
//     a refused write leaves the file byte for byte.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/private_profile.h"
#include "settings/hand_sizes.h"
#include "settings/location_ranges.h"
#include "settings/option_lists.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

const std::string& WorkFolder() {
    static const std::string folder = [] {
        // A folder given by the caller, who removes it; else one of our own in memory.
        if (const char* given = std::getenv("TIDEWELL_FUZZ_WORK")) {
            return std::string(given);
        }
        const char* shared = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(shared) + "/tidewell-fuzz-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr, "a work folder");
        return pattern;
    }();
    return folder;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

bool TextFits(const char* text, std::size_t capacity) {
    return std::memchr(text, '\0', capacity) != nullptr;
}

void CheckLoaded(const Settings& s) {
    Require(
        IsListIndex(s.TimeZoneSelection, TimeZoneCount) && IsListIndex(s.YourDST, DstModeCount) &&
            IsListIndex(s.Hatch, HatchCount) && IsListIndex(s.BackgroundSelection, ColorCount) &&
            IsListIndex(s.FaceColor, ColorCount) && IsListIndex(s.LLLongHemiSel, HemisphereCount) &&
            IsListIndex(s.LLLatHemiSel, HemisphereCount),
        "list indexes within their lists");
    Require(IsInRange(s.LLLongDeg, LongitudeDegreesRange) &&
                IsInRange(s.LLLatDeg, LatitudeDegreesRange) &&
                IsInRange(s.LLLongMin, MinutesRange) && IsInRange(s.LLLatMin, MinutesRange) &&
                IsWithinDegrees(s.LLLongDeg, s.LLLongMin, LongitudeDegreesRange) &&
                IsWithinDegrees(s.LLLatDeg, s.LLLatMin, LatitudeDegreesRange) &&
                IsInRange(s.LLAltitudeNum, AltitudeRange(s)) &&
                IsInRange(s.LLEastOb, ObstructionSecondsRange) &&
                IsInRange(s.LLWestOb, ObstructionSecondsRange),
            "the place within its ranges");
    Require(TextFits(s.IconTitle, sizeof s.IconTitle) && TextFits(s.LLCity, sizeof s.LLCity),
            "texts within their fields");
    for (const HandSizeRange& range : HandSizeRanges) {
        Require(AcceptedHandSize(range, s.*range.Pixels) == s.*range.Pixels,
                "hand sizes the clock accepts");
    }
}

// Settings saved into a new file at path, and loaded back from it.
std::string SaveAndLoad(Settings& settings, const std::string& path) {
    ObserverLocation location{};
    unlink(path.c_str());
    Require(SaveSettings(settings, path.c_str()) == 0, "a save into a new file");
    settings = Settings{};
    LoadSettings(settings, location, path.c_str());
    CheckLoaded(settings);
    return ReadBytes(path);
}

// What a load gives, saved and loaded again, saves to the same file.
void CheckLoadAndSave(const std::string& path) {
    Settings settings{};
    ObserverLocation location{};
    LoadSettings(settings, location, path.c_str());
    CheckLoaded(settings);
    const std::string first = SaveAndLoad(settings, WorkFolder() + "/first.ini");
    Require(SaveAndLoad(settings, WorkFolder() + "/second.ini") == first,
            "a save loads back to the same save");
}

constexpr const char* Sections[] = {"Tidewell", "TIDEWELL", "Other", "Later"};
constexpr const char* OddKeys[] = {"New", "new", "Keep", "", "[x", "a=b", " pad", "LLCity "};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::vector<std::string> KeysLookedAt() {
    std::vector<std::string> keys;
    for (const SettingKey& key : SettingKeys) {
        keys.emplace_back(key.Key);
    }
    keys.insert(keys.end(), std::begin(OddKeys), std::end(OddKeys));
    return keys;
}

// What every key looked at reads as in every section looked at, in that order.
std::vector<std::string> ReadAll(const std::string& path) {
    static const std::vector<std::string> keys = KeysLookedAt();
    std::vector<std::string> values;
    for (const char* section : Sections) {
        const ProfileSection read = ReadProfileSection(section, path.c_str());
        for (const std::string& key : keys) {
            char value[256];
            GetProfileSectionString(read, key.c_str(), "\x01missing", value, sizeof value);
            values.emplace_back(value);
        }
    }
    return values;
}

// A value as it reads back: blanks around it are not part of it.
std::string Trimmed(const std::string& value) {
    constexpr const char* Blanks = " \t\r\v\f";
    const std::size_t first = value.find_first_not_of(Blanks);
    return first == std::string::npos
               ? ""
               : value.substr(first, value.find_last_not_of(Blanks) - first + 1);
}

void CheckOneWrite(const std::string& path, std::string_view file, const char* section,
                   const std::string& key, const std::string& value) {
    static const std::vector<std::string> keys = KeysLookedAt();
    const std::vector<std::string> before = ReadAll(path);
    if (WritePrivateProfileString(section, key.c_str(), value.c_str(), path.c_str()) == 0) {
        Require(ReadBytes(path) == file, "a refused write changes nothing");
        return;
    }
    const std::vector<std::string> after = ReadAll(path);
    std::size_t at = 0;
    for (const char* name : Sections) {
        for (const std::string& other : keys) {
            if (SameName(name, section) && SameName(other, key)) {
                Require(after[at] == Trimmed(value).substr(0, 255), "the key reads back its value");
            } else {
                Require(after[at] == before[at], "every other key reads as before");
            }
            ++at;
        }
    }
    // Apart from the lines at one place (the key's line, or what was inserted), the file's
    // lines are the old ones in their order.
    const std::vector<std::string> old = Lines(file);
    const std::vector<std::string> now = Lines(ReadBytes(path));
    std::size_t front = 0;
    while (front < old.size() && front < now.size() && old[front] == now[front]) {
        ++front;
    }
    std::size_t back = 0;
    while (back < old.size() - front && back < now.size() - front &&
           old[old.size() - 1 - back] == now[now.size() - 1 - back]) {
        ++back;
    }
    Require(old.size() - front - back <= 1 && now.size() - front - back <= 4,
            "one place of the file changes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = WorkFolder() + "/TIDEWELL.INI";
    std::string_view file = input;
    std::string value = "written";
    unsigned choice = 0;
    if (input.size() >= 2) {
        choice = static_cast<unsigned char>(input.back());
        const std::size_t length =
            std::min<std::size_t>(static_cast<unsigned char>(input[size - 2]) % 64, size - 2);
        value = std::string(input.substr(size - 2 - length, length));
        file = input.substr(0, size - 2 - length);
        value = value.substr(0, value.find('\0'));
    }
    WriteBytes(path, file);
    CheckLoadAndSave(path);

    static const std::vector<std::string> keys = KeysLookedAt();
    const std::string& key = keys[choice % keys.size()];
    const char* section = Sections[(choice / keys.size()) % std::size(Sections)];
    CheckOneWrite(path, file, section, key, value);
    return 0;
}
