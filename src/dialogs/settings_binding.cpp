/*
 * Copies Settings fields to and from Qt controls looked up by object name. Flags and list indexes
 * are reached through member pointers, and fixed-capacity text fields through span accessors. The
 * Show functions fill the controls when a dialog opens, and the Read functions store them back
 * when it is confirmed. Texts are converted between Windows-1252 and Unicode and written into
 * their fields with snprintf.
 */
#include "dialogs/settings_binding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>
#include <string>

#include "platform/qt/ansi_text.h"

namespace {

template <class Control> Control& Find(const QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QString::fromUtf8(name));
    Q_ASSERT(control != nullptr);
    return *control;
}

void CopyText(const std::string& text, std::span<char> field) {
    // snprintf writes at most size - 1 bytes plus the NUL, so a 10-byte field keeps the first 9
    // bytes of a longer text; the "%s" format keeps any '%' in the text literal.
    std::snprintf(field.data(), field.size(), "%s", text.c_str());
}

} // namespace

void FillList(QComboBox& list, const OptionNames& names) {
    for (int16_t index = 0; index < names.Count; ++index) {
        list.addItem(AnsiToUnicode(names.NameAt(index)));
    }
}

void ShowChecks(const QWidget& dialog, const Settings& settings,
                std::span<const CheckBinding> checks) {
    for (const CheckBinding& check : checks) {
        // Any non-zero flag shows as checked, and reading it back stores exactly 0 or 1.
        Find<QAbstractButton>(dialog, check.Control).setChecked(settings.*check.Flag != 0);
    }
}

void ReadChecks(const QWidget& dialog, std::span<const CheckBinding> checks, Settings& settings) {
    for (const CheckBinding& check : checks) {
        settings.*check.Flag = Find<QAbstractButton>(dialog, check.Control).isChecked() ? 1 : 0;
    }
}

void ShowLists(const QWidget& dialog, const Settings& settings,
               std::span<const ListBinding> lists) {
    for (const ListBinding& binding : lists) {
        auto& list = Find<QComboBox>(dialog, binding.Control);
        FillList(list, binding.Names);
        list.setCurrentIndex(settings.*binding.Index);
    }
}

void ReadLists(const QWidget& dialog, std::span<const ListBinding> lists, Settings& settings) {
    for (const ListBinding& binding : lists) {
        const auto& list = Find<QComboBox>(dialog, binding.Control);
        const int index = list.currentIndex();
        // The index is stored even when it is -1, so an empty selection is recorded; the display
        // name is refreshed only for a real entry.
        settings.*binding.Index = static_cast<int16_t>(index);
        if (index >= 0) {
            CopyText(UnicodeToAnsi(list.itemText(index)), binding.Name(settings));
        }
    }
}

void ShowText(QLineEdit& edit, std::span<const char> field) {
    // One byte of the field is kept for the NUL, so a 32-byte field takes 31 characters.
    edit.setMaxLength(static_cast<int>(field.size()) - 1);
    edit.setText(AnsiToUnicode(field.data()));
}

void ReadText(const QLineEdit& edit, std::span<char> field) {
    CopyText(UnicodeToAnsi(edit.text()), field);
}
