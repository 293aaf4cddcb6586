// The clock options dialog "CLOCK": whether the icon shows a clock and whether it replaces
// the Moon, the hands' colours, style and sizes, the face size, the hour markers and their
// colours, and the face colour. While it is open the hand, face and marker controls are
// enabled only when a clock is shown, and the marker colours only when there are markers.
// Its OK button stores the controls into the settings, saves them and makes the pens and
// brushes again; its Cancel button, Escape and the close button change nothing.
#pragma once

#include "window/application.h"

// Runs the dialog modally over the main window and returns once it is confirmed or cancelled.
void RunClockOptionsDialog(Application& app);
