// The option dialogs the menu opens, run modally over the page or the icon. A dialog edits a
// copy of the options; only a confirmed one hands its options back into the records, and
// what follows (save, recompute, sound) is the applet's.
#pragma once

#include "desktop/applet_menu.h"
#include "desktop/applet_records.h"

class QWidget;

// Runs the dialog of command (GeneralOptions, Location, ClockOptions or Notifications) over
// parent. Returns whether it was confirmed, its options then stored into records.
bool RunOptionDialog(MenuCommand command, AppletRecords& records, QWidget* parent);

// The sound a confirmed dialog of command plays.
const char* ConfirmSound(MenuCommand command);
