// A small dialog template with one or more controls of every kind, for the dialog manager's
// tests, and the fixture that runs dialogs from it: the procedure records every message and
// lets the test's Respond handle it.
#pragma once

#include <functional>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/dialog_testing.h"
#include "qt_support/platform_test.h"

// Control ids of the test dialog.
enum TestDialogId : int {
    FramedEdit = 10,
    PlainEdit = 11,
    ChoiceList = 20,
    TabCheck = 30,
    QuietCheck = 31, // no tab stop
    FirstA = 40,     // radio group A: 40 and 41
    FirstB = 41,
    SecondA = 42, // radio group B: 42 and 43
    SecondB = 43,
    Push = 50,
};

inline constexpr char TestDialogName[] = "TestDialog";
inline constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

inline constexpr DialogControl TestDialogControls[] = {
    {ControlKind::Edit, FramedEdit, "", 10, 12, 80, 12,
     WS_BORDER | ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP},
    {ControlKind::Edit, PlainEdit, "", 10, 28, 80, 8, WS_TABSTOP},
    {ControlKind::DropDownList, ChoiceList, "", 100, 12, 60, 60,
     WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {ControlKind::CheckBox, TabCheck, "Check", 10, 42, 50, 10, WS_GROUP | WS_TABSTOP},
    {ControlKind::CheckBox, QuietCheck, "Quiet", 10, 54, 50, 10, 0},
    {ControlKind::RadioButton, FirstA, "One", 100, 42, 40, 10, WS_GROUP | WS_TABSTOP},
    {ControlKind::RadioButton, FirstB, "Two", 100, 54, 40, 10, WS_TABSTOP},
    {ControlKind::RadioButton, SecondA, "Three", 150, 42, 40, 10, WS_GROUP | WS_TABSTOP},
    {ControlKind::RadioButton, SecondB, "Four", 150, 54, 40, 10, WS_TABSTOP},
    {ControlKind::PushButton, Push, "Push", 10, 70, 40, 14, WS_GROUP | WS_TABSTOP},
    {ControlKind::BitmapOkButton, IDOK, "", 60, 68, 32, 20, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Label, IDC_STATIC, "Label", 100, 70, 40, 8, 0},
    {ControlKind::CentredLabel, IDC_STATIC, "Centre", 150, 70, 40, 8, 0},
    {ControlKind::CustomStaticText, IDC_STATIC, Alphabet, 4, 92, 232, 8, 0},
    {ControlKind::GroupFrame, IDC_STATIC, "Frame", 4, 2, 180, 36, 0},
    {ControlKind::RaisedFrame, IDC_STATIC, "", 190, 4, 22, 20, 0},
    {ControlKind::Icon, IDC_STATIC, "0tidewell", 193, 6, 16, 16, 0},
};

inline constexpr DialogTemplate TestDialog{
    TestDialogName,     BorDlgClass,       WS_POPUP | WS_DLGFRAME, 10, 6, 240, 104, "",
    DialogFont::System, TestDialogControls};

class DialogTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        AddTestDialogTemplate(TestDialog);
        Current() = this;
    }

    void TearDown() override {
        ResetDialogsForTest();
        Current() = nullptr;
        PlatformTest::TearDown();
    }

    // Runs the dialog of templateName over owner with the recording procedure, script
    // acting in it once it is shown (without a script the dialog's own modal loop runs);
    // returns DialogBox's result.
    int Run(const DialogScript& script, HWND owner = nullptr,
            const char* templateName = TestDialogName) {
        if (script) {
            ScriptNextDialog(script);
        }
        return DialogBox(nullptr, templateName, owner, &DialogTest::Procedure);
    }

    // The WM_COMMAND messages the procedure received, oldest first.
    std::vector<ReceivedMessage> Commands() const {
        std::vector<ReceivedMessage> commands;
        for (const ReceivedMessage& message : DialogMessages) {
            if (message.Message == WM_COMMAND) {
                commands.push_back(message);
            }
        }
        return commands;
    }

    // Every message the dialog procedure received, oldest first.
    std::vector<ReceivedMessage> DialogMessages;
    // Handles the messages after they are recorded; when empty, the procedure returns 1 for
    // WM_INITDIALOG and 0 for everything else.
    std::function<int(HWND, unsigned, WPARAM, LPARAM)> RespondInDialog;

  private:
    static DialogTest*& Current() {
        static DialogTest* current = nullptr;
        return current;
    }

    static int Procedure(HWND dialog, unsigned message, WPARAM wParam, LPARAM lParam) {
        DialogTest* test = Current();
        test->DialogMessages.push_back({dialog, message, wParam, lParam});
        if (test->RespondInDialog) {
            return test->RespondInDialog(dialog, message, wParam, lParam);
        }
        return message == WM_INITDIALOG ? 1 : 0;
    }
};
