// The program's start on the desktop: creates the application, then runs the program's own
// entry with the Windows arguments and returns its exit code.
#pragma once

#include "platform/handles.h"

// The program's entry: its instance, the previous instance (always null: each run of the
// program is an independent process, so several may run at once), the command line (the
// arguments joined by spaces) and the show command (SW_SHOWNORMAL).
using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE previousInstance,
                                const char* commandLine, int showCommand);

// Creates the desktop application from argc/argv, watches for session end and for changes
// of the system clock, and calls winMain. Returns winMain's result.
int RunPlatformProgram(int argc, char** argv, WinMainFunction winMain);
