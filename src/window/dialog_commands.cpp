#include "window/dialog_commands.h"

#include "dialogs/clock_options_dialog.h"
#include "dialogs/general_options_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/notifications_dialog.h"

void OpenGeneralOptions(Application& app) {
    RunGeneralOptionsDialog(app);
}

void OpenClockOptions(Application& app) {
    RunClockOptionsDialog(app);
}

void OpenLocationOptions(Application& app) {
    RunLocationDialog(app);
}

void OpenNotificationOptions(Application& app) {
    RunNotificationsDialog(app);
}
