// Moving settings in and out of a dialog's controls: texts and numbers in edits, flags in
// check boxes and radio buttons, and list indexes with their display names in drop-down
// lists of option names; and telling the user about a field that cannot be taken.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/handles.h"
#include "settings/settings.h"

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
    int Id;
    int16_t Settings::*Flag;
};

// A drop-down list of option names, the index setting it chooses and that setting's
// display name.
struct ListBinding {
    int Id;
    OptionNames Names;
    int16_t Settings::*Index;
    SettingsText Name;
};

// Puts text into the edit id.
void ShowText(HWND dialog, int id, const char* text);
// Puts the text field into the edit id, and lets the user type no more than it keeps.
void ShowTextField(HWND dialog, int id, std::span<const char> field);
// Lets the user type at most characters into the edit id.
void LimitEditLength(HWND dialog, int id, int characters);
// The whole text of the edit id (at most 255 characters).
std::string ReadEditText(HWND dialog, int id);
// Tells the user what is wrong with the field id (a message box over the dialog) and puts the
// focus on it with its text selected, ready to be typed over.
void RefuseField(HWND dialog, int id, const std::string& message);
// Reads the edit id into field, cut to the field's capacity less its terminating NUL.
void ReadText(HWND dialog, int id, std::span<char> field);

// Puts value into the edit id as a decimal integer.
void ShowInteger(HWND dialog, int id, int16_t value);
// Puts value into the edit id the way the settings file writes reals (printf "%.5g").
void ShowReal(HWND dialog, int id, double value);
// Reads at most the first 9 characters of the edit id as a number, like atol (held as a
// signed 16-bit value); text that is not a number gives 0.
int16_t ReadInteger(HWND dialog, int id);

// The state of the check box or radio button id: 1 when set, else 0.
int16_t ReadCheck(HWND dialog, int id);
// Sets each control from its flag, and reads each flag from its control.
void ShowChecks(HWND dialog, const Settings& settings, std::span<const CheckBinding> checks);
void ReadChecks(HWND dialog, std::span<const CheckBinding> checks, Settings& settings);

// Appends the names to the list id, in table order.
void FillList(HWND dialog, int id, const OptionNames& names);
// Selects the first entry of the list id whose text starts with name (none when no entry
// does).
void SelectListEntry(HWND dialog, int id, const char* name);
// Fills each list and selects the entry of its display name.
void ShowLists(HWND dialog, Settings& settings, std::span<const ListBinding> lists);
// Reads each list's selected index into its setting (-1 when nothing is selected) and,
// when there is a selection, the entry's text into the display name (left unchanged
// otherwise).
void ReadLists(HWND dialog, std::span<const ListBinding> lists, Settings& settings);

// Enables or disables every control of ids.
void EnableControls(HWND dialog, std::span<const int> ids, bool enable);
