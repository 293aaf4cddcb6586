// Each of the four option dialogs, opened from the system menu, changed and then cancelled
// by Escape, by the desktop's close button, by a click on its Cancel button, by Enter with
// the focus on it, or ended by a quit (the session ending, a signal): every setting stays as
// it was, in memory and in the file, and no confirmation sound plays.
#include <ostream>
#include <string>
#include <vector>

#include "option_dialog_fixture.h"
#include "platform/message_loop.h"
#include "settings/settings_file.h"
#include "window/menu_commands.h"

namespace {

enum class CancelWay { EscapeKey, CloseButton, CancelButton, EnterOnCancel, Quit };

struct CancelCase {
    const char* Name;
    unsigned Command;         // the system menu command that opens the dialog
    const char* ConfirmSound; // played only when the dialog is confirmed
    void (*Change)(QDialog& dialog);
    CancelWay Way;
};

void PrintTo(const CancelCase& row, std::ostream* out) {
    *out << row.Name;
}

void ChangeGeneralOptions(QDialog& dialog) {
    Type(dialog, "iconTitle", "Changed");
    Choose(dialog, "background", 6); // Red
}

void ChangeClockOptions(QDialog& dialog) {
    Click(dialog, "onlyClock");
    Type(dialog, "hourWidth", "5");
}

void ChangeLocation(QDialog& dialog) {
    Type(dialog, "city", "Elsewhere");
    Type(dialog, "latitudeDegrees", "10");
    Click(dialog, "meters");
}

void ChangeNotifications(QDialog& dialog) {
    Click(dialog, "southernView");
    Click(dialog, "moonrise");
    Type(dialog, "moonriseLead", "30");
}

void CancelBy(CancelWay way, QDialog& dialog) {
    switch (way) {
    case CancelWay::EscapeKey:
        Press(dialog, Qt::Key_Escape);
        break;
    case CancelWay::CloseButton:
        dialog.close(); // what the desktop's close button asks
        break;
    case CancelWay::CancelButton:
        EXPECT_TRUE(Click(dialog, "cancel")) << "the dialog has a Cancel button";
        break;
    case CancelWay::EnterOnCancel:
        // Tab goes round the controls to the Cancel button.
        for (int press = 0; press < 40 && Focused(dialog) != "cancel"; ++press) {
            Press(dialog, Qt::Key_Tab);
        }
        ASSERT_EQ(Focused(dialog), "cancel");
        Press(dialog, Qt::Key_Return);
        break;
    case CancelWay::Quit:
        PostQuitMessage(0);
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 2000));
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
    const DesktopOptions desktopBefore = app.Desktop;

    bool stillShown = true;
    OpenFromMenu(row.Command, [&row, &stillShown](QDialog& dialog) {
        row.Change(dialog);
        CancelBy(row.Way, dialog);
        stillShown = dialog.isVisible();
    });

    EXPECT_FALSE(stillShown);
    EXPECT_EQ(ReadFileBytes(IniPath()), before);
    // The settings in memory, written out, make the same file: none of them changed.
    const std::string inMemory = directory.File("in-memory.ini");
    ASSERT_EQ(SaveSettings(app.UserSettings, inMemory.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(inMemory), before);
    EXPECT_EQ(app.Desktop, desktopBefore);
    EXPECT_TRUE(TakeDesktopRequests().SoundsStarted.empty());
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_TRUE(modals.TakeMessages().empty());
}

constexpr CancelCase kDialogs[] = {
    {"GeneralOptions", GeneralOptionsCommand, "CLEARSKY.WAV", ChangeGeneralOptions, {}},
    {"ClockOptions", ClockOptionsCommand, "OK.WAV", ChangeClockOptions, {}},
    {"Location", LocationCommand, "OK.WAV", ChangeLocation, {}},
    {"Notifications", NotificationsCommand, "OK.WAV", ChangeNotifications, {}},
};

std::vector<CancelCase> EveryDialogEveryWay() {
    std::vector<CancelCase> rows;
    for (const CancelWay way :
         {CancelWay::EscapeKey, CancelWay::CloseButton, CancelWay::CancelButton,
          CancelWay::EnterOnCancel, CancelWay::Quit}) {
        for (CancelCase row : kDialogs) {
            row.Way = way;
            rows.push_back(row);
        }
    }
    return rows;
}

std::string CaseName(const ::testing::TestParamInfo<CancelCase>& info) {
    constexpr const char* kWayNames[] = {"Escape", "CloseButton", "CancelButton", "EnterOnCancel",
                                         "Quit"};
    return std::string(info.param.Name) + "_" + kWayNames[static_cast<int>(info.param.Way)];
}

INSTANTIATE_TEST_SUITE_P(Dialog, OptionDialogCancelTest, ::testing::ValuesIn(EveryDialogEveryWay()),
                         CaseName);

} // namespace
