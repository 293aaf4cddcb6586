// The settings read at start-up: the welcome of a first run, the congratulations after an
// upgrade, each followed by the general options dialog, and the quiet start of a file
// written by this version or a newer one.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "option_dialog_fixture.h"
#include "settings/default_settings_file.h"
#include "settings/option_lists.h"
#include "timekeeping/scoped_zone.h"
#include "window/menu_commands.h"

namespace {

// The greeting shown after an upgrade, expected word for word with its line breaks.
const std::string UpgradeText =
    "Congratulations!\n\nThis is an upgraded version of Tidewell!\n\nPlease check your entries "
    "in the About\nbox (and the other option boxes) before\ncontinuing.";

// The welcome names the settings file by its whole path, which the first-run test makes long to
// show that the path is not cut short.
std::string WelcomeText(const std::string& iniPath) {
    return "Tidewell will be using:\n\n" + iniPath +
           "\n\nto save your personal settings.\nIf this is your first time running\n"
           "Tidewell, simply click the \"OK\"\nbutton to proceed.\n\nIf it's not, then see the "
           "section\n\"Troubleshooting\" in the on-line\nhelp system for more "
           "information.\n\nEnjoy Tidewell!";
}

// The greetings and boxes shown so far are one greeting with this title and text.
void ExpectOneGreeting(ModalScripts& modals, const std::string& title, const std::string& text) {
    // Greetings are taken from the modal scripts' record, while message boxes go to a separate
    // record that must stay empty, so a greeting shown the wrong way fails the check.
    const std::vector<ShownMessage> shown = modals.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Title.toStdString(), title);
    EXPECT_EQ(shown[0].Text.toStdString(), text);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

using StartupSettingsTest = OptionDialogTest;

TEST_F(StartupSettingsTest, AFirstRunWelcomesWithTheWholePathAndAsksForTheSettings) {
    // No settings file in the working directory, and a configuration folder whose path is
    // 60 characters long, not made yet.
    std::filesystem::remove(IniPath());
    // directory.Path, a slash and enough d's make exactly 60 characters; a 20-character working
    // directory, for example, gets 39 d's, and the settings path built below adds 22 more, for 82
    // in all.
    const std::string folder =
        directory.Path + "/" + std::string(60 - directory.Path.size() - 1, 'd');
    ASSERT_EQ(folder.size(), 60u);
    // The settings file goes under this folder when the working directory has none, and neither
    // the folder nor the file exists yet.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    const std::string iniPath = folder + "/tidewell/TIDEWELL.INI";

    bool dialogOpened = false;
    modals.ScriptNextDialog([&](QDialog& dialog) {
        dialogOpened = true;
        // The welcome came first, with no owner, and the main window exists for the dialog.
        ExpectOneGreeting(modals, "Welcome to Tidewell!", WelcomeText(iniPath));
        // The main window already exists while start-up waits on the dialog.
        EXPECT_NE(app.Window.MainWindow, nullptr);
        // The dialog shows the defaults, the summer-time mode in force among them.
        EXPECT_EQ(Shown(dialog, "iconTitle"), "~i");
        // The defaults are EST with US summer time.
        EXPECT_EQ(Shown(dialog, "timeZone"), "- 5:00 EST Eastern Standard Time");
        EXPECT_EQ(Shown(dialog, "summerTime"), "US");
        // Nothing is written while the dialog is open; the file appears only after OK, holding the
        // default contents.
        EXPECT_FALSE(std::filesystem::exists(iniPath));
        Click(dialog, "ok");
    });
    Start();

    EXPECT_TRUE(dialogOpened);
    // The applet goes on using the configuration folder's file, not the working directory's.
    EXPECT_EQ(app.Window.IniPath, iniPath);
    EXPECT_EQ(ReadFileBytes(iniPath), DefaultSettingsFile);
    EXPECT_EQ(app.UserSettings.VersionMajor, 1);
    EXPECT_EQ(app.UserSettings.VersionMinor, 0);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    // No WELCOME.WAV: the default sound plays in its place; CLEARSKY.WAV stays silent.
    const DesktopRequests requests = TakeDesktopRequests();
    // The fixture points the data folders at a folder that does not exist, so no wave file is
    // found and one beep stands in for the welcome sound.
    EXPECT_TRUE(requests.SoundsStarted.empty());
    EXPECT_EQ(requests.Beeps, 1);
    // Start-up went on to its end with the settings read back.
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, app.Title.IconTitleText);
    // The tick timer set to 60000 ms, one minute, shows that start-up ran to its end.
    EXPECT_EQ(ReadTimerInterval(mainWindow, TickTimerId), 60000);
}

// The first run's dialog cancelled by Escape (true) or by its Cancel button (false).
class FirstRunCancelTest : public StartupSettingsTest,
                           public ::testing::WithParamInterface<bool> {};

