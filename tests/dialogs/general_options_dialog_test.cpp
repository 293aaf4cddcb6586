// The general options dialog "AboutBox", opened from the system menu: what it shows and what
// confirming stores, saves and brings up to date (cancelling is tested with the other option
// dialogs).
#include <algorithm>
#include <string>

#include "option_dialog_fixture.h"
#include "platform/timer.h"
#include "timekeeping/scoped_zone.h"
#include "window/menu_commands.h"

namespace {

using GeneralOptionsTest = OptionDialogTest;

// Entries in each of the two colour lists, from Transparent at index 0 to Brown at index 16; both
// lists are checked against it.
constexpr int kColorCount = 17;

// Every general setting gets a value other than its default. The dialog is then confirmed
// untouched: the file must come back byte for byte, and the names derived from the selections must
// still be filled in.
TEST_F(GeneralOptionsTest, ShowsTheSettingsAndConfirmingUnchangedRewritesTheSameFile) {
    StartWith([](Settings& settings) {
        // The edit shows the title as stored, its ~ sequences left unexpanded.
        snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", "Moon ~1 ~a");
        // The dialog shows index 13 of the zone list as Central European Time and index 4 of the
        // summer time list as Europe; the next test chooses these same indices.
        settings.TimeZoneSelection = 13;
        settings.YourDST = 4;
        settings.Your30Min = 1;
        settings.RBLtWhite = 0;
        settings.RBLtLtGray = 1;
        settings.RBDkBlack = 0;
        settings.RBDkGray = 1;
        settings.BigMoon = 1;
        settings.BackgroundSelection = 0;
        settings.TextSelection = 11;
        settings.Hatch = 3;
        settings.SaveIconPos = 1;
    });
    // Read before opening, so that the comparison after confirming measures only what confirming
    // itself writes.
    const std::string before = ReadFileBytes(IniPath());

    OpenFromMenu(GeneralOptionsCommand, [](QDialog& dialog) {
        EXPECT_EQ(Shown(dialog, "iconTitle"), "Moon ~1 ~a");
        const std::vector<std::string> zones = Entries(dialog, "timeZone");
        // The entries checked rise from 0:00 at index 0 to 12:00 at index 24, then Nepal at 5:45
        // follows at index 25, so an index, not the offset, picks a zone.
        ASSERT_EQ(zones.size(), 30u);
        EXPECT_EQ(zones[0], "  0:00 GMT Greenwich Mean Time/UT");
        EXPECT_EQ(zones[20], "  8:00 WST Australian Western Time");
        EXPECT_EQ(zones[24], " 12:00 NZT New Zealand");
        EXPECT_EQ(zones[25], "  5:45 NPT Nepal");
        EXPECT_EQ(Shown(dialog, "timeZone"), "  1:00 CET Central European Time");
        // Seven rules; System, at index 6, is the one the system-mode test chooses to take the
        // zone from the computer.
        EXPECT_EQ(Entries(dialog, "summerTime"),
                  (std::vector<std::string>{"None", "Manual", "US", "UK", "Europe", "Australia",
                                            "System"}));
        // Both zone controls take input because Europe is a rule of the list; choosing System
        // disables them.
        EXPECT_TRUE(Enabled(dialog, "timeZone"));
        EXPECT_TRUE(Enabled(dialog, "halfHour"));
        EXPECT_EQ(Shown(dialog, "summerTime"), "Europe");
        for (const char* list : {"background", "textColor"}) {
            const std::vector<std::string> colors = Entries(dialog, list);
            ASSERT_EQ(colors.size(), static_cast<size_t>(kColorCount));
            EXPECT_EQ(colors[0], "Transparent");
            EXPECT_EQ(colors[16], "Brown");
        }
        EXPECT_EQ(Shown(dialog, "background"), "Transparent");
        EXPECT_EQ(Shown(dialog, "textColor"), "Blue");
        EXPECT_EQ(Entries(dialog, "hatch").size(), 7u);
        EXPECT_EQ(Shown(dialog, "hatch"), "Diagonal-Up");
        // The boxes follow the settings above: 1 ticks a box and 0 leaves it unticked.
        for (const char* checked :
             {"halfHour", "lightLightGray", "darkGray", "bigMoon", "saveIconPos"}) {
            EXPECT_TRUE(Checked(dialog, checked)) << checked;
        }
        for (const char* unchecked : {"lightWhite", "darkBlack", "darkDarkGray", "alwaysOnTop"}) {
            EXPECT_FALSE(Checked(dialog, unchecked)) << unchecked;
        }
        // "Clear Skies!" is the default button.
        Press(dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });

    EXPECT_EQ(ReadFileBytes(IniPath()), before);
    // Confirming unchanged choices writes the same bytes, yet it still fills the zone and hatch
    // names from the stored indices.
    EXPECT_STREQ(app.UserSettings.TimeZoneName, "  1:00 CET Central European Time");
    EXPECT_STREQ(app.UserSettings.HatchName, "Diagonal-Up");
}

// Changes every control, then checks three things: the Settings in memory, the first 17 entries of
// the saved file, and what the running window, clock, timer and sound take up at once.
TEST_F(GeneralOptionsTest, ConfirmingStoresSavesAndAppliesTheChoices) {
    StartWith([](Settings& settings) { settings.LLBENone = 1, settings.LLBETwi = 0; });
    // Confirming starts this sound; the requests taken at the end must name exactly this file and
    // show no beep.
    const std::string sound = PutSoundFile("CLEARSKY.WAV");
    // Kept to show that changing the stacking does not move the window.
    RECT placeBefore;
    ASSERT_TRUE(GetWindowRect(mainWindow, &placeBefore));
    // A changed sunrise text after confirming shows that the day was computed again for the new
    // zone.
    const std::string sunRiseBefore = app.Texts.SunRiseText;
    // The confirm button starts the timer again.
    KillTimer(mainWindow, TickTimerId);
    const std::string typedTitle = "Moon " + std::string(95, 'x'); // 100 characters

    OpenFromMenu(GeneralOptionsCommand, [&typedTitle](QDialog& dialog) {
        Type(dialog, "iconTitle", typedTitle);
        // The edit takes no more than the title keeps.
        EXPECT_EQ(Shown(dialog, "iconTitle"), typedTitle.substr(0, 79));
        Choose(dialog, "timeZone", 13);  // Central European Time
        Choose(dialog, "summerTime", 4); // Europe
        Choose(dialog, "background", 6); // Red
        Choose(dialog, "textColor", 2);  // White
        Choose(dialog, "hatch", 1);      // Cross-Hatch
        // Each click toggles a box; after these clicks the expected file head has all six at 1.
        for (const char* id :
             {"halfHour", "lightLightGray", "darkGray", "bigMoon", "alwaysOnTop", "saveIconPos"}) {
            Click(dialog, id);
        }
        Click(dialog, "ok");
    });

    const Settings& settings = app.UserSettings;
    const std::string storedTitle = typedTitle.substr(0, 79);
    EXPECT_EQ(settings.IconTitle, storedTitle);
    EXPECT_EQ(settings.TimeZoneSelection, 13);
    EXPECT_STREQ(settings.TimeZoneName, "  1:00 CET Central European Time");
    EXPECT_EQ(settings.YourDST, 4);
    EXPECT_STREQ(settings.DstRuleName, "Europe");
    EXPECT_EQ(settings.BackgroundSelection, 6);
    EXPECT_STREQ(settings.BackgroundName, "Red");
    EXPECT_EQ(settings.TextSelection, 2);
    EXPECT_STREQ(settings.TextColorName, "White");
    EXPECT_EQ(settings.Hatch, 1);
    EXPECT_STREQ(settings.HatchName, "Cross-Hatch");

    // These 17 entries of the dialog head the file in this order, after the two version entries;
    // boxes that were not clicked are saved as 0.
    const std::vector<IniEntry> expectedHead = {
        {"VersionMajor", "1"},        {"VersionMinor", "0"},  {"IconTitle", storedTitle},
        {"TimeZoneSelection", "13"},  {"YourDST", "4"},       {"Your30Min", "1"},
        {"RBLtWhite", "0"},           {"RBLtLtGray", "1"},    {"RBDkBlack", "0"},
        {"RBDkDkGray", "0"},          {"RBDkGray", "1"},      {"BigMoon", "1"},
        {"BackgroundSelection", "6"}, {"TextSelection", "2"}, {"Hatch", "1"},
        {"AlwaysOnTop", "1"},         {"SaveIconPos", "1"},
    };
    const std::vector<IniEntry> entries = IniEntries();
    // The file has 58 entries in all, the same count the location tests assert; the last 20 of
    // them belong to the location dialog.
    ASSERT_EQ(entries.size(), 58u);
    EXPECT_EQ(std::vector<IniEntry>(entries.begin(), entries.begin() + 17), expectedHead);

    // The zone and summer time, the day, the title, the stacking, the timer and the sound.
    EXPECT_DOUBLE_EQ(app.Clock.UtOffsetHours, -2.5); // CET, summer time and half an hour
    EXPECT_NE(app.Texts.SunRiseText, sunRiseBefore);
    EXPECT_EQ(ReadWindowAppearance(mainWindow).Title, storedTitle);
    EXPECT_TRUE(ReadWindowAppearance(mainWindow).Topmost);
    RECT placeAfter;
    ASSERT_TRUE(GetWindowRect(mainWindow, &placeAfter));
    EXPECT_EQ(placeAfter.left, placeBefore.left);
    EXPECT_EQ(placeAfter.top, placeBefore.top);
    // The timer was killed before opening and now runs again with a 60000 ms tick, so the confirm
    // path is what restarted it.
    EXPECT_EQ(ReadTimerInterval(mainWindow, TickTimerId), 60000);
    const DesktopRequests requests = TakeDesktopRequests();
    EXPECT_EQ(requests.SoundsStarted, std::vector<std::string>{sound});
    EXPECT_EQ(requests.Beeps, 0);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    // The brushes were made again from the new colours: the icon's background shows red.
    ForgetDrawnPage(app.Window);
    // Marking a repaint as pending and then running it draws the icon from the brushes made on
    // confirming, not from a page drawn earlier.
    app.Window.RepaintPending = true;
    RepaintIfPending(app.Window);
    const std::vector<uint32_t> pixels = ReadWindowIcon(mainWindow).Pixels;
    // The pixel 0xFFFF0000 is opaque red, read as alpha, red, green and blue bytes; finding it
    // proves the red background reached the icon.
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), 0xFFFF0000u), pixels.end());
}

