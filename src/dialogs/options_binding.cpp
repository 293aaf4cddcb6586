/*
 * Copies Options values to and from Qt controls looked up by object name, following the binding
 * tables that the dialogs declare. Each Show function sets controls from the options and each Read
 * function writes them back. A dialog calls the Show group when it opens and the Read group when
 * it is confirmed. Texts pass through AnsiToUnicode and UnicodeToAnsi on the way.
 */
#include "dialogs/options_binding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "platform/qt/ansi_text.h"

namespace {

// Every name in a table must match a child of the dialog of the requested control type; Q_ASSERT
// checks this in debug builds.
template <class Control> Control& Find(const QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QString::fromUtf8(name));
    Q_ASSERT(control != nullptr);
    return *control;
}

} // namespace

void FillList(QComboBox& list, const OptionNames& names) {
    for (int16_t index = 0; index < names.Count; ++index) {
        list.addItem(AnsiToUnicode(names.NameAt(index)));
    }
}

// Options is taken non-const only because Flag returns a reference into it; this function only
// reads through that reference.
void ShowChecks(const QWidget& dialog, Options& options, std::span<const CheckBinding> checks) {
    for (const CheckBinding& check : checks) {
        Find<QAbstractButton>(dialog, check.Control).setChecked(check.Flag(options));
    }
}

void ReadChecks(const QWidget& dialog, std::span<const CheckBinding> checks, Options& options) {
    for (const CheckBinding& check : checks) {
        check.Flag(options) = Find<QAbstractButton>(dialog, check.Control).isChecked();
    }
}

void ShowRadios(const QWidget& dialog, const Options& options,
                std::span<const RadioBinding> groups) {
    for (const RadioBinding& group : groups) {
        const int chosen = group.Choice.Get(options);
        for (int value = 0; value < static_cast<int>(group.Buttons.size()); ++value) {
            Find<QAbstractButton>(dialog, group.Buttons[value]).setChecked(value == chosen);
        }
    }
}

// Each checked button sets the choice to its position. When none is checked the choice keeps its
// value, and when several are checked the last one wins.
void ReadRadios(const QWidget& dialog, std::span<const RadioBinding> groups, Options& options) {
    for (const RadioBinding& group : groups) {
        for (int value = 0; value < static_cast<int>(group.Buttons.size()); ++value) {
            if (Find<QAbstractButton>(dialog, group.Buttons[value]).isChecked()) {
                group.Choice.Set(options, value);
            }
        }
    }
}

void ShowLists(const QWidget& dialog, const Options& options, std::span<const ListBinding> lists) {
    for (const ListBinding& binding : lists) {
        auto& list = Find<QComboBox>(dialog, binding.Control);
        // FillList appends to the list, so the list must start empty; running ShowLists twice on
        // the same dialog would list every name twice.
        FillList(list, binding.Names);
        list.setCurrentIndex(binding.Choice.Get(options));
    }
}

void ReadLists(const QWidget& dialog, std::span<const ListBinding> lists, Options& options) {
    for (const ListBinding& binding : lists) {
        const int index = Find<QComboBox>(dialog, binding.Control).currentIndex();
        // currentIndex is -1 when no entry is selected, and then the choice keeps its previous
        // value.
        if (index >= 0) {
            binding.Choice.Set(options, index);
        }
    }
}

void ShowText(QLineEdit& edit, const std::string& text, int capacity) {
    // The capacity counts characters, and each Windows-1252 byte becomes one character.
    edit.setMaxLength(capacity);
    edit.setText(AnsiToUnicode(text));
}

std::string ReadText(const QLineEdit& edit) {
    return UnicodeToAnsi(edit.text());
}
