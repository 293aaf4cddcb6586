// Moving settings in and out of a dialog's controls, found by their object names: flags in
// check boxes and radio buttons, list indexes with their display names in drop-down lists of
// option names, and texts in edits (Windows-1252 in the settings, Unicode on the desktop).
#pragma once

#include <cstdint>
#include <span>

#include "settings/settings.h"

class QComboBox;
class QLineEdit;
class QWidget;

// The entries of an option list in table order: how many, and the name at an index
// (0 .. Count - 1), so that a list position is the option's index.
struct OptionNames {
    int16_t Count;
    const char* (*NameAt)(int16_t index);
};

// A fixed-capacity text field of Settings, as a span over its whole capacity.
using SettingsText = std::span<char> (*)(Settings& settings);
template <auto Field> std::span<char> TextOf(Settings& settings) {
    return settings.*Field;
}

// A check box or radio button and the flag (0 or 1) that mirrors it.
struct CheckBinding {
    const char* Control;
    int16_t Settings::*Flag;
};

// A drop-down list of option names, the index setting it chooses and that setting's
// display name.
struct ListBinding {
    const char* Control;
    OptionNames Names;
    int16_t Settings::*Index;
    SettingsText Name;
};

// Appends the names to the list, in table order.
void FillList(QComboBox& list, const OptionNames& names);

// Sets each control from its flag, and reads each flag from its control.
void ShowChecks(const QWidget& dialog, const Settings& settings,
                std::span<const CheckBinding> checks);
void ReadChecks(const QWidget& dialog, std::span<const CheckBinding> checks, Settings& settings);

// Fills each list and selects the entry of its index (none when the index is not one).
void ShowLists(const QWidget& dialog, const Settings& settings, std::span<const ListBinding> lists);
// Reads each list's selected index into its setting and the entry's text into the display
// name; with no entry selected the index becomes -1 and the name stays.
void ReadLists(const QWidget& dialog, std::span<const ListBinding> lists, Settings& settings);

// Puts the text field into the edit, which takes no more characters than the field keeps.
void ShowText(QLineEdit& edit, std::span<const char> field);
// Reads the edit into the text field, cut to its capacity less the terminating NUL.
void ReadText(const QLineEdit& edit, std::span<char> field);