// Cancelling the first run's dialog still writes the default file into the configuration folder
// and drops the typed title for the default "~i".
TEST_P(FirstRunCancelTest, CancellingTheFirstRunsDialogWritesTheDefaults) {
    std::filesystem::remove(IniPath());
    modals.ScriptNextDialog([](QDialog& dialog) {
        Type(dialog, "iconTitle", "Not kept");
        if (GetParam()) {
            Press(dialog, Qt::Key_Escape);
        } else {
            EXPECT_TRUE(Click(dialog, "cancel"));
        }
    });
    Start();

    EXPECT_EQ(app.Window.IniPath, ConfigIniPath());
    EXPECT_EQ(ReadFileBytes(ConfigIniPath()), DefaultSettingsFile);
    EXPECT_FALSE(std::filesystem::exists(IniPath())) << "the working directory stays clean";
    EXPECT_STREQ(app.UserSettings.IconTitle, "~i");
}

INSTANTIATE_TEST_SUITE_P(Dialog, FirstRunCancelTest, ::testing::Bool());

TEST_F(StartupSettingsTest, AFirstRunStartsAtTheCityOfTheComputersZone) {
    // The computer's zone is Berlin for this test, so the first run takes its place and its summer
    // time from that zone.
    ScopedZone zone("Europe/Berlin");
    std::filesystem::remove(IniPath());
    modals.ScriptNextDialog([](QDialog& dialog) {
        EXPECT_EQ(Shown(dialog, "summerTime"), "System");
        EXPECT_EQ(Shown(dialog, "timeZone"), "Europe/Berlin (CET/CEST)");
        // With System summer time the zone follows the computer, so the zone list is disabled.
        EXPECT_FALSE(Enabled(dialog, "timeZone"));
        Click(dialog, "ok");
    });
    Start();
    TakeMessageBoxes();

    // Berlin in zone1970.tab: +5230+01322.
    OpenFromMenu(LocationCommand, [](QDialog& dialog) {
        EXPECT_EQ(Shown(dialog, "city"), "Berlin");
        // +5230+01322 is 52°30' north and 13°22' east, shown as degrees and minutes with a
        // hemisphere letter.
        EXPECT_EQ(Shown(dialog, "latitudeDegrees"), "52");
        EXPECT_EQ(Shown(dialog, "latitudeMinutes"), "30");
        EXPECT_EQ(Shown(dialog, "latitudeHemisphere"), "N");
        EXPECT_EQ(Shown(dialog, "longitudeDegrees"), "13");
        EXPECT_EQ(Shown(dialog, "longitudeMinutes"), "22");
        EXPECT_EQ(Shown(dialog, "longitudeHemisphere"), "E");
        EXPECT_EQ(Shown(dialog, "altitude"), "0");
        Click(dialog, "ok");
    });
    EXPECT_EQ(IniValue("LLCity"), "Berlin");
    EXPECT_EQ(IniValue("LLLatDeg"), "52");
    EXPECT_EQ(IniValue("LLLatMin"), "30");
    EXPECT_EQ(IniValue("LLLongDeg"), "13");
    EXPECT_EQ(IniValue("LLLongMin"), "22");
    // In the file the eastern hemisphere is stored as 1, and the System summer time as 6.
    EXPECT_EQ(IniValue("LLLongHemiSel"), "1");
    EXPECT_EQ(IniValue("YourDST"), "6");
    EXPECT_EQ(IniValue("TimeZoneSelection"), "13"); // CET, the zone's standard time
    // East longitude is held as a negative number: -(13 + 22/60) is about -13.367 degrees.
    EXPECT_DOUBLE_EQ(app.Location.Longitude, -(13 + 22.0 / 60));
}

// A file already written keeps Ithaca, NY and US summer time although the computer is in Berlin,
// so the zone only seeds a first run.
TEST_F(StartupSettingsTest, AnExistingFileKeepsItsPlaceInAnyZone) {
    ScopedZone zone("Europe/Berlin");
    StartWith([](Settings& settings) {
        settings.TimeZoneSelection = 5; // EST
        settings.YourDST = DstUS;
    });
    EXPECT_STREQ(app.UserSettings.LLCity, "Ithaca, NY");
    EXPECT_EQ(app.UserSettings.YourDST, DstUS);
    EXPECT_EQ(IniValue("LLCity"), "Ithaca, NY");
}

TEST_F(StartupSettingsTest, AFileWithoutVersionIsAnUpgrade) {
    // The file has neither VersionMajor nor VersionMinor, which start-up treats as a file from an
    // older version; YourDST 4 is shown as Europe.
    WriteFileBytes(IniPath(), "[Tidewell]\r\nLLCity=Oslo\r\nTimeZoneSelection=13\r\nYourDST=4\r\n");
    // CONGRATS.WAV in the working directory is found there and played with the greeting.
    const std::string sound = PutSoundFile("CONGRATS.WAV");

    bool dialogOpened = false;
    modals.ScriptNextDialog([&](QDialog& dialog) {
        dialogOpened = true;
        ExpectOneGreeting(modals, "Tidewell", UpgradeText);
        EXPECT_EQ(TakeDesktopRequests().SoundsStarted, std::vector<std::string>{sound});
        // The dialog shows the settings of the file.
        EXPECT_EQ(Shown(dialog, "timeZone"), "  1:00 CET Central European Time");
        EXPECT_EQ(Shown(dialog, "summerTime"), "Europe");
        Click(dialog, "ok");
    });
    Start();

    EXPECT_TRUE(dialogOpened);
    // OK writes this version, 1.0, and keeps the keys read from the old file.
    EXPECT_EQ(IniValue("VersionMajor"), "1");
    EXPECT_EQ(IniValue("VersionMinor"), "0");
    EXPECT_EQ(IniValue("LLCity"), "Oslo");
    EXPECT_EQ(IniValue("TimeZoneSelection"), "13");
    EXPECT_EQ(app.UserSettings.VersionMajor, 1);
    EXPECT_STREQ(app.UserSettings.LLCity, "Oslo");
    // CET's one hour and one hour of European summer time give an offset of -2.0.
    EXPECT_DOUBLE_EQ(app.Clock.UtOffsetHours, -2.0);
}

