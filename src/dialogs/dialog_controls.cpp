/*
 * Moves settings between a dialog's controls and Settings with dialog-item messages. Numbers go
 * through the settings file's number text, check boxes map to 0/1 flags, and lists are filled from
 * option names in table order, so a list position is the option's index. The binding tables let
 * one loop show or read a group of controls. ShowLists both fills and selects, and a second call
 * would append the names again.
 */
#include "dialogs/dialog_controls.h"

#include <cstdio>
#include <string>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "settings/number_text.h"

namespace {

LPARAM TextParameter(const char* text) {
    return reinterpret_cast<LPARAM>(text);
}

LPARAM BufferParameter(char* buffer) {
    return reinterpret_cast<LPARAM>(buffer);
}

// The text of a number edit as the settings file would keep it: at most 9 characters.
std::string ReadNumberText(HWND dialog, int id) {
    // This many bytes hold at most NumberTextCapacity - 1 characters and the NUL; longer text in
    // the edit is cut.
    char text[NumberTextCapacity] = {};
    ReadText(dialog, id, text);
    return text;
}

void ReadListEntry(HWND dialog, const ListBinding& list, int16_t index, Settings& settings) {
    // The length excludes the NUL, so the buffer takes one more; CB_ERR means no such entry, and
    // the name is left as it was.
    const LRESULT length =
        SendDlgItemMessage(dialog, list.Id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) {
        return;
    }
    std::string entry(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, list.Id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                       BufferParameter(entry.data()));
    const std::span<char> name = list.Name(settings);
    // snprintf cuts the entry to fit the name field, NUL included, so a long name cannot overrun
    // it.
    std::snprintf(name.data(), name.size(), "%s", entry.c_str());
}

} // namespace

void ShowText(HWND dialog, int id, const char* text) {
    SendDlgItemMessage(dialog, id, WM_SETTEXT, 0, TextParameter(text));
}

void ReadText(HWND dialog, int id, std::span<char> field) {
    // Cleared first, so the field is empty if the message copies nothing.
    field[0] = '\0';
    SendDlgItemMessage(dialog, id, WM_GETTEXT, field.size(), BufferParameter(field.data()));
}

void ShowTextField(HWND dialog, int id, std::span<const char> field) {
    // The limit keeps room for the NUL: a 32-byte field allows 31 typed characters.
    LimitEditLength(dialog, id, static_cast<int>(field.size()) - 1);
    ShowText(dialog, id, field.data());
}

void LimitEditLength(HWND dialog, int id, int characters) {
    SendDlgItemMessage(dialog, id, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

std::string ReadEditText(HWND dialog, int id) {
    char text[256] = {};
    ReadText(dialog, id, text);
    return text;
}

void RefuseField(HWND dialog, int id, const std::string& message) {
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(dialog, message.c_str(), "Tidewell", MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, id));
    // Selecting 0 to -1 covers the whole text.
    SendDlgItemMessage(dialog, id, EM_SETSEL, 0, -1);
}

void ShowInteger(HWND dialog, int id, int16_t value) {
    ShowText(dialog, id, std::to_string(value).c_str());
}

void ShowReal(HWND dialog, int id, double value) {
    ShowText(dialog, id, FormatRealText(value).c_str());
}

int16_t ReadInteger(HWND dialog, int id) {
    return ParseIntegerText(ReadNumberText(dialog, id).c_str());
}

int16_t ReadCheck(HWND dialog, int id) {
    // An indeterminate three-state box reads as 0, like an unchecked one.
    return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void ShowChecks(HWND dialog, const Settings& settings, std::span<const CheckBinding> checks) {
    for (const CheckBinding& check : checks) {
        const WPARAM state = settings.*check.Flag != 0 ? BST_CHECKED : BST_UNCHECKED;
        SendDlgItemMessage(dialog, check.Id, BM_SETCHECK, state, 0);
    }
}

void ReadChecks(HWND dialog, std::span<const CheckBinding> checks, Settings& settings) {
    for (const CheckBinding& check : checks) {
        settings.*check.Flag = ReadCheck(dialog, check.Id);
    }
}

void FillList(HWND dialog, int id, const OptionNames& names) {
    for (int16_t index = 0; index < names.Count; ++index) {
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, TextParameter(names.NameAt(index)));
    }
}

void SelectListEntry(HWND dialog, int id, const char* name) {
    // The whole list is searched, from its first entry.
    constexpr WPARAM kFromFirstEntry = static_cast<WPARAM>(-1);
    SendDlgItemMessage(dialog, id, CB_SELECTSTRING, kFromFirstEntry, TextParameter(name));
}

void ShowLists(HWND dialog, Settings& settings, std::span<const ListBinding> lists) {
    for (const ListBinding& list : lists) {
        FillList(dialog, list.Id, list.Names);
        SelectListEntry(dialog, list.Id, list.Name(settings).data());
    }
}

void ReadLists(HWND dialog, std::span<const ListBinding> lists, Settings& settings) {
    for (const ListBinding& list : lists) {
        const LRESULT selected = SendDlgItemMessage(dialog, list.Id, CB_GETCURSEL, 0, 0);
        // With nothing selected, -1 is stored and the display name is not read.
        const int16_t index = selected == CB_ERR ? int16_t{-1} : static_cast<int16_t>(selected);
        settings.*list.Index = index;
        if (index >= 0) {
            ReadListEntry(dialog, list, index, settings);
        }
    }
}

void EnableControls(HWND dialog, std::span<const int> ids, bool enable) {
    for (const int id : ids) {
        EnableWindow(GetDlgItem(dialog, id), enable);
    }
}