// An emptied title is not kept empty: both memory and the file get ~i.
TEST_F(GeneralOptionsTest, AnEmptiedTitleBecomesTheMoonSentence) {
    StartWith([](Settings& settings) {
        snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", "Moon");
    });
    OpenFromMenu(GeneralOptionsCommand, [](QDialog& dialog) {
        Type(dialog, "iconTitle", "");
        Click(dialog, "ok");
    });
    EXPECT_STREQ(app.UserSettings.IconTitle, "~i");
    EXPECT_EQ(IniValue("IconTitle"), "~i");
}

// The window is saved at 100, 120 and starts topmost. Unticking the box must drop it from the
// topmost group and keep it at that place.
TEST_F(GeneralOptionsTest, UntickingAlwaysOnTopLeavesTheTopmostGroupWithoutMoving) {
    StartWith([](Settings& settings) {
        settings.AlwaysOnTop = 1;
        settings.SaveIconPos = 1;
        settings.IconXPos = 100;
        settings.IconYPos = 120;
    });
    // StartWith's AlwaysOnTop already made the window topmost, so the drop checked below comes
    // from the dialog.
    ASSERT_TRUE(ReadWindowAppearance(mainWindow).Topmost);

    OpenFromMenu(GeneralOptionsCommand, [](QDialog& dialog) {
        Click(dialog, "alwaysOnTop");
        Click(dialog, "ok");
    });

    EXPECT_FALSE(ReadWindowAppearance(mainWindow).Topmost);
    RECT place;
    ASSERT_TRUE(GetWindowRect(mainWindow, &place));
    EXPECT_EQ(place.left, 100);
    EXPECT_EQ(place.top, 120);
    EXPECT_EQ(IniValue("AlwaysOnTop"), "0");
}

} // namespace

