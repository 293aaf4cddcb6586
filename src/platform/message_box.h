// Message boxes and the warning beep, with their Windows meaning.
#pragma once

#include "platform/handles.h"

// Buttons and icons of MessageBox (combined with |).
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;

// Results of MessageBox.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a modal message box; owner may be null. Text and caption are Windows-1252.
// Returns the button pressed (IDOK, ...).
int MessageBox(HWND owner, const char* text, const char* caption, unsigned type);

// Sounds the desktop's beep; type 0 is the default beep.
void MessageBeep(unsigned type);
