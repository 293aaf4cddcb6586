// Each of the three option dialogs, opened from the system menu, changed and then cancelled
// by Escape, by the desktop's close button, by a click on its Cancel button or by Enter with
// the focus on it: every setting stays as it was, in memory and in the file, and no
// confirmation sound plays.
#include <ostream>
#include <string>
#include <vector>

#include "option_dialog_fixture.h"
#include "resources/about_box_template.h"
#include "resources/clock_template.h"
#include "resources/sun_moon_template.h"
#include "settings/settings_file.h"
#include "window/menu_commands.h"

namespace {

enum class CancelWay { EscapeKey, CloseButton, CancelButton, EnterOnCancel };

struct CancelCase {
    const char* Name;
    unsigned Command;         // the system menu command that opens the dialog
    const char* ConfirmSound; // played only when the dialog is confirmed
    void (*Change)(HWND dialog);
    CancelWay Way;
};

void PrintTo(const CancelCase& row, std::ostream* out) {
    *out << row.Name;
}

void ChangeGeneralOptions(HWND dialog) {
    TypeIntoDialogItem(dialog, IconTitleEdit, "Changed");
    ChooseDialogListEntry(dialog, BackgroundList, 6); // Red
}

void ChangeClockOptions(HWND dialog) {
    ClickDialogItem(dialog, OnlyClockRadio);
    TypeIntoDialogItem(dialog, HourWidthEdit, "5");
}

void ChangeLocation(HWND dialog) {
    TypeIntoDialogItem(dialog, CityEdit, "Elsewhere");
    TypeIntoDialogItem(dialog, LatitudeDegreesEdit, "10");
    ClickDialogItem(dialog, MetersRadio);
}

void CancelBy(CancelWay way, HWND dialog) {
    switch (way) {
    case CancelWay::EscapeKey:
        PressDialogKey(dialog, DialogKey::Escape);
        break;
    case CancelWay::CloseButton:
        CloseDialogFromDesktop(dialog);
        break;
    case CancelWay::CancelButton:
        EXPECT_TRUE(ClickDialogItem(dialog, IDCANCEL)) << "the dialog has a Cancel button";
        break;
    case CancelWay::EnterOnCancel:
        // Tab goes round the controls to the Cancel button.
        for (int press = 0; press < 40 && FocusedDialogItem(dialog) != IDCANCEL; ++press) {
            PressDialogKey(dialog, DialogKey::Tab);
        }
        ASSERT_EQ(FocusedDialogItem(dialog), IDCANCEL);
        PressDialogKey(dialog, DialogKey::Enter);
        break;
    }
}

class OptionDialogCancelTest : public OptionDialogTest,
                               public ::testing::WithParamInterface<CancelCase> {};

TEST_P(OptionDialogCancelTest, LeavesTheSettingsAndTheFileAsTheyWere) {
    const CancelCase& row = GetParam();
    StartWith([](Settings&) {});
    PutSoundFile(row.ConfirmSound);
    const std::string before = ReadFileBytes(IniPath());

    bool stillShown = true;
    OpenFromMenu(row.Command, [&row, &stillShown](HWND dialog) {
        row.Change(dialog);
        CancelBy(row.Way, dialog);
        stillShown = DialogShown(dialog);
    });

    EXPECT_FALSE(stillShown);
    EXPECT_EQ(ReadFileBytes(IniPath()), before);
    // The settings in memory, written out, make the same file: none of them changed.
    const std::string inMemory = directory.File("in-memory.ini");
    ASSERT_EQ(SaveSettings(app.UserSettings, inMemory.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(inMemory), before);
    EXPECT_TRUE(TakeDesktopRequests().SoundsStarted.empty());
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

constexpr CancelCase kDialogs[] = {
    {"AboutBox", GeneralOptionsCommand, "CLEARSKY.WAV", ChangeGeneralOptions, {}},
    {"CLOCK", ClockOptionsCommand, "OK.WAV", ChangeClockOptions, {}},
    {"SUNMOON", LocationCommand, "OK.WAV", ChangeLocation, {}},
};

std::vector<CancelCase> EveryDialogEveryWay() {
    std::vector<CancelCase> rows;
    for (const CancelWay way : {CancelWay::EscapeKey, CancelWay::CloseButton,
                                CancelWay::CancelButton, CancelWay::EnterOnCancel}) {
        for (CancelCase row : kDialogs) {
            row.Way = way;
            rows.push_back(row);
        }
    }
    return rows;
}

std::string CaseName(const ::testing::TestParamInfo<CancelCase>& info) {
    constexpr const char* kWayNames[] = {"Escape", "CloseButton", "CancelButton", "EnterOnCancel"};
    return std::string(info.param.Name) + "_" + kWayNames[static_cast<int>(info.param.Way)];
}

INSTANTIATE_TEST_SUITE_P(Dialog, OptionDialogCancelTest, ::testing::ValuesIn(EveryDialogEveryWay()),
                         CaseName);

} // namespace
