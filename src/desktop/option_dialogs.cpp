#include "desktop/option_dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <string>

#include "dialogs/clock_options_dialog.h"
#include "dialogs/general_options_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/notifications_dialog.h"
#include "platform/autostart.h"
#include "settings/options.h"

namespace {

// Runs a dialog of the typed options over parent; a confirmed one's options become the
// settings, and the observer's place follows them.
template <class Dialog> bool RunOptionsDialog(AppletRecords& records, QWidget* parent) {
    Dialog dialog(DecodeOptions(records.UserSettings), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const Options confirmed = dialog.options();
    EncodeOptions(confirmed, records.UserSettings);
    records.Location = ObserverLocationOf(confirmed.Place);
    return true;
}

bool RunNotificationsDialog(AppletRecords& records, QWidget* parent) {
    NotificationsDialog dialog(records.Desktop, StartsWithDesktop(), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    records.Desktop = dialog.options();
    const std::string failure = ChooseStartWithDesktop(dialog.startWithDesktop(), records.IniPath);
    if (!failure.empty()) {
        QMessageBox::warning(parent, QStringLiteral("Tidewell"), QString::fromStdString(failure));
    }
    return true;
}

} // namespace

bool RunOptionDialog(MenuCommand command, AppletRecords& records, QWidget* parent) {
    switch (command) {
    case MenuCommand::GeneralOptions:
        return RunOptionsDialog<GeneralOptionsDialog>(records, parent);
    case MenuCommand::Location:
        return RunOptionsDialog<LocationDialog>(records, parent);
    case MenuCommand::ClockOptions:
        return RunOptionsDialog<ClockOptionsDialog>(records, parent);
    case MenuCommand::Notifications:
        return RunNotificationsDialog(records, parent);
    default:
        return false;
    }
}

const char* ConfirmSound(MenuCommand command) {
    return command == MenuCommand::GeneralOptions ? "CLEARSKY.WAV" : "OK.WAV";
}
