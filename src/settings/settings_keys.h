// The keys of TIDEWELL.INI, each declared once, in file order: how its value is read, held
// and written, its default and the Settings field it fills. Loading and saving both walk
// this one table.
#pragma once

#include <cstdint>
#include <span>

#include "settings/location_ranges.h"
#include "settings/settings.h"

enum class KeyKind : uint8_t {
    Version,     // integer read with the field's current value as default; always written
                 // as the program's own version part
    Integer,     // the profile's integer read (flags and list indexes too); held as int16_t
    IntegerText, // text of at most 9 characters read like atol; held as int16_t
    RealText,    // text of at most 9 characters read like atof (or the exponent form the
                 // program writes, whole); written like printf %.5g
    Text,        // text cut to its field's capacity; written unchanged
};

// A fixed-capacity text field of Settings (capacity includes the terminating NUL).
struct TextField {
    std::span<char> (*Of)(Settings& settings);
    std::span<const char> (*OfConst)(const Settings& settings);
};

// One of the option lists, by entry name.
struct OptionList {
    int16_t Count;
    const char* (*NameAt)(int16_t index); // index within 0 .. Count - 1
};

struct SettingKey {
    const char* Key; // name in the file
    KeyKind Kind;
    const char* Default;                 // the default as it stands in the file (not Version)
    int16_t FixedValue = 0;              // Version: the value always written
    int16_t Settings::*Number = nullptr; // Version, Integer, IntegerText
    double Settings::*Real = nullptr;    // RealText
    TextField Text{};                    // Text
    const OptionList* List = nullptr;    // Integer holding an index into this list, if any
    TextField ListName{};                // display name filled from List
    const ValueRange* Range = nullptr;   // IntegerText, RealText: the values taken from a file
};

inline constexpr int SettingKeyCount = 58;

extern const SettingKey SettingKeys[SettingKeyCount];

// The default of a key that holds a number, as a number.
int16_t DefaultNumber(const SettingKey& key);

// Copies the name of the selected entry into the key's display name. An index outside the
// list (only a hand-edited file holds one) is first replaced by the key's default.
void FillListName(const SettingKey& key, Settings& settings);
