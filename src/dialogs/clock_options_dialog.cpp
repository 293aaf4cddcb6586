#include "dialogs/clock_options_dialog.h"

#include <iterator>

#include "dialogs/dialog_controls.h"
#include "dialogs/option_dialog.h"
#include "resources/clock_template.h"
#include "settings/hand_sizes.h"
#include "settings/option_lists.h"
#include "window/heartbeat.h"

namespace {

constexpr OptionNames kColorNames{ColorCount, [](int16_t index) { return Colors[index].Name; }};
// The face colours: "No Face" in place of "Transparent", so that index 0 means no face.
constexpr OptionNames kFaceColorNames{ColorCount,
                                      [](int16_t index) { return FaceColorNames[index]; }};

constexpr ListBinding kHandColorLists[] = {
    {MinuteHandColorList, kColorNames, &Settings::MinHandColor,
     TextOf<&Settings::MinHandColorName>},
    {HourHandColorList, kColorNames, &Settings::HourHandColor,
     TextOf<&Settings::HourHandColorName>},
};

constexpr ListBinding kMarkAndFaceColorLists[] = {
    {ThreeHourMarkColorList, kColorNames, &Settings::Mark3Color, TextOf<&Settings::Mark3ColorName>},
    {OtherMarkColorList, kColorNames, &Settings::OtherMarkColor,
     TextOf<&Settings::OtherMarkColorName>},
    {FaceColorList, kFaceColorNames, &Settings::FaceColor, TextOf<&Settings::FaceColorName>},
};

constexpr CheckBinding kClockSelection[] = {
    {NoClockRadio, &Settings::ClkNoClock},
    {OnlyClockRadio, &Settings::ClkOnlyClock},
    {TopClockRadio, &Settings::ClkTopClock},
};

constexpr CheckBinding kHandStyle[] = {
    {FilledHandsCheck, &Settings::ClkFilledHands},
    {LargeFaceCheck, &Settings::ClkFaceFull},
};

constexpr CheckBinding kMarkers[] = {
    {NoMarkRadio, &Settings::ClkNoMark},
    {ThreeHourMarkRadio, &Settings::Clk3Mark},
    {AllMarkRadio, &Settings::ClkAllMark},
};

// The edits of the hand sizes, in the order of HandSizeRanges.
constexpr int kHandSizeEdits[] = {HourWidthEdit,   HourLengthEdit,   HourBackEdit,
                                  MinuteWidthEdit, MinuteLengthEdit, MinuteBackEdit};
static_assert(std::size(kHandSizeEdits) == std::size(HandSizeRanges));

// The controls that only mean something when a clock is shown, apart from the two marker
// colour lists, which also need markers.
constexpr int kClockControls[] = {
    MinuteHandColorList, HourHandColorList,  FilledHandsCheck, LargeFaceCheck,   HourWidthEdit,
    HourLengthEdit,      HourBackEdit,       MinuteWidthEdit,  MinuteLengthEdit, MinuteBackEdit,
    NoMarkRadio,         ThreeHourMarkRadio, AllMarkRadio,     FaceColorList,
};
constexpr int kMarkColorControls[] = {ThreeHourMarkColorList, OtherMarkColorList};

bool IsOneOf(WPARAM command, std::span<const CheckBinding> buttons) {
    for (const CheckBinding& button : buttons) {
        if (command == static_cast<WPARAM>(button.Id)) {
            return true;
        }
    }
    return false;
}

void ShowClockOptions(HWND dialog, Settings& settings) {
    ShowChecks(dialog, settings, kClockSelection);
    if (settings.ClkNoClock != 0) {
        EnableControls(dialog, kClockControls, false);
        EnableControls(dialog, kMarkColorControls, false);
    }
    ShowLists(dialog, settings, kHandColorLists);
    ShowLists(dialog, settings, kMarkAndFaceColorLists);
    ShowChecks(dialog, settings, kHandStyle);
    for (std::size_t index = 0; index < std::size(HandSizeRanges); ++index) {
        LimitEditLength(dialog, kHandSizeEdits[index], NumberTextCapacity - 1); // read at most
        ShowInteger(dialog, kHandSizeEdits[index], settings.*HandSizeRanges[index].Pixels);
    }
    ShowChecks(dialog, settings, kMarkers);
    if (settings.ClkNoMark != 0) {
        EnableControls(dialog, kMarkColorControls, false);
    }
}

// A clock selection button was clicked: the clock's controls follow whether a clock is
// shown; the marker colours too, unless there are no markers (they then stay disabled).
void ClockSelectionClicked(HWND dialog, Settings& settings) {
    settings.ClkNoClock = ReadCheck(dialog, NoClockRadio);
    const bool clockShown = settings.ClkNoClock == 0;
    EnableControls(dialog, kClockControls, clockShown);
    if (settings.ClkNoMark == 0) {
        EnableControls(dialog, kMarkColorControls, clockShown);
    }
}

// A marker button was clicked: the marker colours are enabled when there are markers.
void MarkerClicked(HWND dialog, Settings& settings) {
    settings.ClkNoMark = ReadCheck(dialog, NoMarkRadio);
    EnableControls(dialog, kMarkColorControls, settings.ClkNoMark == 0);
}

void ReadClockOptions(HWND dialog, Settings& settings) {
    ReadChecks(dialog, kClockSelection, settings);
    ReadLists(dialog, kHandColorLists, settings);
    ReadChecks(dialog, kHandStyle, settings);
    for (std::size_t index = 0; index < std::size(HandSizeRanges); ++index) {
        const HandSizeRange& range = HandSizeRanges[index];
        settings.*range.Pixels =
            AcceptedHandSize(range, ReadInteger(dialog, kHandSizeEdits[index]));
    }
    ReadChecks(dialog, kMarkers, settings);
    ReadLists(dialog, kMarkAndFaceColorLists, settings);
}

// A click on a clock selection or marker button.
void ClockOptionClicked(HWND dialog, WPARAM command, Settings& settings) {
    if (IsOneOf(command, kClockSelection)) {
        ClockSelectionClicked(dialog, settings);
    } else if (IsOneOf(command, kMarkers)) {
        MarkerClicked(dialog, settings);
    }
}

// The new settings take effect: one tick computes the hands from the new sizes and repaints
// with the new colours.
void ApplyClockOptions(Application& app) {
    ClockTick(app);
}

constexpr OptionDialog kClockOptionsDialog{"CLOCK",          ShowClockOptions,  ClockOptionClicked,
                                           ReadClockOptions, ApplyClockOptions, "OK.WAV"};

} // namespace

void RunClockOptionsDialog(Application& app) {
    RunOptionDialog(app, kClockOptionsDialog);
}
