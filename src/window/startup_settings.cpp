#include "window/startup_settings.h"

#include <QString>
#include <string>
#include <unistd.h>

#include "dialogs/greeting_dialog.h"
#include "platform/message_box.h"
#include "platform/private_profile.h"
#include "platform/qt/modal_dialog.h"
#include "platform/sound.h"
#include "settings/first_run_defaults.h"
#include "settings/greetings.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "settings/settings_file_problem.h"
#include "timekeeping/zone_and_summer_time.h"
#include "window/dialog_commands.h"
#include "window/main_window.h"

namespace {

constexpr const char* kProblemCaption = "Tidewell";

// Starts the sound (the default sound when the file cannot be played) and shows the
// greeting, on its own: the main window does not exist yet or is minimized.
void Greet(const char* sound, const std::string& text, const char* caption) {
    sndPlaySound(sound, SND_ASYNC);
    GreetingDialog greeting(QString::fromUtf8(caption), QString::fromStdString(text));
    RunModalDialog(greeting);
}

// Reads the file (or, when there is none, the defaults, which start at the computer's zone
// and its city where the tz database knows one) and brings the clock's zone and the icon
// title up to date.
void ReadSettings(Application& app) {
    LoadSettings(app.UserSettings, app.Location, app.Window.IniPath.c_str());
    if (access(app.Window.IniPath.c_str(), F_OK) != 0 &&
        ApplyComputerZoneDefaults(app.UserSettings, app.Clock.Now)) {
        app.Location = ObserverLocationOf(DecodeOptions(app.UserSettings).Place);
    }
    ApplyZoneAndSummerTime(app.UserSettings, app.Clock);
    ScanIconTitle(app.UserSettings, app.Title);
    UpdateIconTitle(app.UserSettings, app.Clock, app.Texts, app.Window.MainWindow, app.Title);
}

// The main window is created and the general options dialog runs over it; confirming it
// saves the settings, and so does cancelling it (the settings as read, the defaults on a
// first run), so the file holds the current version afterwards either way (unless it cannot
// be written) and the greeting does not come back. The file is then read back.
void AskForSettings(Application& app) {
    ReadSettings(app);
    CreateMainWindow(app);
    if (!OpenGeneralOptions(app)) {
        SaveSettingsWithWarning(app.UserSettings, app.Window.IniPath.c_str());
    }
    ReadSettings(app);
}

// A file that exists but cannot be read or written is named in one message saying what is
// wrong; the program starts with what can be read (the defaults when nothing) and greets no
// one, since no choice made now could be kept. Returns whether it was so.
bool ToldTheFileCannotBeUsed(Application& app) {
    const std::string& iniPath = app.Window.IniPath;
    const int readError = ProfileFileError(iniPath.c_str(), false);
    const int writeError = readError != 0 ? 0 : ProfileFileError(iniPath.c_str(), true);
    if (readError == 0 && writeError == 0) {
        return false;
    }
    MessageBox(nullptr, SettingsFileProblemText(iniPath, readError, writeError).c_str(),
               kProblemCaption, MB_OK | MB_ICONEXCLAMATION);
    ReadSettings(app);
    return true;
}

} // namespace

void RunStartupSettings(Application& app) {
    const std::string& iniPath = app.Window.IniPath;
    if (access(iniPath.c_str(), F_OK) != 0) {
        Greet(WelcomeSound, WelcomeText(iniPath), WelcomeCaption);
        AskForSettings(app);
        return;
    }
    if (ToldTheFileCannotBeUsed(app)) {
        return;
    }
    ReadSettings(app);
    if (WrittenByOlderVersion(app.UserSettings)) {
        Greet(UpgradeSound, UpgradeText, UpgradeCaption);
        AskForSettings(app);
    }
}
