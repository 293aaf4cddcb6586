// The general options dialog "AboutBox": the icon title template, the time zone and
// summer-time rule, the Moon's colours and size, the background colour and hatch, the text
// colour and the window placement. Its confirm button "Clear Skies!" stores the controls into
// the settings, saves them and brings everything that depends on them up to date; its Cancel
// button, Escape and the close button leave every setting as it was.
#pragma once

#include "window/application.h"

// Runs the dialog modally over the main window (or with no owner while there is none) and
// returns once it is confirmed (IDOK) or cancelled (IDCANCEL); -1 when it could not be run.
int RunGeneralOptionsDialog(Application& app);