// A file version that must start without any greeting: the same as this version, or newer in
// either part.
struct QuietStartCase {
    const char* Name;
    int16_t Major;
    int16_t Minor;
};

class QuietStartTest : public OptionDialogTest,
                       public testing::WithParamInterface<QuietStartCase> {};

TEST_P(QuietStartTest, NeitherBoxNorDialog) {
    WriteFileBytes(IniPath(), "[Tidewell]\r\nVersionMajor=" + std::to_string(GetParam().Major) +
                                  "\r\nVersionMinor=" + std::to_string(GetParam().Minor) + "\r\n");
    bool dialogOpened = false;
    modals.ScriptNextDialog([&dialogOpened](QDialog&) { dialogOpened = true; });
    Start();

    EXPECT_FALSE(dialogOpened);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_TRUE(modals.TakeMessages().empty());
    EXPECT_TRUE(TakeDesktopRequests().SoundsStarted.empty());
    // The version read from the file is kept, not lowered to this version.
    EXPECT_EQ(app.UserSettings.VersionMajor, GetParam().Major);
}

INSTANTIATE_TEST_SUITE_P(Versions, QuietStartTest,
                         testing::Values(QuietStartCase{"ThisVersion", 1, 0},
                                         QuietStartCase{"NewerMajor", 2, 0},
                                         QuietStartCase{"NewerMinor", 1, 3}),
                         [](const testing::TestParamInfo<QuietStartCase>& info) {
                             return info.param.Name;
                         });

// A file that exists but cannot be used is named in one message with what is wrong, with no
// greeting and no dialog: nothing chosen now could be kept.
struct UnusableFileCase {
    const char* Name;
    void (*Make)(const std::string& path);
    const char* Problem;
    int16_t YourDST; // 4 read from the file, 2 the default
};

class UnusableFileTest : public OptionDialogTest,
                         public testing::WithParamInterface<UnusableFileCase> {};

// The path is cleared first so that Make can put a directory there as well as a file.
TEST_P(UnusableFileTest, IsNamedOnceWithoutGreeting) {
    std::filesystem::remove(IniPath());
    GetParam().Make(IniPath());
    bool dialogOpened = false;
    modals.ScriptNextDialog([&dialogOpened](QDialog&) { dialogOpened = true; });
    Start();

    EXPECT_FALSE(dialogOpened);
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The message sets the path between blank lines, each made by two carriage returns, ahead of
    // what is wrong.
    EXPECT_EQ(boxes[0].Text, "Your settings file\r\r" + IniPath() + "\r\r" + GetParam().Problem);
    EXPECT_EQ(boxes[0].Caption, "Tidewell");
    EXPECT_EQ(boxes[0].Type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(TakeDesktopRequests().SoundsStarted.empty());
    EXPECT_EQ(app.UserSettings.YourDST, GetParam().YourDST);
    // Start-up still finishes, since the window title is the configured icon title.
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, app.Title.IconTitleText);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    testing::Values(
        UnusableFileCase{"ReadOnly",
                         [](const std::string& path) {
                             WriteFileBytes(path, "[Tidewell]\r\nYourDST=4\r\n");
                             // In the read-only case the file is still read, so YourDST is the 4
                             // written into it.
                             chmod(path.c_str(), 0444);
                         },
                         "cannot be written: permission denied.\r\rTidewell uses the settings "
                         "in it, but changes will not be kept this session.",
                         4},
        UnusableFileCase{
            "Directory", [](const std::string& path) { std::filesystem::create_directory(path); },
            "cannot be read: it is a directory.\r\rTidewell starts with the default settings, "
            "and settings will not be kept this session.",
            2},
        UnusableFileCase{"TooLarge",
                         [](const std::string& path) {
                             WriteFileBytes(path, "[Tidewell]\r\nYourDST=4\r\n");
                             // The size is 65 MiB, one MiB over the limit named in the message, so
                             // the file is not read and YourDST stays at the default 2.
                             std::filesystem::resize_file(path, 65u * 1024 * 1024);
                         },
                         "cannot be read: it is larger than 64 MiB.\r\rTidewell starts with the "
                         "default settings, and settings will not be kept this session.",
                         2}),
    [](const testing::TestParamInfo<UnusableFileCase>& info) { return info.param.Name; });

} // namespace
