// The system menu with its Windows meaning: each window that has one keeps its own copy,
// which the program edits by position or by command. Choosing an item sends the window
// WM_SYSCOMMAND with the item's command.
#pragma once

#include <string>

#include "platform/handles.h"

// Commands of the standard system menu items.
inline constexpr unsigned SC_SIZE = 0xF000;
inline constexpr unsigned SC_MOVE = 0xF010;
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_MAXIMIZE = 0xF030;
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;
inline constexpr unsigned SC_TASKLIST = 0xF130;

// The lParam of an SC_CLOSE that comes from the desktop's close button on the window's frame
// (or the desktop's close command), not from the system menu: a program may take it as
// "put the window away" rather than "quit".
inline constexpr long CloseFromFrame = 1;

// One item of a system menu.
struct SystemMenuItem {
    std::string Text; // Windows-1252, & marks the mnemonic; empty for a separator
    unsigned Id;      // the command; 0 for a separator
    bool Separator;
};

// How InsertMenu, DeleteMenu and ModifyMenu find the item, and what an item is.
inline constexpr unsigned MF_BYCOMMAND = 0x0000;  // position is a command id
inline constexpr unsigned MF_BYPOSITION = 0x0400; // position counts from 0 at the top
inline constexpr unsigned MF_STRING = 0x0000;     // an item with a text
inline constexpr unsigned MF_SEPARATOR = 0x0800;  // a separator line

// The window's system menu: with revert false its own copy, to edit; with revert true the
// copy goes back to the standard items (Restore, Move, Size, Minimize, Maximize,
// separator, Close, separator, Switch To...) and the result is null. Null for a window
// without WS_SYSMENU.
HMENU GetSystemMenu(HWND window, bool revert);

// Inserts before the item found by position (at the end when there is none) an item with
// the command id and text (Windows-1252, & marks the mnemonic), or a separator with
// MF_SEPARATOR. Returns false for a null menu.
bool InsertMenu(HMENU menu, unsigned position, unsigned flags, unsigned id, const char* text);

// Deletes the item found by position. Returns false when there is none.
bool DeleteMenu(HMENU menu, unsigned position, unsigned flags);

// Replaces the item found by position with the command id and text (or a separator).
// Returns false when there is none.
bool ModifyMenu(HMENU menu, unsigned position, unsigned flags, unsigned id, const char* text);
