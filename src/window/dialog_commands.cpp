#include "window/dialog_commands.h"

// The three dialogs are not built yet: their commands open nothing for now.
void OpenGeneralOptions(Application& /*app*/) {}
void OpenClockOptions(Application& /*app*/) {}
void OpenLocationOptions(Application& /*app*/) {}
