// The clock options dialog, opened from the system menu: the controls that follow the clock
// and marker choices while it is open, the hand sizes checked on OK, the face colour list,
// and what confirming saves and brings up to date.
#include <span>
#include <string>

#include "option_dialog_fixture.h"
#include "window/menu_commands.h"

namespace {

using ClockOptionsTest = OptionDialogTest;

// Every control that means something only when a clock is shown.
constexpr const char* kClockControls[] = {
    "minuteHandColor", "hourHandColor", "filledHands", "largeFace",    "hourWidth",
    "hourLength",      "hourBack",      "minuteWidth", "minuteLength", "minuteBack",
    "noMark",          "threeHourMark", "allMark",     "faceColor",
};
// The marker colour lists need both a shown clock and a marker choice other than None, so they are
// checked apart from the clock controls.
constexpr const char* kMarkColorLists[] = {"threeHourMarkColor", "otherMarkColor"};

// The `when` text goes into each failure message so that the choice under test is named.
void ExpectEnabled(QDialog& dialog, std::span<const char* const> names, bool enabled,
                   const char* when) {
    for (const char* name : names) {
        EXPECT_EQ(Enabled(dialog, name), enabled) << name << " " << when;
    }
}

TEST_F(ClockOptionsTest, TheControlsFollowTheClockAndMarkerChoices) {
    // The dialog opens with no clock chosen, so every clock control starts disabled.
    StartWith([](Settings& settings) {
        settings.ClkNoClock = 1;
        settings.ClkTopClock = 0;
    });

    OpenFromMenu(ClockOptionsCommand, [](QDialog& dialog) {
        EXPECT_TRUE(Checked(dialog, "noClock"));
        ExpectEnabled(dialog, kClockControls, false, "with no clock");
        ExpectEnabled(dialog, kMarkColorLists, false, "with no clock");

        // With a clock shown the marker choice is still None, so its colour lists stay disabled.
        Click(dialog, "onlyClock");
        ExpectEnabled(dialog, kClockControls, true, "with a clock");
        ExpectEnabled(dialog, kMarkColorLists, false, "with a clock but no markers");

        Click(dialog, "threeHourMark");
        ExpectEnabled(dialog, kMarkColorLists, true, "with 3-hour markers");
        Click(dialog, "noMark");
        ExpectEnabled(dialog, kMarkColorLists, false, "with markers None again");

        // All markers is chosen while the clock is shown; it is kept while no clock disables it,
        // so choosing the clock on top enables the marker lists again.
        Click(dialog, "allMark");
        Click(dialog, "noClock");
        ExpectEnabled(dialog, kClockControls, false, "with no clock again");
        ExpectEnabled(dialog, kMarkColorLists, false, "with no clock again");

        Click(dialog, "topClock");
        ExpectEnabled(dialog, kClockControls, true, "with the clock on top");
        ExpectEnabled(dialog, kMarkColorLists, true, "with the clock on top and markers");
        Click(dialog, "ok");
    });

    const Settings& settings = app.UserSettings;
    // Each radio group stores one flag per choice: 1 for the chosen one and 0 for the others, in
    // the settings and in the file alike.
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

// The six hand size fields in the dialog's order, with their keys.
constexpr const char* kHandSizeEdits[6] = {"hourWidth",   "hourLength",   "hourBack",
                                           "minuteWidth", "minuteLength", "minuteBack"};
// Keys match the edits by index; the minute hand's keys use "Min", not "Minute".
constexpr const char* kHandSizeKeys[6] = {"HourWidth", "HourLength", "HourBack",
                                          "MinWidth",  "MinLength",  "MinBack"};

TEST_F(ClockOptionsTest, SizesWithinTheirRangesAreStored) {
    StartWith([](Settings&) {});
    struct Sizes {
        const char* Typed[6];
        const char* Stored[6];
    };
    // Each row is a separate pass through the dialog; the second shows that spaces around a number
    // and a leading "+" are accepted and stored as the bare number.
    const Sizes cases[] = {
        {{"8", "9", "8", "8", "17", "8"}, {"8", "9", "8", "8", "17", "8"}},
        {{"0", "3", "0", " 0", "10 ", "+2"}, {"0", "3", "0", "0", "10", "2"}},
        // The hour hand's length of 10 is its default and is kept as typed.
        {{"1", "10", "2", "1", "16", "2"}, {"1", "10", "2", "1", "16", "2"}},
    };
    for (const Sizes& sizes : cases) {
        // A fresh dialog is opened for each row, and a valid OK closes it.
        OpenFromMenu(ClockOptionsCommand, [&sizes](QDialog& dialog) {
            for (int field = 0; field < 6; ++field) {
                Type(dialog, kHandSizeEdits[field], sizes.Typed[field]);
            }
            Click(dialog, "ok");
            EXPECT_FALSE(dialog.isVisible());
        });
        for (int field = 0; field < 6; ++field) {
            EXPECT_EQ(IniValue(kHandSizeKeys[field]), sizes.Stored[field])
                << kHandSizeKeys[field] << " typed as " << sizes.Typed[field];
        }
    }
    // No row brings up a message box.
    EXPECT_TRUE(modals.TakeMessages().empty());
}

// A size that is no whole number in its range is named with its range, gets the focus with
// its text selected, and nothing is stored or saved until it is put right.
TEST_F(ClockOptionsTest, AWrongSizeIsNamedWithItsRangeAndNothingIsStored) {
    struct Case {
        const char* Field;
        const char* Typed;
        const char* Message;
    };
    // The ranges are 0 to 8 for widths and tails, 3 to 10 for the hour hand's length and 10 to 17
    // for the minute hand's; letters, decimals, negatives and an empty field fail with the same
    // message as a number out of range.
    const Case cases[] = {
        {"hourWidth", "zz", "Hour hand width must be a whole number from 0 to 8."},
        {"hourWidth", "9", "Hour hand width must be a whole number from 0 to 8."},
        {"hourLength", "500", "Hour hand length must be a whole number from 3 to 10."},
        {"hourLength", "2", "Hour hand length must be a whole number from 3 to 10."},
        {"hourBack", "-3", "Hour hand tail must be a whole number from 0 to 8."},
        {"minuteWidth", "1.5", "Minute hand width must be a whole number from 0 to 8."},
        {"minuteLength", "18", "Minute hand length must be a whole number from 10 to 17."},
        {"minuteLength", "", "Minute hand length must be a whole number from 10 to 17."},
        {"minuteBack", "-3", "Minute hand tail must be a whole number from 0 to 8."},
    };
    StartWith([](Settings&) {});
    const std::string savedBefore = ReadFileBytes(IniPath());
    // Each pass also flips filledHands; finding its stored value unchanged shows that a rejected
    // OK stores none of the dialog's controls, not even the valid ones.
    const int16_t filledBefore = app.UserSettings.ClkFilledHands;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " typed as " + c.Typed);
        OpenFromMenu(ClockOptionsCommand, [&c](QDialog& dialog) {
            Click(dialog, "filledHands");
            Type(dialog, c.Field, c.Typed);
            Click(dialog, "ok");
            // The dialog stays open on a rejected OK, with the focus on the wrong field and its
            // whole text selected.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Focused(dialog), c.Field);
            EXPECT_EQ(Selected(dialog, c.Field), c.Typed);
        });
        const std::vector<ShownMessage> shown = modals.TakeMessages();
        // Exactly one message per rejected OK.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Text.toStdString(), c.Message);
        EXPECT_EQ(shown[0].Title.toStdString(), "Tidewell");
        EXPECT_EQ(app.UserSettings.ClkFilledHands, filledBefore);
        EXPECT_EQ(ReadFileBytes(IniPath()), savedBefore);
    }

