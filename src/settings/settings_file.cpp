#include "settings/settings_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/message_box.h"
#include "platform/private_profile.h"
#include "settings/number_text.h"
#include "settings/option_lists.h"
#include "settings/settings_keys.h"

namespace {

int16_t DefaultNumber(const SettingKey& key) {
    return ParseIntegerText(key.Default);
}

// Copies the name of the selected entry into the key's display name. An index outside the
// list (only a hand-edited file holds one) is first replaced by the key's default.
void FillListName(const SettingKey& key, Settings& settings) {
    int16_t& index = settings.*key.Number;
    if (!IsListIndex(index, key.List->Count)) {
        index = DefaultNumber(key);
    }
    const std::span<char> name = key.ListName.Of(settings);
    std::snprintf(name.data(), name.size(), "%s", key.List->NameAt(index));
}

// A number text as read: its first 9 characters, or the key's default text.
std::array<char, NumberTextCapacity> ReadNumberText(const SettingKey& key, const char* iniPath) {
    std::array<char, NumberTextCapacity> text{};
    GetPrivateProfileString(IniSection, key.Key, key.Default, text.data(), NumberTextCapacity,
                            iniPath);
    return text;
}

void ReadSetting(const SettingKey& key, Settings& settings, const char* iniPath) {
    switch (key.Kind) {
    case KeyKind::Version:
        settings.*key.Number = static_cast<int16_t>(
            GetPrivateProfileInt(IniSection, key.Key, settings.*key.Number, iniPath));
        break;
    case KeyKind::Integer:
        settings.*key.Number = static_cast<int16_t>(
            GetPrivateProfileInt(IniSection, key.Key, DefaultNumber(key), iniPath));
        if (key.List != nullptr) {
            FillListName(key, settings);
        }
        break;
    case KeyKind::IntegerText:
        settings.*key.Number = ParseIntegerText(ReadNumberText(key, iniPath).data());
        break;
    case KeyKind::RealText:
        settings.*key.Real = ParseRealText(ReadNumberText(key, iniPath).data());
        break;
    case KeyKind::Text: {
        const std::span<char> field = key.Text.Of(settings);
        GetPrivateProfileString(IniSection, key.Key, key.Default, field.data(),
                                static_cast<int>(field.size()), iniPath);
        break;
    }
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

void LoadSettings(Settings& settings, ObserverLocation& location, const char* iniPath) {
    for (const SettingKey& key : SettingKeys) {
        ReadSetting(key, settings, iniPath);
    }
    DeriveObserverLocation(settings, location);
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

void SaveSettingsWithWarning(const Settings& settings, const char* iniPath) {
    if (SaveSettings(settings, iniPath) != 0) {
        MessageBeep(0);
        MessageBox(nullptr, "TIDEWELL.INI is marked as Read-Only\r    Your changes cannot be saved",
                   "Tidewell", MB_OK | MB_ICONINFORMATION);
    }
}
