// What a user does in a dialog, found by the object names its table gives the controls:
// typing into an edit, choosing a list entry, clicking a button, pressing a key; and what
// the dialog shows.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <string>
#include <vector>

template <class Control = QWidget> Control* Find(const QWidget& dialog, const char* name) {
    return dialog.findChild<Control*>(QString::fromUtf8(name));
}

// The user replaces the edit's text by typing text (UTF-8); an edit takes no more characters
// than it keeps. Returns false when the edit is missing or disabled.
inline bool Type(QWidget& dialog, const char* name, const std::string& text) {
    auto* edit = Find<QLineEdit>(dialog, name);
    if (edit == nullptr || !edit->isEnabled()) {
        return false;
    }
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, QString::fromStdString(text));
    return true;
}

// The user clicks the button, check box or radio button (a disabled one ignores it). "ok" and
// "cancel" are the dialog's OK and Cancel buttons.
inline bool Click(QWidget& dialog, const char* name) {
    auto* button = Find<QAbstractButton>(dialog, name);
    if (button == nullptr || !button->isEnabled()) {
        return false;
    }
    // A check box or radio button takes clicks on its box and caption only, which may not
    // reach its middle: it is clicked on its box.
    const bool box = qobject_cast<QPushButton*>(button) == nullptr;
    const QPoint place = box ? QPoint(button->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2,
                                      button->height() / 2)
                             : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, place);
    return true;
}

// The user opens the list and picks the entry at index.
inline bool Choose(QWidget& dialog, const char* name, int index) {
    auto* list = Find<QComboBox>(dialog, name);
    if (list == nullptr || !list->isEnabled() || index < 0 || index >= list->count()) {
        return false;
    }
    list->setCurrentIndex(index);
    emit list->activated(index);
    return true;
}

// The user presses a key; it goes to the control with the focus, or to the dialog.
inline void Press(QWidget& dialog, Qt::Key key) {
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &dialog, key);
}

// What a control shows: an edit's text, a list's selected entry, a button's caption.
inline std::string Shown(const QWidget& dialog, const char* name) {
    QWidget* control = Find(dialog, name);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text().toStdString();
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentText().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text().toStdString();
    }
    return {};
}

inline std::vector<std::string> Entries(const QWidget& dialog, const char* name) {
    std::vector<std::string> entries;
    auto* list = Find<QComboBox>(dialog, name);
    for (int index = 0; list != nullptr && index < list->count(); ++index) {
        entries.push_back(list->itemText(index).toStdString());
    }
    return entries;
}

inline bool Checked(const QWidget& dialog, const char* name) {
    auto* button = Find<QAbstractButton>(dialog, name);
    return button != nullptr && button->isChecked();
}

inline bool Enabled(const QWidget& dialog, const char* name) {
    QWidget* control = Find(dialog, name);
    return control != nullptr && control->isEnabled();
}

// The object name of the control with the focus ("" for none).
inline std::string Focused(const QWidget& dialog) {
    QWidget* focus = dialog.focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string();
}

// The text selected in the edit.
inline std::string Selected(const QWidget& dialog, const char* name) {
    auto* edit = Find<QLineEdit>(dialog, name);
    return edit != nullptr ? edit->selectedText().toStdString() : std::string();
}
