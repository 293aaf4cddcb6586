// Implements the control operations of dialog.h: GetDlgItem, EnableWindow, IsWindowEnabled,
// SetFocus and SendDlgItemMessage with the text, edit, button and drop-down list messages.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/dialog.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/dialog_records.h"

namespace {

const char* TextOf(LPARAM lParam) {
    return reinterpret_cast<const char*>(lParam);
}

char* BufferOf(LPARAM lParam) {
    return reinterpret_cast<char*>(lParam);
}

// An index travels in wParam; (WPARAM)-1 stands for -1.
int IndexOf(WPARAM wParam) {
    return static_cast<int>(static_cast<std::intptr_t>(wParam));
}

// Copies at most size - 1 bytes of text and a NUL into buffer; returns the bytes copied.
LRESULT CopyText(const std::string& text, WPARAM size, char* buffer) {
    if (size == 0 || buffer == nullptr) {
        return 0;
    }
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT TextMessage(QWidget& widget, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        return SetControlText(widget, AnsiToUnicode(TextOf(lParam))) ? 1 : 0;
    }
    return CopyText(UnicodeToAnsi(ControlText(widget)), wParam, BufferOf(lParam));
}

// The length limit and the selection of an edit.
LRESULT EditMessage(QWidget& widget, unsigned message, WPARAM wParam, LPARAM lParam) {
    auto* edit = qobject_cast<QLineEdit*>(&widget);
    if (edit == nullptr) {
        return 0;
    }
    if (message == EM_LIMITTEXT) {
        constexpr int QtLargestLength = 32767; // a QLineEdit's own limit: as many as it takes
        const int limit =
            wParam == 0 || wParam > QtLargestLength ? QtLargestLength : static_cast<int>(wParam);
        edit->setMaxLength(limit);
        return 0;
    }
    const int length = static_cast<int>(edit->text().size());
    const int first = std::clamp(static_cast<int>(wParam), 0, length);
    const int end = lParam < 0 ? length : std::clamp(static_cast<int>(lParam), first, length);
    edit->setSelection(first, end - first);
    return 0;
}

// Check boxes and radio buttons; a push button has no check state.
LRESULT CheckMessage(QWidget& widget, unsigned message, WPARAM wParam) {
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (button == nullptr || !button->isCheckable()) {
        return 0;
    }
    if (message == BM_SETCHECK) {
        button->setChecked(wParam != BST_UNCHECKED);
        return 0;
    }
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// A non-editable combo box selects its first entry by itself when entries arrive in an
// empty list; a Windows list keeps no selection until one is made.
LRESULT InsertEntry(QComboBox& list, int index, const char* text) {
    if (text == nullptr) {
        return CB_ERR;
    }
    if (index > list.count()) {
        return CB_ERR;
    }
    const int at = index < 0 ? list.count() : index;
    const int selected = list.currentIndex();
    list.insertItem(at, AnsiToUnicode(text));
    list.setCurrentIndex(selected < 0 ? -1 : (selected >= at ? selected + 1 : selected));
    return at;
}

// The selection goes when its entry goes; entries below it move up.
LRESULT DeleteEntry(QComboBox& list, int index) {
    if (index < 0 || index >= list.count()) {
        return CB_ERR;
    }
    const int selected = list.currentIndex();
    list.removeItem(index);
    list.setCurrentIndex(selected == index ? -1 : (selected > index ? selected - 1 : selected));
    return list.count();
}

LRESULT SelectEntry(QComboBox& list, int index) {
    const bool valid = index >= 0 && index < list.count();
    list.setCurrentIndex(valid ? index : -1);
    return valid ? index : CB_ERR;
}

// The first entry, from the top, whose text starts with prefix (letters compared without
// regard to case).
LRESULT SelectByPrefix(QComboBox& list, const char* prefix) {
    const QString start = AnsiToUnicode(prefix);
    for (int index = 0; index < list.count(); ++index) {
        if (list.itemText(index).startsWith(start, Qt::CaseInsensitive)) {
            return SelectEntry(list, index);
        }
    }
    return SelectEntry(list, -1);
}

LRESULT EntryText(const QComboBox& list, int index, char* buffer) {
    if (index < 0 || index >= list.count()) {
        return CB_ERR;
    }
    const std::string text = UnicodeToAnsi(list.itemText(index));
    if (buffer != nullptr) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    return static_cast<LRESULT>(text.size());
}

LRESULT ListMessage(QWidget& widget, unsigned message, WPARAM wParam, LPARAM lParam) {
    auto* list = qobject_cast<QComboBox*>(&widget);
    if (list == nullptr) {
        return 0;
    }
    switch (message) {
    case CB_ADDSTRING:
        return InsertEntry(*list, -1, TextOf(lParam));
    case CB_INSERTSTRING:
        return InsertEntry(*list, IndexOf(wParam), TextOf(lParam));
    case CB_DELETESTRING:
        return DeleteEntry(*list, IndexOf(wParam));
    case CB_RESETCONTENT:
        list->clear();
        return 0;
    case CB_GETCOUNT:
        return list->count();
    case CB_GETCURSEL:
        return list->currentIndex() >= 0 ? list->currentIndex() : CB_ERR;
    case CB_SETCURSEL:
        return SelectEntry(*list, IndexOf(wParam));
    case CB_SELECTSTRING:
        return TextOf(lParam) != nullptr ? SelectByPrefix(*list, TextOf(lParam)) : CB_ERR;
    case CB_GETLBTEXT:
        return BufferOf(lParam) != nullptr ? EntryText(*list, IndexOf(wParam), BufferOf(lParam))
                                           : CB_ERR;
    case CB_GETLBTEXTLEN:
        return EntryText(*list, IndexOf(wParam), nullptr);
    default:
        return 0;
    }
}

} // namespace

HWND GetDlgItem(HWND dialog, int id) {
    const DialogItem* item = FindDialogItem(dialog, id);
    return item != nullptr ? HandleOf(*item) : nullptr;
}

bool EnableWindow(HWND control, bool enable) {
    DialogItem* item = FindItemByHandle(control);
    if (item == nullptr) {
        return false;
    }
    const bool wasDisabled = !item->Widget->isEnabled();
    item->Widget->setEnabled(enable);
    return wasDisabled;
}

bool IsWindowEnabled(HWND control) {
    const DialogItem* item = FindItemByHandle(control);
    return item != nullptr && item->Widget->isEnabled();
}

HWND SetFocus(HWND control) {
    DialogItem* item = FindItemByHandle(control);
    if (item == nullptr) {
        return nullptr;
    }
    item->Widget->setFocus(Qt::OtherFocusReason);
    return control;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, unsigned message, WPARAM wParam, LPARAM lParam) {
    DialogItem* item = FindDialogItem(dialog, id);
    if (item == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_SETTEXT:
    case WM_GETTEXT:
        return TextMessage(*item->Widget, message, wParam, lParam);
    case EM_LIMITTEXT:
    case EM_SETSEL:
        return EditMessage(*item->Widget, message, wParam, lParam);
    case BM_SETCHECK:
    case BM_GETCHECK:
        return CheckMessage(*item->Widget, message, wParam);
    default:
        return ListMessage(*item->Widget, message, wParam, lParam);
    }
}