    // Put right, the same dialog stores everything.
    OpenFromMenu(ClockOptionsCommand, [](QDialog& dialog) {
        // The first OK with 18 is rejected and shows its message; the second, with 12, closes the
        // dialog, so one message in all.
        Type(dialog, "minuteLength", "18");
        Click(dialog, "ok");
        Type(dialog, "minuteLength", "12");
        Click(dialog, "ok");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(modals.TakeMessages().size(), 1u);
    EXPECT_EQ(IniValue("MinLength"), "12");
}

TEST_F(ClockOptionsTest, ColoursComeFromTheColourListsAndNoFaceIsIndexZero) {
    // The comma operator sets both fields; with three-hour markers chosen, the marker colour lists
    // are enabled.
    StartWith([](Settings& settings) { settings.Clk3Mark = 1, settings.ClkNoMark = 0; });
    // The sound file put in place is checked at the end as the one sound started on confirming.
    const std::string sound = PutSoundFile("OK.WAV");
    const IconPoint minuteTipBefore = app.Clock.MinuteTip;

    OpenFromMenu(ClockOptionsCommand, [](QDialog& dialog) {
        const std::vector<std::string> faces = Entries(dialog, "faceColor");
        // Seventeen entries: "No Face" at index 0, then the colours from "Black" at 1 to "Brown"
        // at 16; the hand colour lists begin with "Transparent" instead.
        ASSERT_EQ(faces.size(), 17u);
        EXPECT_EQ(faces[0], "No Face");
        EXPECT_EQ(faces[1], "Black");
        EXPECT_EQ(faces[16], "Brown");
        EXPECT_EQ(Entries(dialog, "minuteHandColor")[0], "Transparent");
        // The values shown before any change, read before the choices below alter them.
        EXPECT_EQ(Shown(dialog, "faceColor"), "White");
        EXPECT_EQ(Shown(dialog, "threeHourMarkColor"), "Lime Green");
        EXPECT_EQ(Shown(dialog, "otherMarkColor"), "Brown");
        EXPECT_EQ(Shown(dialog, "hourLength"), "10");
        EXPECT_EQ(Shown(dialog, "minuteLength"), "16");

        Choose(dialog, "faceColor", 0);
        Choose(dialog, "minuteHandColor", 6);    // Red
        Choose(dialog, "hourHandColor", 11);     // Blue
        Choose(dialog, "threeHourMarkColor", 8); // Yellow
        Choose(dialog, "otherMarkColor", 1);     // Black
        // Each click flips its box; the stored values below, 0 for filled hands and 1 for the full
        // face, are the states after flipping.
        Click(dialog, "filledHands");
        Click(dialog, "largeFace");
        // 10 is the lowest minute hand length allowed.
        Type(dialog, "minuteLength", "10");
        Click(dialog, "ok");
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
    // The file's key for the three-hour marker colour is "3MarkColor", beginning with the digit,
    // while the setting is named Mark3Color.
    for (const auto& [key, value] : {std::pair{"MinHandColor", "6"},
                                     {"HourHandColor", "11"},
                                     {"ClkFilledHands", "0"},
                                     {"ClkFaceFull", "1"},
                                     {"MinLength", "10"},
                                     {"3MarkColor", "8"},
                                     {"OtherMarkColor", "1"},
                                     {"FaceColor", "0"}}) {
        EXPECT_EQ(IniValue(key), value) << key;
    }

    // The tick after confirming drew the minute hand with its new length.
    const IconPoint minuteTip = app.Clock.MinuteTip;
    // Either coordinate of the minute hand's tip changing is enough to show it was redrawn.
    EXPECT_TRUE(minuteTip.X != minuteTipBefore.X || minuteTip.Y != minuteTipBefore.Y);
    const DesktopRequests requests = TakeDesktopRequests();
    EXPECT_EQ(requests.SoundsStarted, std::vector<std::string>{sound});
    // No beep on a confirmation that passed every check.
    EXPECT_EQ(requests.Beeps, 0);
}

} // namespace
