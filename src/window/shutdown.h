// The end of the program, on the main window's destruction or the end of the desktop session.
#pragma once

#include "window/application.h"

// With SaveIconPos set, remembers where the icon stands (IconXPos, IconYPos, screen pixels)
// and writes every setting to the INI file (a failed write is told on standard error and as a
// desktop notification, never in a box that would wait); with
// it off, nothing is written. While the page is open its place and size are kept (in their
// own section of the file). Then stops the timer, releases the drawing objects, closes the help
// file and asks the message loop to end with exit code 0.
void ShutDown(Application& app);
