#include "settings/settings_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/message_box.h"
#include "platform/private_profile.h"
#include "settings/hand_sizes.h"
#include "settings/number_text.h"
#include "settings/option_lists.h"
#include "settings/settings_file_problem.h"
#include "settings/settings_keys.h"

namespace {

// A number text as read: its first 9 characters, or the key's default text.
std::array<char, NumberTextCapacity> ReadNumberText(const SettingKey& key,
                                                    const ProfileSection& file) {
    std::array<char, NumberTextCapacity> text{};
    GetProfileSectionString(file, key.Key, key.Default, text.data(), NumberTextCapacity);
    return text;
}

// A real text as read (long enough for the program's own exponent form, which is read whole).
double ReadRealText(const SettingKey& key, const ProfileSection& file) {
    constexpr int RealTextCapacity = 32;
    std::array<char, RealTextCapacity> text{};
    GetProfileSectionString(file, key.Key, key.Default, text.data(), RealTextCapacity);
    return ParseStoredRealText(text.data());
}

// A text cut at its field's size or at a NUL byte may end in blanks, which a read trims: they
// are dropped at once, so that the text reads back as the program writes it.
void DropEndingBlanks(char* text, int length) {
    while (length > 0 && std::strchr(" \t\r\v\f", text[length - 1]) != nullptr) {
        text[--length] = '\0';
    }
}

void ReadSetting(const SettingKey& key, Settings& settings, const ProfileSection& file) {
    switch (key.Kind) {
    case KeyKind::Version:
        settings.*key.Number =
            static_cast<int16_t>(GetProfileSectionInt(file, key.Key, settings.*key.Number));
        break;
    case KeyKind::Integer:
        settings.*key.Number =
            static_cast<int16_t>(GetProfileSectionInt(file, key.Key, DefaultNumber(key)));
        if (key.List != nullptr) {
            FillListName(key, settings);
        }
        break;
    case KeyKind::IntegerText: {
        // Checked before it is held in 16 bits, where a larger number would wrap into range.
        const long value = ParseLongText(ReadNumberText(key, file).data());
        settings.*key.Number =
            key.Range == nullptr || IsInRange(static_cast<double>(value), *key.Range)
                ? static_cast<int16_t>(value)
                : DefaultNumber(key);
        break;
    }
    case KeyKind::RealText: {
        const double value = ReadRealText(key, file);
        settings.*key.Real = key.Range == nullptr || IsInRange(value, *key.Range)
                                 ? value
                                 : ParseRealText(key.Default);
        break;
    }
    case KeyKind::Text: {
        const std::span<char> field = key.Text.Of(settings);
        const int length = GetProfileSectionString(file, key.Key, key.Default, field.data(),
                                                   static_cast<int>(field.size()));
        DropEndingBlanks(field.data(), length);
        break;
    }
    }
}

// The defaults of the keys that make up one coordinate (degrees and minutes) or the altitude.
void ResetToDefaults(Settings& settings, int16_t Settings::*degrees, double Settings::*minutes) {
    for (const SettingKey& key : SettingKeys) {
        if (key.Number != nullptr && key.Number == degrees) {
            settings.*degrees = DefaultNumber(key);
        }
        if (key.Real != nullptr && key.Real == minutes) {
            settings.*minutes = ParseRealText(key.Default);
        }
    }
}

// What the single keys cannot check: degrees and minutes together within 90 or 180 degrees,
// and the altitude within the range of its unit (read after it). Outside, the keys concerned
// take their defaults.
void KeepPlaceInRange(Settings& settings) {
    if (!IsWithinDegrees(settings.LLLongDeg, settings.LLLongMin, LongitudeDegreesRange)) {
        ResetToDefaults(settings, &Settings::LLLongDeg, &Settings::LLLongMin);
    }
    if (!IsWithinDegrees(settings.LLLatDeg, settings.LLLatMin, LatitudeDegreesRange)) {
        ResetToDefaults(settings, &Settings::LLLatDeg, &Settings::LLLatMin);
    }
    if (!IsInRange(settings.LLAltitudeNum, AltitudeRange(settings))) {
        ResetToDefaults(settings, nullptr, &Settings::LLAltitudeNum);
    }
}

// Hand sizes the clock does not accept take their replacements, as the clock options dialog
// would store them.
void KeepHandSizesInRange(Settings& settings) {
    for (const HandSizeRange& range : HandSizeRanges) {
        settings.*range.Pixels = AcceptedHandSize(range, settings.*range.Pixels);
    }
}

// The key's value as it is written to the file.
std::string ValueText(const SettingKey& key, const Settings& settings) {
    switch (key.Kind) {
    case KeyKind::Version:
        return std::to_string(key.FixedValue);
    case KeyKind::Integer:
    case KeyKind::IntegerText:
        return std::to_string(settings.*key.Number);
    case KeyKind::RealText:
        return FormatRealText(settings.*key.Real);
    case KeyKind::Text: {
        const std::span<const char> field = key.Text.OfConst(settings);
        return std::string(field.data(), strnlen(field.data(), field.size()));
    }
    }
    return {};
}

} // namespace

int LoadSettings(Settings& settings, ObserverLocation& location, const char* iniPath) {
    const ProfileSection file = ReadProfileSection(IniSection, iniPath);
    for (const SettingKey& key : SettingKeys) {
        ReadSetting(key, settings, file);
    }
    KeepPlaceInRange(settings);
    KeepHandSizesInRange(settings);
    location = ObserverLocationOf(DecodeOptions(settings).Place);
    return file.Error;
}

int SaveSettings(const Settings& settings, const char* iniPath) {
    std::array<std::string, SettingKeyCount> values;
    std::array<ProfileEntry, SettingKeyCount> entries{};
    for (int index = 0; index < SettingKeyCount; ++index) {
        values[index] = ValueText(SettingKeys[index], settings);
        entries[index] = {SettingKeys[index].Key, values[index].c_str()};
    }
    // Every key in one replacement of the file, in table order: the file ends as one write
    // per key would leave it. VersionMajor comes first and is always written unless the file
    // cannot be written at all, and then no key is; a later key that is refused (a text that
    // would not read back) is skipped and not reported.
    return WritePrivateProfileStrings(IniSection, entries.data(), SettingKeyCount, iniPath) > 0
               ? 0
               : -1;
}

namespace {

// The warning's text for a save that failed with error (an errno value).
std::string SaveFailureText(const char* iniPath, int error) {
    constexpr const char* Consequence = "\r    Your changes cannot be saved";
    if (IsReadOnlyError(error)) {
        return std::string("TIDEWELL.INI is marked as Read-Only") + Consequence;
    }
    return std::string(iniPath) + " cannot be written: " + DescribeSettingsFileError(error) +
           Consequence;
}

} // namespace

std::string SaveSettingsAtExit(const Settings& settings, const char* iniPath) {
    if (SaveSettings(settings, iniPath) == 0) {
        return {};
    }
    const int error = errno;
    const std::string what =
        IsReadOnlyError(error)
            ? std::string(iniPath) + " is marked as Read-Only"
            : std::string(iniPath) + " cannot be written: " + DescribeSettingsFileError(error);
    return what + "; the settings were not saved";
}

void SaveSettingsWithWarning(const Settings& settings, const char* iniPath) {
    if (SaveSettings(settings, iniPath) != 0) {
        const std::string text = SaveFailureText(iniPath, errno);
        MessageBeep(0);
        MessageBox(nullptr, text.c_str(), "Tidewell", MB_OK | MB_ICONINFORMATION);
    }
}
