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
#include "settings/options.h"
#include "settings/settings_file.h"
#include "settings/settings_file_problem.h"
#include "timekeeping/zone_and_summer_time.h"
#include "window/dialog_commands.h"
#include "window/main_window.h"

namespace {

constexpr const char* kWelcomeCaption = "Welcome to Tidewell!";
constexpr const char* kWelcomeSound = "WELCOME.WAV";
constexpr const char* kUpgradeCaption = "Tidewell";
constexpr const char* kProblemCaption = "Tidewell";
constexpr const char* kUpgradeSound = "CONGRATS.WAV";
constexpr const char* kUpgradeText =
    "Congratulations!\n\nThis is an upgraded version of Tidewell!\n\nPlease check your entries "
    "in the About\nbox (and the other option boxes) before\ncontinuing.";

// The welcome names the settings file whole, however long its path.
std::string WelcomeText(const std::string& iniPath) {
    return "Tidewell will be using:\n\n" + iniPath +
           "\n\n"
           "to save your personal settings.\n"
           "If this is your first time running\n"
           "Tidewell, simply click the \"OK\"\n"
           "button to proceed.\n\n"
           "If it's not, then see the section\n"
           "\"Troubleshooting\" in the on-line\n"
           "help system for more information.\n\n"
           "Enjoy Tidewell!";
}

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

// A file from an older version, or from one that recorded no version (whose keys read 0).
bool WrittenByOlderVersion(const Settings& settings) {
    return settings.VersionMajor < ProgramVersionMajor ||
           settings.VersionMinor < ProgramVersionMinor;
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
        Greet(kWelcomeSound, WelcomeText(iniPath), kWelcomeCaption);
        AskForSettings(app);
        return;
    }
    if (ToldTheFileCannotBeUsed(app)) {
        return;
    }
    ReadSettings(app);
    if (WrittenByOlderVersion(app.UserSettings)) {
        Greet(kUpgradeSound, kUpgradeText, kUpgradeCaption);
        AskForSettings(app);
    }
}