// While System is chosen, the computer's zone replaces the list's zone; ScopedZone names that zone
// Europe/Berlin for this test. The list index stays saved beside it.
TEST_F(GeneralOptionsTest, TheSystemModeTakesTheZoneFromTheComputer) {
    ScopedZone zone("Europe/Berlin");
    StartWith([](Settings& settings) { settings.TimeZoneSelection = 13; });

    OpenFromMenu(GeneralOptionsCommand, [](QDialog& dialog) {
        // Index 6 of the summer time list, which the first test shows as System.
        constexpr int SystemMode = 6;
        ASSERT_TRUE(Choose(dialog, "summerTime", SystemMode));
        // In System mode the zone list and the half-hour box are disabled, since the zone comes
        // from the computer.
        EXPECT_FALSE(Enabled(dialog, "timeZone"));
        EXPECT_FALSE(Enabled(dialog, "halfHour"));
        EXPECT_EQ(Shown(dialog, "timeZone"), "Europe/Berlin (CET/CEST)");
        // Back to a rule of the list: the list zone returns, and so does the choice.
        ASSERT_TRUE(Choose(dialog, "summerTime", 4));
        EXPECT_TRUE(Enabled(dialog, "timeZone"));
        EXPECT_EQ(Shown(dialog, "timeZone"), "  1:00 CET Central European Time");
        EXPECT_EQ(Entries(dialog, "timeZone").size(), 30u);
        ASSERT_TRUE(Choose(dialog, "summerTime", SystemMode));
        Click(dialog, "ok");
    });

    EXPECT_EQ(IniValue("YourDST"), "6");
    EXPECT_EQ(IniValue("TimeZoneSelection"), "13"); // kept for a return to the list's zones
    EXPECT_STREQ(app.UserSettings.DstRuleName, "System");
    // The expected zone text follows app.Clock.SummerTime, so the check holds in either season:
    // CEST at UT+2 or CET at UT+1.
    EXPECT_STREQ(
        app.Clock.ZoneText,
        ("Europe/Berlin, " + std::string(app.Clock.SummerTime ? "CEST (UT+2)" : "CET (UT+1)"))
            .c_str());

    // Reopened, the dialog shows the computer's zone at once.
    OpenFromMenu(GeneralOptionsCommand, [](QDialog& dialog) {
        EXPECT_EQ(Shown(dialog, "summerTime"), "System");
        EXPECT_EQ(Shown(dialog, "timeZone"), "Europe/Berlin (CET/CEST)");
        EXPECT_FALSE(Enabled(dialog, "timeZone"));
        Click(dialog, "ok");
    });
    EXPECT_EQ(IniValue("TimeZoneSelection"), "13");
}
