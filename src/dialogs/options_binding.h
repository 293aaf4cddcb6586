// Moving options in and out of a dialog's controls, found by their object names: flags in
// check boxes, choices in radio button groups and drop-down lists of option names, and texts
// in edits (Windows-1252 in the options, Unicode on the desktop). Each dialog declares its
// controls and the options they show in tables of these bindings.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "settings/options.h"

class QComboBox;
class QLineEdit;
class QWidget;

// The entries of an option list in table order: how many, and the name at an index
// (0 .. Count - 1), so that a list position is the option's index.
struct OptionNames {
    int16_t Count;
    const char* (*NameAt)(int16_t index);
};

// A choice among numbered values: an index into a list, or an enum's value.
struct ChoiceField {
    int (*Get)(const Options& options);
    void (*Set)(Options& options, int value);
};

// A check box and the flag it shows.
struct CheckBinding {
    const char* Control;
    bool& (*Flag)(Options& options);
};

// Radio buttons in the order of the values they choose, and the choice.
struct RadioBinding {
    std::span<const char* const> Buttons;
    ChoiceField Choice;
};

// A drop-down list of option names and the choice of its entry.
struct ListBinding {
    const char* Control;
    OptionNames Names;
    ChoiceField Choice;
};

// A choice stored as an enum or index field, for the tables: Choice<&Options::Twilight>(),
// or with a second member for a field of a part: Choice<&Options::Clock, &ClockOptions::Look>().
template <auto Member> constexpr ChoiceField Choice() {
    return {[](const Options& options) { return static_cast<int>(options.*Member); },
            [](Options& options, int value) {
                using Field = std::remove_cvref_t<decltype(options.*Member)>;
                options.*Member = static_cast<Field>(value);
            }};
}
template <auto Part, auto Member> constexpr ChoiceField Choice() {
    return {[](const Options& options) { return static_cast<int>(options.*Part.*Member); },
            [](Options& options, int value) {
                using Field = std::remove_cvref_t<decltype(options.*Part.*Member)>;
                options.*Part.*Member = static_cast<Field>(value);
            }};
}

// Appends the names to the list, in table order.
void FillList(QComboBox& list, const OptionNames& names);

// Sets each control from its option, and reads each option from its control.
void ShowChecks(const QWidget& dialog, Options& options, std::span<const CheckBinding> checks);
void ReadChecks(const QWidget& dialog, std::span<const CheckBinding> checks, Options& options);
void ShowRadios(const QWidget& dialog, const Options& options,
                std::span<const RadioBinding> groups);
void ReadRadios(const QWidget& dialog, std::span<const RadioBinding> groups, Options& options);
// Fills each list and selects the entry of its choice.
void ShowLists(const QWidget& dialog, const Options& options, std::span<const ListBinding> lists);
void ReadLists(const QWidget& dialog, std::span<const ListBinding> lists, Options& options);

// Puts the text into the edit, which takes no more than capacity characters.
void ShowText(QLineEdit& edit, const std::string& text, int capacity);
// The edit's text in Windows-1252.
std::string ReadText(const QLineEdit& edit);
