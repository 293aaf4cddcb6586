// The location dialog "SUNMOON": the place name, longitude and latitude in degrees, minutes
// and hemisphere, the altitude in metres or feet, the horizon obstructions in seconds, the
// refraction option, the kind of twilight, the 24-hour clock and the icon's background
// effect. It has no Cancel: it closes only through its OK button, which stores the controls
// into the settings, saves them and recomputes the day for the new place.
#pragma once

#include "window/application.h"

// Runs the dialog modally over the main window and returns once it is confirmed.
void RunLocationDialog(Application& app);
