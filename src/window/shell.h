// The applet's start, its message loop and its program entry.
#pragma once

#include <string>

#include "platform/handles.h"
#include "window/application.h"

// Starts the applet in its fixed order: notes a second instance; hands over to an applet
// already running on the same settings file (which opens its page; the result is then false
// with nothing shown); registers the window class
// (unless a second instance); binds app to the main window's procedure; takes the INI path
// (iniPath, or when empty TIDEWELL.INI of the working directory if there, else the user's
// configuration folder, which is made if missing); reads the clock; reads the settings; applies the
// time zone and summer time; creates the main window; creates the drawing objects with a full sky
// level; shows the window minimized; starts the timer (60 s while minimized); recomputes the day
// and the texts of the moment; runs one tick. A class that cannot be registered, a window
// that cannot be created or a timer that cannot be had is told in a message box captioned
// "Tidewell" (the last one after which the window is destroyed, which ends the program as
// shutdown does); the result is then false and the message loop must not run.
bool StartApplication(Application& app, HINSTANCE instance, HINSTANCE previousInstance,
                      const std::string& iniPath = {});

// Takes and dispatches messages until the quit message, repainting the main window first
// whenever a repaint is pending. Returns the quit message's exit code.
int RunMessageLoop(WindowState& window);

// Starts the applet with the settings file iniPath (empty: the usual place) and one
// application record for the whole run, and runs its message loop. Returns the exit code,
// 0 also after a start-up failure.
int RunTidewell(HINSTANCE instance, HINSTANCE previousInstance, const std::string& iniPath);

// The program entry: starts the applet with one application record for the whole run and
// runs its message loop. The command line and the show command are ignored (the window
// always starts minimized). Returns the exit code, 0 also after a start-up failure.
int TidewellMain(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
                 int showCommand);
