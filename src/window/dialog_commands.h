// The option dialogs reached from the system menu, one operation per menu command. Each runs
// its dialog modally over the main window; the dialog's result is not used.
#pragma once

#include "window/application.h"
#include "window/menu_commands.h"

// "&About Tidewell...": the general options dialog "AboutBox".
void OpenGeneralOptions(Application& app);
// "C&lock options": the clock options dialog "CLOCK".
void OpenClockOptions(Application& app);
// "&Your Location": the location dialog "SUNMOON".
void OpenLocationOptions(Application& app);
// "&Notifications and view...": the dialog "NOTIFY".
void OpenNotificationOptions(Application& app);

struct DialogCommand {
    unsigned Id;                    // the system menu command
    void (*Open)(Application& app); // runs the dialog
};

// The system menu commands that open a dialog.
inline constexpr DialogCommand DialogCommands[] = {
    {GeneralOptionsCommand, OpenGeneralOptions},
    {ClockOptionsCommand, OpenClockOptions},
    {LocationCommand, OpenLocationOptions},
    {NotificationsCommand, OpenNotificationOptions},
};
