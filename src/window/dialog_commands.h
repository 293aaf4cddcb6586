// The option dialogs reached from the system menu, one operation per menu command. Each runs
// its dialog modally over the main window and, when it is confirmed, takes the options it
// edited, saves them (warning when the file cannot be written), brings up to date what they
// feed and plays a short sound. A dialog cancelled changes nothing.
#pragma once

#include "window/application.h"
#include "window/menu_commands.h"

// "&About Tidewell...": the general options dialog. Returns whether it was confirmed.
bool OpenGeneralOptions(Application& app);
// "C&lock options": the clock options dialog.
void OpenClockOptions(Application& app);
// "&Your Location": the location dialog.
void OpenLocationOptions(Application& app);
// "&Notifications and view...": the notifications dialog.
void OpenNotificationOptions(Application& app);

struct DialogCommand {
    unsigned Id;                    // the system menu command
    void (*Open)(Application& app); // runs the dialog
};

// The system menu commands that open a dialog.
inline constexpr DialogCommand DialogCommands[] = {
    {GeneralOptionsCommand, [](Application& app) { OpenGeneralOptions(app); }},
    {ClockOptionsCommand, OpenClockOptions},
    {LocationCommand, OpenLocationOptions},
    {NotificationsCommand, OpenNotificationOptions},
};
