// The help engine with its Windows meaning (WinHelp). A program's help file "NAME.HLP" is
// shipped as the HTML document "name-help.html" (lower case), looked up as a data file and
// opened in the desktop's web browser.
#pragma once

#include "platform/handles.h"

inline constexpr unsigned HELP_QUIT = 0x0002;  // the program no longer needs help
inline constexpr unsigned HELP_INDEX = 0x0003; // show the help document's index

// HELP_INDEX opens the help document of helpFile (Windows-1252); when it is missing, a
// message box owned by window says where it was looked for, and when the desktop cannot
// open it (no web browser), a message box owned by window gives the document's full path to
// open by hand; the result is false in both cases.
// HELP_QUIT has nothing to close (the browser belongs to the user) and returns true.
// data is unused.
bool WinHelp(HWND window, const char* helpFile, unsigned command, unsigned long data);
