// The location dialog "SUNMOON": the place name, longitude and latitude in degrees, minutes
// and hemisphere, the altitude in metres or feet, the horizon obstructions in seconds, the
// refraction option, the kind of twilight, the 24-hour clock and the icon's background
// effect. Its OK button stores the controls into the settings, saves them and recomputes the
// day for the new place; its Cancel button, Escape and the close button change nothing.
#pragma once

#include "window/application.h"

// Runs the dialog modally over the main window and returns once it is confirmed or cancelled.
void RunLocationDialog(Application& app);
