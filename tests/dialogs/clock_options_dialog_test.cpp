// The clock options dialog "CLOCK", opened from the system menu: the controls that follow
// the clock and marker choices while it is open, the hand sizes and their replacements, the
// face colour list, and what confirming saves and brings up to date.
#include <string>

#include "option_dialog_fixture.h"
#include "resources/clock_template.h"
#include "window/menu_commands.h"

namespace {

using ClockOptionsTest = OptionDialogTest;

// Every control that means something only when a clock is shown, the two marker colour
// lists last.
constexpr int kClockControls[] = {
    MinuteHandColorList, HourHandColorList,  FilledHandsCheck, LargeFaceCheck,   HourWidthEdit,
    HourLengthEdit,      HourBackEdit,       MinuteWidthEdit,  MinuteLengthEdit, MinuteBackEdit,
    NoMarkRadio,         ThreeHourMarkRadio, AllMarkRadio,     FaceColorList,
};
constexpr int kMarkColorLists[] = {ThreeHourMarkColorList, OtherMarkColorList};

void ExpectEnabled(HWND dialog, std::span<const int> ids, bool enabled, const char* when) {
    for (const int id : ids) {
        EXPECT_EQ(ItemEnabled(dialog, id), enabled) << "control " << id << " " << when;
    }
}

TEST_F(ClockOptionsTest, TheControlsFollowTheClockAndMarkerChoices) {
    StartWith([](Settings& settings) {
        settings.ClkNoClock = 1;
        settings.ClkTopClock = 0;
    });

    OpenFromMenu(ClockOptionsCommand, [](HWND dialog) {
        EXPECT_TRUE(ItemChecked(dialog, NoClockRadio));
        ExpectEnabled(dialog, kClockControls, false, "with no clock");
        ExpectEnabled(dialog, kMarkColorLists, false, "with no clock");

        ClickDialogItem(dialog, OnlyClockRadio);
        ExpectEnabled(dialog, kClockControls, true, "with a clock");
        ExpectEnabled(dialog, kMarkColorLists, false, "with a clock but no markers");

        ClickDialogItem(dialog, ThreeHourMarkRadio);
        ExpectEnabled(dialog, kMarkColorLists, true, "with 3-hour markers");
        ClickDialogItem(dialog, NoMarkRadio);
        ExpectEnabled(dialog, kMarkColorLists, false, "with markers None again");

        ClickDialogItem(dialog, AllMarkRadio);
        ClickDialogItem(dialog, NoClockRadio);
        ExpectEnabled(dialog, kClockControls, false, "with no clock again");
        ExpectEnabled(dialog, kMarkColorLists, false, "with no clock again");

        ClickDialogItem(dialog, TopClockRadio);
        ExpectEnabled(dialog, kClockControls, true, "with the clock on top");
        ExpectEnabled(dialog, kMarkColorLists, true, "with the clock on top and markers");
        ClickDialogItem(dialog, IDOK);
    });

    const Settings& settings = app.UserSettings;
    EXPECT_EQ(settings.ClkNoClock, 0);
    EXPECT_EQ(settings.ClkOnlyClock, 0);
    EXPECT_EQ(settings.ClkTopClock, 1);
    EXPECT_EQ(settings.ClkNoMark, 0);
    EXPECT_EQ(settings.Clk3Mark, 0);
    EXPECT_EQ(settings.ClkAllMark, 1);
    EXPECT_EQ(IniValue("ClkNoClock"), "0");
    EXPECT_EQ(IniValue("ClkTopClock"), "1");
    EXPECT_EQ(IniValue("ClkAllMark"), "1");
}

// Texts typed into the six hand size fields (hour width, length, tail, minute width,
// length, tail) and the sizes stored.
struct HandSizeCase {
    const char* Name;
    const char* Typed[6];
    int16_t Stored[6];
};

constexpr int kHandSizeEdits[6] = {HourWidthEdit,   HourLengthEdit,   HourBackEdit,
                                   MinuteWidthEdit, MinuteLengthEdit, MinuteBackEdit};
constexpr int16_t Settings::*kHandSizeFields[6] = {&Settings::HourWidth, &Settings::HourLength,
                                                   &Settings::HourBack,  &Settings::MinWidth,
                                                   &Settings::MinLength, &Settings::MinBack};
constexpr const char* kHandSizeKeys[6] = {"HourWidth", "HourLength", "HourBack",
                                          "MinWidth",  "MinLength",  "MinBack"};

class HandSizeTest : public OptionDialogTest, public testing::WithParamInterface<HandSizeCase> {};

TEST_P(HandSizeTest, OutOfRangeSizesAreReplaced) {
    StartWith([](Settings&) {});
    const HandSizeCase& sizes = GetParam();

    OpenFromMenu(ClockOptionsCommand, [&sizes](HWND dialog) {
        // The defaults are shown first.
        EXPECT_EQ(ReadDialogItemText(dialog, HourLengthEdit), "10");
        EXPECT_EQ(ReadDialogItemText(dialog, MinuteLengthEdit), "16");
        for (int field = 0; field < 6; ++field) {
            TypeIntoDialogItem(dialog, kHandSizeEdits[field], sizes.Typed[field]);
        }
        ClickDialogItem(dialog, IDOK);
    });

    for (int field = 0; field < 6; ++field) {
        EXPECT_EQ(app.UserSettings.*kHandSizeFields[field], sizes.Stored[field])
            << kHandSizeKeys[field] << " typed as " << sizes.Typed[field];
        EXPECT_EQ(IniValue(kHandSizeKeys[field]), std::to_string(sizes.Stored[field]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TypedSizes, HandSizeTest,
    testing::Values(
        HandSizeCase{
            "LengthsAtTheirUpperBounds", {"8", "9", "8", "8", "17", "8"}, {8, 9, 8, 8, 17, 8}},
        HandSizeCase{"LowerBoundsAndText", {"0", "3", "0", "abc", "10", "0"}, {0, 3, 0, 0, 10, 0}},
        HandSizeCase{
            "OneAboveTheUpperBounds", {"9", "10", "9", "9", "18", "9"}, {1, 10, 2, 1, 16, 2}},
        HandSizeCase{
            "BelowTheLowerBounds", {"-1", "2", "-1", "-1", "9", "-1"}, {1, 10, 2, 1, 16, 2}},
        HandSizeCase{
            "FarOutside", {"99999", "12", "x", "7", "32767", "1e3"}, {1, 10, 0, 7, 16, 1}}),
    [](const testing::TestParamInfo<HandSizeCase>& info) { return info.param.Name; });

TEST_F(ClockOptionsTest, ColoursComeFromTheColourListsAndNoFaceIsIndexZero) {
    StartWith([](Settings& settings) { settings.Clk3Mark = 1, settings.ClkNoMark = 0; });
    const std::string sound = PutSoundFile("OK.WAV");
    const IconPoint minuteTipBefore = app.Clock.MinuteTip;

    OpenFromMenu(ClockOptionsCommand, [](HWND dialog) {
        SavePictureWhenAsked(dialog, "dialog-clock.png");
        const std::vector<std::string> faces = ReadDialogListEntries(dialog, FaceColorList);
        ASSERT_EQ(faces.size(), 17u);
        EXPECT_EQ(faces[0], "No Face");
        EXPECT_EQ(faces[1], "Black");
        EXPECT_EQ(faces[16], "Brown");
        EXPECT_EQ(ReadDialogListEntries(dialog, MinuteHandColorList)[0], "Transparent");
        EXPECT_EQ(ReadDialogItemText(dialog, FaceColorList), "White");
        EXPECT_EQ(ReadDialogItemText(dialog, ThreeHourMarkColorList), "Lime Green");
        EXPECT_EQ(ReadDialogItemText(dialog, OtherMarkColorList), "Brown");

        ChooseDialogListEntry(dialog, FaceColorList, 0);
        ChooseDialogListEntry(dialog, MinuteHandColorList, 6);    // Red
        ChooseDialogListEntry(dialog, HourHandColorList, 11);     // Blue
        ChooseDialogListEntry(dialog, ThreeHourMarkColorList, 8); // Yellow
        ChooseDialogListEntry(dialog, OtherMarkColorList, 1);     // Black
        ClickDialogItem(dialog, FilledHandsCheck);
        ClickDialogItem(dialog, LargeFaceCheck);
        TypeIntoDialogItem(dialog, MinuteLengthEdit, "10");
        ClickDialogItem(dialog, IDOK);
    });

    const Settings& settings = app.UserSettings;
    EXPECT_EQ(settings.FaceColor, 0);
    EXPECT_STREQ(settings.FaceColorName, "No Face");
    EXPECT_EQ(settings.MinHandColor, 6);
    EXPECT_STREQ(settings.MinHandColorName, "Red");
    EXPECT_EQ(settings.HourHandColor, 11);
    EXPECT_STREQ(settings.HourHandColorName, "Blue");
    EXPECT_EQ(settings.Mark3Color, 8);
    EXPECT_STREQ(settings.Mark3ColorName, "Yellow");
    EXPECT_EQ(settings.OtherMarkColor, 1);
    EXPECT_STREQ(settings.OtherMarkColorName, "Black");
    EXPECT_EQ(settings.ClkFilledHands, 0);
    EXPECT_EQ(settings.ClkFaceFull, 1);
    for (const auto& [key, value] : {std::pair{"MinHandColor", "6"},
                                     {"HourHandColor", "11"},
                                     {"ClkFilledHands", "0"},
                                     {"ClkFaceFull", "1"},
                                     {"3MarkColor", "8"},
                                     {"OtherMarkColor", "1"},
                                     {"FaceColor", "0"}}) {
        EXPECT_EQ(IniValue(key), value) << key;
    }

    // The tick after confirming drew the minute hand with its new length.
    const IconPoint minuteTip = app.Clock.MinuteTip;
    EXPECT_TRUE(minuteTip.X != minuteTipBefore.X || minuteTip.Y != minuteTipBefore.Y);
    const DesktopRequests requests = TakeDesktopRequests();
    EXPECT_EQ(requests.SoundsStarted, std::vector<std::string>{sound});
    EXPECT_EQ(requests.Beeps, 0);
}

} // namespace
