// The general options dialog "AboutBox", opened from the system menu: what it shows and what
// confirming stores, saves and brings up to date (cancelling is tested with the other option
// dialogs).
#include <algorithm>
#include <string>

#include "option_dialog_fixture.h"
#include "platform/timer.h"
#include "resources/about_box_template.h"
#include "timekeeping/scoped_zone.h"
#include "window/menu_commands.h"

namespace {

using GeneralOptionsTest = OptionDialogTest;

constexpr int kColorCount = 17;

TEST_F(GeneralOptionsTest, ShowsTheSettingsAndConfirmingUnchangedRewritesTheSameFile) {
    StartWith([](Settings& settings) {
        snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", "Moon ~1 ~a");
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
    const std::string before = ReadFileBytes(IniPath());

    OpenFromMenu(GeneralOptionsCommand, [](HWND dialog) {
        SavePictureWhenAsked(dialog, "dialog-aboutbox.png");
        EXPECT_EQ(ReadDialogItemText(dialog, IconTitleEdit), "Moon ~1 ~a");
        const std::vector<std::string> zones = ReadDialogListEntries(dialog, TimeZoneList);
        ASSERT_EQ(zones.size(), 30u);
        EXPECT_EQ(zones[0], "  0:00 GMT Greenwich Mean Time/UT");
        EXPECT_EQ(zones[20], "  8:00 WST Australian Western Time");
        EXPECT_EQ(zones[24], " 12:00 NZT New Zealand");
        EXPECT_EQ(zones[25], "  5:45 NPT Nepal");
        EXPECT_EQ(ReadDialogItemText(dialog, TimeZoneList), "  1:00 CET Central European Time");
        EXPECT_EQ(ReadDialogListEntries(dialog, SummerTimeList),
                  (std::vector<std::string>{"None", "Manual", "US", "UK", "Europe", "Australia",
                                            "System"}));
        EXPECT_TRUE(ItemEnabled(dialog, TimeZoneList));
        EXPECT_TRUE(ItemEnabled(dialog, HalfHourCheck));
        EXPECT_EQ(ReadDialogItemText(dialog, SummerTimeList), "Europe");
        for (const int list : {BackgroundList, TextColorList}) {
            const std::vector<std::string> colors = ReadDialogListEntries(dialog, list);
            ASSERT_EQ(colors.size(), static_cast<size_t>(kColorCount));
            EXPECT_EQ(colors[0], "Transparent");
            EXPECT_EQ(colors[16], "Brown");
        }
        EXPECT_EQ(ReadDialogItemText(dialog, BackgroundList), "Transparent");
        EXPECT_EQ(ReadDialogItemText(dialog, TextColorList), "Blue");
        EXPECT_EQ(ReadDialogListEntries(dialog, HatchList).size(), 7u);
        EXPECT_EQ(ReadDialogItemText(dialog, HatchList), "Diagonal-Up");
        for (const int checked :
             {HalfHourCheck, LightLightGrayRadio, DarkGrayRadio, BigMoonCheck, SaveIconPosCheck}) {
            EXPECT_TRUE(ItemChecked(dialog, checked)) << checked;
        }
        for (const int unchecked :
             {LightWhiteRadio, DarkBlackRadio, DarkDarkGrayRadio, AlwaysOnTopCheck}) {
            EXPECT_FALSE(ItemChecked(dialog, unchecked)) << unchecked;
        }
        // "Clear Skies!" is the default button.
        PressDialogKey(dialog, DialogKey::Enter);
        EXPECT_FALSE(DialogShown(dialog));
    });

    EXPECT_EQ(ReadFileBytes(IniPath()), before);
    EXPECT_STREQ(app.UserSettings.TimeZoneName, "  1:00 CET Central European Time");
    EXPECT_STREQ(app.UserSettings.HatchName, "Diagonal-Up");
}

TEST_F(GeneralOptionsTest, ConfirmingStoresSavesAndAppliesTheChoices) {
    StartWith([](Settings& settings) { settings.LLBENone = 1, settings.LLBETwi = 0; });
    const std::string sound = PutSoundFile("CLEARSKY.WAV");
    RECT placeBefore;
    ASSERT_TRUE(GetWindowRect(mainWindow, &placeBefore));
    const std::string sunRiseBefore = app.Texts.SunRiseText;
    // The confirm button starts the timer again.
    KillTimer(mainWindow, TickTimerId);
    const std::string typedTitle = "Moon " + std::string(95, 'x'); // 100 characters

    OpenFromMenu(GeneralOptionsCommand, [&typedTitle](HWND dialog) {
        TypeIntoDialogItem(dialog, IconTitleEdit, typedTitle);
        // The edit takes no more than the title keeps.
        EXPECT_EQ(ReadDialogItemText(dialog, IconTitleEdit), typedTitle.substr(0, 79));
        ChooseDialogListEntry(dialog, TimeZoneList, 13);  // Central European Time
        ChooseDialogListEntry(dialog, SummerTimeList, 4); // Europe
        ChooseDialogListEntry(dialog, BackgroundList, 6); // Red
        ChooseDialogListEntry(dialog, TextColorList, 2);  // White
        ChooseDialogListEntry(dialog, HatchList, 1);      // Cross-Hatch
        for (const int id : {HalfHourCheck, LightLightGrayRadio, DarkGrayRadio, BigMoonCheck,
                             AlwaysOnTopCheck, SaveIconPosCheck}) {
            ClickDialogItem(dialog, id);
        }
        ClickDialogItem(dialog, IDOK);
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

    const std::vector<IniEntry> expectedHead = {
        {"VersionMajor", "1"},        {"VersionMinor", "0"},  {"IconTitle", storedTitle},
        {"TimeZoneSelection", "13"},  {"YourDST", "4"},       {"Your30Min", "1"},
        {"RBLtWhite", "0"},           {"RBLtLtGray", "1"},    {"RBDkBlack", "0"},
        {"RBDkDkGray", "0"},          {"RBDkGray", "1"},      {"BigMoon", "1"},
        {"BackgroundSelection", "6"}, {"TextSelection", "2"}, {"Hatch", "1"},
        {"AlwaysOnTop", "1"},         {"SaveIconPos", "1"},
    };
    const std::vector<IniEntry> entries = IniEntries();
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
    EXPECT_EQ(ReadTimerInterval(mainWindow, TickTimerId), 60000);
    const DesktopRequests requests = TakeDesktopRequests();
    EXPECT_EQ(requests.SoundsStarted, std::vector<std::string>{sound});
    EXPECT_EQ(requests.Beeps, 0);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    // The brushes were made again from the new colours: the icon's background shows red.
    ForgetDrawnPage(app.Window);
    app.Window.RepaintPending = true;
    RepaintIfPending(app.Window);
    const std::vector<uint32_t> pixels = ReadWindowIcon(mainWindow).Pixels;
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), 0xFFFF0000u), pixels.end());
}

TEST_F(GeneralOptionsTest, AnEmptiedTitleBecomesTheMoonSentence) {
    StartWith([](Settings& settings) {
        snprintf(settings.IconTitle, sizeof settings.IconTitle, "%s", "Moon");
    });
    OpenFromMenu(GeneralOptionsCommand, [](HWND dialog) {
        TypeIntoDialogItem(dialog, IconTitleEdit, "");
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_STREQ(app.UserSettings.IconTitle, "~i");
    EXPECT_EQ(IniValue("IconTitle"), "~i");
}

TEST_F(GeneralOptionsTest, UntickingAlwaysOnTopLeavesTheTopmostGroupWithoutMoving) {
    StartWith([](Settings& settings) {
        settings.AlwaysOnTop = 1;
        settings.SaveIconPos = 1;
        settings.IconXPos = 100;
        settings.IconYPos = 120;
    });
    ASSERT_TRUE(ReadWindowAppearance(mainWindow).Topmost);

    OpenFromMenu(GeneralOptionsCommand, [](HWND dialog) {
        ClickDialogItem(dialog, AlwaysOnTopCheck);
        ClickDialogItem(dialog, IDOK);
    });

    EXPECT_FALSE(ReadWindowAppearance(mainWindow).Topmost);
    RECT place;
    ASSERT_TRUE(GetWindowRect(mainWindow, &place));
    EXPECT_EQ(place.left, 100);
    EXPECT_EQ(place.top, 120);
    EXPECT_EQ(IniValue("AlwaysOnTop"), "0");
}

} // namespace

TEST_F(GeneralOptionsTest, TheSystemModeTakesTheZoneFromTheComputer) {
    ScopedZone zone("Europe/Berlin");
    StartWith([](Settings& settings) { settings.TimeZoneSelection = 13; });

    OpenFromMenu(GeneralOptionsCommand, [](HWND dialog) {
        constexpr int SystemMode = 6;
        ASSERT_TRUE(ChooseDialogListEntry(dialog, SummerTimeList, SystemMode));
        EXPECT_FALSE(ItemEnabled(dialog, TimeZoneList));
        EXPECT_FALSE(ItemEnabled(dialog, HalfHourCheck));
        EXPECT_EQ(ReadDialogItemText(dialog, TimeZoneList), "Europe/Berlin (CET/CEST)");
        // Back to a rule of the list: the list zone returns, and so does the choice.
        ASSERT_TRUE(ChooseDialogListEntry(dialog, SummerTimeList, 4));
        EXPECT_TRUE(ItemEnabled(dialog, TimeZoneList));
        EXPECT_EQ(ReadDialogItemText(dialog, TimeZoneList), "  1:00 CET Central European Time");
        EXPECT_EQ(ReadDialogListEntries(dialog, TimeZoneList).size(), 30u);
        ASSERT_TRUE(ChooseDialogListEntry(dialog, SummerTimeList, SystemMode));
        ClickDialogItem(dialog, IDOK);
    });

    EXPECT_EQ(IniValue("YourDST"), "6");
    EXPECT_EQ(IniValue("TimeZoneSelection"), "13"); // kept for a return to the list's zones
    EXPECT_STREQ(app.UserSettings.DstRuleName, "System");
    EXPECT_STREQ(
        app.Clock.ZoneText,
        ("Europe/Berlin, " + std::string(app.Clock.SummerTime ? "CEST (UT+2)" : "CET (UT+1)"))
            .c_str());

    // Reopened, the dialog shows the computer's zone at once.
    OpenFromMenu(GeneralOptionsCommand, [](HWND dialog) {
        EXPECT_EQ(ReadDialogItemText(dialog, SummerTimeList), "System");
        EXPECT_EQ(ReadDialogItemText(dialog, TimeZoneList), "Europe/Berlin (CET/CEST)");
        EXPECT_FALSE(ItemEnabled(dialog, TimeZoneList));
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(IniValue("TimeZoneSelection"), "13");
}
