// The dialog manager on the offscreen desktop: the procedure's messages, the list, edit and
// button messages, enabling, the keys and the desktop's close button, and ending.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

#include "dialog_test_template.h"
#include "platform/message_loop.h"

namespace {

// Passes a C string as the LPARAM that WM_SETTEXT, CB_ADDSTRING and CB_SELECTSTRING take their
// text through.
LPARAM Text(const char* text) {
    return reinterpret_cast<LPARAM>(text);
}

// Passes a writable buffer as the LPARAM that WM_GETTEXT and CB_GETLBTEXT fill.
LPARAM Buffer(char* buffer) {
    return reinterpret_cast<LPARAM>(buffer);
}

// Every list message goes to ChoiceList, the template's only drop-down list, and the raw LRESULT
// comes back so that tests can compare it with CB_ERR.
LRESULT ToList(HWND dialog, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(dialog, ChoiceList, message, wParam, lParam);
}

// BM_GETCHECK narrowed to int, so tests can compare it with 0 and 1.
int CheckOf(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

// The text of list entry index read through CB_GETLBTEXTLEN and CB_GETLBTEXT.
std::string EntryText(HWND dialog, int index) {
    // The length is asked first so that the buffer can hold the text and its terminator.
    const LRESULT length = ToList(dialog, CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    // The buffer holds length plus one, for the terminator, and is prefilled with 'x'. For "US"
    // the length is 2, so the buffer starts as "xxx".
    std::string text(static_cast<std::size_t>(length) + 1, 'x');
    // The copy writes the text and its terminator and returns the length, so "xxx" becomes "US"
    // followed by a null, and the call returns 2.
    EXPECT_EQ(ToList(dialog, CB_GETLBTEXT, static_cast<WPARAM>(index), Buffer(text.data())),
              length);
    // Trimming to the returned length drops the terminator, so the result compares equal to a
    // plain literal.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// CB_ADDSTRING appends without sorting, so on an empty list entry i ends up at index i.
void Fill(HWND dialog, const std::vector<const char*>& entries) {
    for (const char* entry : entries) {
        ToList(dialog, CB_ADDSTRING, 0, Text(entry));
    }
}

// WM_INITDIALOG must be the first message, with the controls already made and the dialog still
// hidden. Its wParam is the first tab stop, and text set during it must still be there when the
// script runs.
TEST_F(DialogTest, InitialisationComesFirstWithTheControlsMadeAndBeforeShowing) {
    HWND firstTabStop = nullptr;
    bool shownAtInitialisation = true;
    // RespondInDialog runs after Procedure has recorded the message, so DialogMessages holds
    // WM_INITDIALOG even when this handler answers it.
    RespondInDialog = [&](HWND dialog, unsigned message, WPARAM, LPARAM) {
        if (message == WM_INITDIALOG) {
            firstTabStop = GetDlgItem(dialog, FramedEdit);
            shownAtInitialisation = DialogShown(dialog);
            SendDlgItemMessage(dialog, FramedEdit, WM_SETTEXT, 0, Text("set at start"));
        }
        return message == WM_INITDIALOG ? 1 : 0;
    };
    HWND scripted = nullptr;
    bool shownToScript = false;
    std::string edited;
    int focused = 0;
    // DialogBox returns the value given to EndDialog, here 5.
    EXPECT_EQ(Run([&](HWND dialog) {
                  scripted = dialog;
                  shownToScript = DialogShown(dialog);
                  edited = ReadDialogItemText(dialog, FramedEdit);
                  focused = FocusedDialogItem(dialog);
                  EndDialog(dialog, 5);
              }),
              5);

    // The script ends the dialog without causing any other message, so WM_INITDIALOG is the only
    // one recorded.
    ASSERT_EQ(DialogMessages.size(), 1u);
    EXPECT_EQ(DialogMessages[0].Message, WM_INITDIALOG);
    EXPECT_EQ(DialogMessages[0].Window, scripted);
    ASSERT_NE(firstTabStop, nullptr);
    // FramedEdit is the first control in the template with WS_TABSTOP, so its handle is the
    // expected wParam.
    EXPECT_EQ(DialogMessages[0].WParam, reinterpret_cast<WPARAM>(firstTabStop));
    EXPECT_FALSE(shownAtInitialisation);
    EXPECT_TRUE(shownToScript);
    EXPECT_EQ(edited, "set at start");
    EXPECT_EQ(focused, FramedEdit) << "a nonzero answer gives the first tab stop the focus";
}

TEST_F(DialogTest, ListsKeepTheirOrderAndSelectByPrefixFromTheTop) {
    Run([](HWND dialog) {
        EXPECT_EQ(ToList(dialog, CB_GETCOUNT), 0);
        EXPECT_EQ(ToList(dialog, CB_GETCURSEL), CB_ERR);
        // The returned indexes 0, 1 and 2 follow the order of adding: the list does not sort, or
        // "Eastern" would come before "Europe".
        EXPECT_EQ(ToList(dialog, CB_ADDSTRING, 0, Text("Europe")), 0);
        EXPECT_EQ(ToList(dialog, CB_ADDSTRING, 0, Text("Eastern")), 1);
        EXPECT_EQ(ToList(dialog, CB_ADDSTRING, 0, Text("US")), 2);
        EXPECT_EQ(ToList(dialog, CB_GETCURSEL), CB_ERR) << "adding selects nothing";
        EXPECT_EQ(ReadDialogItemText(dialog, ChoiceList), "");

        // The search starts at the top whatever wParam says, and ignores case.
        EXPECT_EQ(ToList(dialog, CB_SELECTSTRING, 1, Text("e")), 0);
        // Here wParam is -1, and the uppercase "EAST" still matches "Eastern" at index 1.
        EXPECT_EQ(ToList(dialog, CB_SELECTSTRING, static_cast<WPARAM>(-1), Text("EAST")), 1);
        EXPECT_EQ(ToList(dialog, CB_GETCURSEL), 1);
        EXPECT_EQ(ReadDialogItemText(dialog, ChoiceList), "Eastern");
        EXPECT_EQ(ToList(dialog, CB_SELECTSTRING, 0, Text("Eastern Time")), CB_ERR)
            << "the prefix must be the start of an entry, not the other way round";
        EXPECT_EQ(ToList(dialog, CB_GETCURSEL), CB_ERR) << "no match leaves no selection";

        EXPECT_EQ(EntryText(dialog, 2), "US");
        // Index 3 is one past the last of the three entries.
        EXPECT_EQ(ToList(dialog, CB_GETLBTEXTLEN, 3), CB_ERR);
        // The buffer's known contents show that a failed CB_GETLBTEXT writes nothing at all.
        char untouched[] = "keep";
        EXPECT_EQ(ToList(dialog, CB_GETLBTEXT, 3, Buffer(untouched)), CB_ERR);
        EXPECT_STREQ(untouched, "keep");
    });
}

TEST_F(DialogTest, InsertingAndDeletingMoveTheSelectionWithItsEntry) {
    Run([](HWND dialog) {
        Fill(dialog, {"Transparent", "Black", "White"});
        // "Black" is selected at index 1.
        EXPECT_EQ(ToList(dialog, CB_SETCURSEL, 1), 1);
        // CB_DELETESTRING returns the number of entries left, here 3 − 1 = 2. "Black" moves to
        // index 0 and keeps the selection.
        EXPECT_EQ(ToList(dialog, CB_DELETESTRING, 0), 2);
        EXPECT_EQ(ToList(dialog, CB_INSERTSTRING, 0, Text("No Face")), 0);
        // Inserting at 0 pushes "Black" back to index 1, and the selection follows it there rather
        // than staying on index 0.
        EXPECT_EQ(ToList(dialog, CB_GETCURSEL), 1);
        EXPECT_EQ(ReadDialogItemText(dialog, ChoiceList), "Black");
        // An index of -1 appends, so the new entry gets index 3, after the three already present.
        EXPECT_EQ(ToList(dialog, CB_INSERTSTRING, static_cast<WPARAM>(-1), Text("Last")), 3);
        // Index 9 is past the count of 4, so the insert fails and the list is unchanged, as the
        // next check shows.
        EXPECT_EQ(ToList(dialog, CB_INSERTSTRING, 9, Text("Beyond")), CB_ERR);
        EXPECT_EQ(ReadDialogListEntries(dialog, ChoiceList),
                  (std::vector<std::string>{"No Face", "Black", "White", "Last"}));

        // Deleting the selected "Black" leaves 3 entries.
        EXPECT_EQ(ToList(dialog, CB_DELETESTRING, 1), 3);
        EXPECT_EQ(ToList(dialog, CB_GETCURSEL), CB_ERR) << "the selected entry went";
        // After that deletion, index 3 is one past the last entry.
        EXPECT_EQ(ToList(dialog, CB_DELETESTRING, 3), CB_ERR);

        EXPECT_EQ(ToList(dialog, CB_SETCURSEL, 2), 2);
        // An out-of-range CB_SETCURSEL fails and also clears the selection made just before, as
        // the next line checks.
        EXPECT_EQ(ToList(dialog, CB_SETCURSEL, 7), CB_ERR);
        EXPECT_EQ(ToList(dialog, CB_GETCURSEL), CB_ERR);
        // CB_RESETCONTENT answers 0 and empties the list.
        EXPECT_EQ(ToList(dialog, CB_RESETCONTENT), 0);
        EXPECT_EQ(ToList(dialog, CB_GETCOUNT), 0);
    });
}

TEST_F(DialogTest, TextsCrossInWindows1252) {
    Run([](HWND dialog) {
        // The literal is split in two so that the hex escape stops before the letter d. Otherwise
        // d would be read as a further hex digit of the escape.
        Fill(dialog, {"Nord", "S\xFC"
                              "d 30\xB0"});
        EXPECT_EQ(ToList(dialog, CB_SELECTSTRING, 0, Text("S\xDC")), 1)
            << "letters beyond ASCII compare without regard to case too";
        EXPECT_EQ(EntryText(dialog, 1), "S\xFC"
                                        "d 30\xB0");

        // Text set by the procedure is stored and read back byte for byte.
        SendDlgItemMessage(dialog, FramedEdit, WM_SETTEXT, 0, Text("Z\xFCrich \x80"));
        EXPECT_EQ(ReadDialogItemText(dialog, FramedEdit), "Z\xFCrich \x80");
        // TypeIntoDialogItem takes UTF-8, as a user would type it. WM_GETTEXT then gives the
        // Windows-1252 bytes, and a character that has no Windows-1252 byte becomes '?'.
        ASSERT_TRUE(TypeIntoDialogItem(dialog, FramedEdit, "Z\xC3\xBCrich \xE2\x98\x83"));
        // The buffer is zeroed and 32 bytes long, enough for the converted text and its
        // terminator.
        char typed[32] = {};
        SendDlgItemMessage(dialog, FramedEdit, WM_GETTEXT, sizeof typed, Buffer(typed));
        EXPECT_STREQ(typed, "Z\xFCrich ?") << "a snowman has no Windows-1252 character";
    });
}

TEST_F(DialogTest, GettingAnEditsTextIsLimitedByTheBuffer) {
    Run([](HWND dialog) {
        // WM_SETTEXT answers 1 on success.
        EXPECT_EQ(SendDlgItemMessage(dialog, PlainEdit, WM_SETTEXT, 0, Text("abcdefghij")), 1);
        char buffer[8] = "#######";
        // A size of 5 leaves room for 4 characters and the terminator, so 4 is returned. buffer[4]
        // becomes the null and buffer[5] keeps its '#'.
        EXPECT_EQ(SendDlgItemMessage(dialog, PlainEdit, WM_GETTEXT, 5, Buffer(buffer)), 4);
        EXPECT_STREQ(buffer, "abcd");
        EXPECT_EQ(buffer[5], '#') << "nothing is written past the size given";
        char empty[] = "#";
        // A size of 0 copies nothing, not even a terminator, and returns 0.
        EXPECT_EQ(SendDlgItemMessage(dialog, PlainEdit, WM_GETTEXT, 0, Buffer(empty)), 0);
        EXPECT_EQ(empty[0], '#');
        char whole[16] = {};
        // With 16 bytes available, the whole 10-character text and its terminator fit.
        EXPECT_EQ(SendDlgItemMessage(dialog, PlainEdit, WM_GETTEXT, sizeof whole, Buffer(whole)),
                  10);
        EXPECT_STREQ(whole, "abcdefghij");
    });
}

TEST_F(DialogTest, CheckBoxesToggleBeforeTheClickIsReported) {
    // -1 means that no WM_COMMAND has been seen yet.
    int stateWhenReported = -1;
    RespondInDialog = [&](HWND dialog, unsigned message, WPARAM, LPARAM) {
        if (message == WM_COMMAND) {
            // The state is read inside the WM_COMMAND handler, which shows whether the toggle came
            // before the report.
            stateWhenReported = CheckOf(dialog, TabCheck);
        }
        return 0;
    };
    HWND box = nullptr;
    Run([&](HWND dialog) {
        box = GetDlgItem(dialog, TabCheck);
        // BM_SETCHECK answers 0.
        EXPECT_EQ(SendDlgItemMessage(dialog, TabCheck, BM_SETCHECK, BST_CHECKED, 0), 0);
        EXPECT_EQ(CheckOf(dialog, TabCheck), 1);
        // The first click turns the box from checked to unchecked.
        EXPECT_TRUE(ClickDialogItem(dialog, TabCheck));
        EXPECT_EQ(CheckOf(dialog, TabCheck), 0);
        EXPECT_TRUE(ClickDialogItem(dialog, TabCheck));
        EXPECT_EQ(CheckOf(dialog, TabCheck), 1);
        EXPECT_EQ(CheckOf(dialog, Push), 0) << "a push button has no check state";
    });
    // Only the two clicks report commands; the procedure's own BM_SETCHECK sends none.
    const std::vector<ReceivedMessage> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    // BN_CLICKED is 0 in the high word, so the whole wParam equals the control id.
    EXPECT_EQ(commands[0].WParam, static_cast<WPARAM>(TabCheck));
    EXPECT_EQ(HIWORD(commands[0].WParam), BN_CLICKED);
    // lParam carries the clicked control's handle.
    EXPECT_EQ(commands[0].LParam, reinterpret_cast<LPARAM>(box));
    // The second click reported the state 1 while the box had been unchecked just before, so the
    // toggle happened before the report.
    EXPECT_EQ(stateWhenReported, 1);
}

TEST_F(DialogTest, AClickedRadioButtonIsTheOneSetInItsGroup) {
    Run([](HWND dialog) {
        // Group B gets SecondB set, so that the check at the end shows that clicks in group A
        // leave it alone.
        SendDlgItemMessage(dialog, SecondB, BM_SETCHECK, BST_CHECKED, 0);
        EXPECT_TRUE(ClickDialogItem(dialog, FirstA));
        EXPECT_EQ(CheckOf(dialog, FirstA), 1);
        EXPECT_TRUE(ClickDialogItem(dialog, FirstB));
        EXPECT_EQ(CheckOf(dialog, FirstA), 0);
        EXPECT_EQ(CheckOf(dialog, FirstB), 1);
        // Clicking a button that is already set still reports a command, which is the third in the
        // count below.
        EXPECT_TRUE(ClickDialogItem(dialog, FirstB));
        EXPECT_EQ(CheckOf(dialog, FirstB), 1) << "clicking the set button keeps it set";
        EXPECT_EQ(CheckOf(dialog, SecondB), 1) << "the other group is left alone";
        EXPECT_EQ(CheckOf(dialog, SecondA), 0);

        // The procedure sets buttons one by one, as on Windows, without clearing the others.
        SendDlgItemMessage(dialog, FirstA, BM_SETCHECK, BST_CHECKED, 0);
        EXPECT_EQ(CheckOf(dialog, FirstA), 1);
        EXPECT_EQ(CheckOf(dialog, FirstB), 1);
    });
    // Three clicks give three commands, including the click on the button that was already set;
    // BM_SETCHECK gives none.
    const std::vector<ReceivedMessage> commands = Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].WParam, static_cast<WPARAM>(FirstA));
    EXPECT_EQ(commands[2].WParam, static_cast<WPARAM>(FirstB));
}

TEST_F(DialogTest, DisabledControlsIgnoreTheUser) {
    Run([](HWND dialog) {
        HWND push = GetDlgItem(dialog, Push);
        EXPECT_TRUE(IsWindowEnabled(push));
        EXPECT_FALSE(EnableWindow(push, false)) << "it was enabled";
        EXPECT_FALSE(IsWindowEnabled(push));
        // A click on a disabled control fails and produces no WM_COMMAND.
        EXPECT_FALSE(ClickDialogItem(dialog, Push));
        EXPECT_TRUE(EnableWindow(push, false)) << "it was disabled";

        EnableWindow(GetDlgItem(dialog, TabCheck), false);
        EXPECT_FALSE(ClickDialogItem(dialog, TabCheck));
        EXPECT_EQ(CheckOf(dialog, TabCheck), 0);
        SendDlgItemMessage(dialog, TabCheck, BM_SETCHECK, BST_CHECKED, 0);
        EXPECT_EQ(CheckOf(dialog, TabCheck), 1) << "the procedure still sets and reads it";

        EnableWindow(GetDlgItem(dialog, FramedEdit), false);
        EXPECT_FALSE(TypeIntoDialogItem(dialog, FramedEdit, "typed"));
        EnableWindow(GetDlgItem(dialog, ChoiceList), false);
        // Filling a disabled list still works from the procedure's side; only choosing an entry as
        // the user is refused.
        Fill(dialog, {"One"});
        EXPECT_FALSE(ChooseDialogListEntry(dialog, ChoiceList, 0));

        EXPECT_TRUE(EnableWindow(push, true));
        EXPECT_TRUE(IsWindowEnabled(push));
        EXPECT_TRUE(ClickDialogItem(dialog, Push));
    });
    // Only the click made after enabling Push again reaches the procedure.
    const std::vector<ReceivedMessage> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].WParam, static_cast<WPARAM>(Push));
}

TEST_F(DialogTest, HandlesThatAreNoControlsFindNothing) {
    Run([](HWND dialog) {
        EXPECT_EQ(GetDlgItem(dialog, 999), nullptr);
        // An unknown id yields 0, not a failure code.
        EXPECT_EQ(SendDlgItemMessage(dialog, 999, BM_GETCHECK, 0, 0), 0);
        // A list message sent to an edit answers 0, not CB_ERR.
        EXPECT_EQ(SendDlgItemMessage(dialog, FramedEdit, CB_GETCOUNT, 0, 0), 0);
        EXPECT_FALSE(EnableWindow(dialog, false)) << "the dialog itself is no control";
        EXPECT_FALSE(IsWindowEnabled(nullptr));
        EXPECT_EQ(GetDlgItem(nullptr, FramedEdit), nullptr);
    });
}

TEST_F(DialogTest, EscapeAndTheDesktopsCloseOnlyTellTheProcedure) {
    // Capturing this lets the script call Commands while the dialog is still open.
    Run([this](HWND dialog) {
        PressDialogKey(dialog, DialogKey::Escape);
        // Both produce WM_COMMAND with IDCANCEL and an lParam of 0, so there is no control handle
        // as there is with a click.
        CloseDialogFromDesktop(dialog);
        EXPECT_TRUE(DialogShown(dialog)) << "only EndDialog closes it";
        ASSERT_EQ(Commands().size(), 2u);
        for (const auto& command : Commands()) {
            EXPECT_EQ(command.WParam, static_cast<WPARAM>(IDCANCEL));
            EXPECT_EQ(command.LParam, 0);
        }
        // Because neither Escape nor the desktop's close ended the dialog, the script must end it
        // itself. Otherwise Run returns -1.
        EndDialog(dialog, 0);
    });
}

TEST_F(DialogTest, EnterClicksTheEnabledDefaultButtonUnlessAnotherButtonHasTheFocus) {
    Run([this](HWND dialog) {
        // Focus starts on FramedEdit because the default answer to WM_INITDIALOG is 1.
        ASSERT_EQ(FocusedDialogItem(dialog), FramedEdit);
        PressDialogKey(dialog, DialogKey::Enter);
        ASSERT_EQ(Commands().size(), 1u);
        EXPECT_EQ(Commands()[0].WParam, static_cast<WPARAM>(IDOK));
        // The command carries the default button's handle, just as a click on it would.
        EXPECT_EQ(Commands()[0].LParam, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));

        EnableWindow(GetDlgItem(dialog, IDOK), false);
        // With IDOK disabled, Enter does nothing, so the count stays at 1.
        PressDialogKey(dialog, DialogKey::Enter);
        EXPECT_EQ(Commands().size(), 1u);
        EnableWindow(GetDlgItem(dialog, IDOK), true);

        // A push button that has the focus is the one Enter clicks (as Enter on a focused
        // Cancel must cancel, not confirm).
        for (int press = 0; press < 20 && FocusedDialogItem(dialog) != Push; ++press) {
            PressDialogKey(dialog, DialogKey::Tab);
        }
        PressDialogKey(dialog, DialogKey::Enter);
        ASSERT_EQ(Commands().size(), 2u);
        EXPECT_EQ(Commands()[1].WParam, static_cast<WPARAM>(Push));
    });
}

TEST_F(DialogTest, TabVisitsTheTabStopsInTemplateOrder) {
    std::vector<int> visited;
    Run([&](HWND dialog) {
        visited.push_back(FocusedDialogItem(dialog));
        // The template has ten tab stops, so ten presses wrap back to the start. QuietCheck and
        // the static controls have no WS_TABSTOP and are skipped.
        for (int press = 0; press < 10; ++press) {
            PressDialogKey(dialog, DialogKey::Tab);
            visited.push_back(FocusedDialogItem(dialog));
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{FramedEdit, PlainEdit, ChoiceList, TabCheck, FirstA,
                                         FirstB, SecondA, SecondB, Push, IDOK, FramedEdit}));
}

TEST_F(DialogTest, OnlyEndDialogClosesAndDialogBoxReturnsItsResult) {
    RespondInDialog = [](HWND dialog, unsigned message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && LOWORD(wParam) == Push) {
            EXPECT_TRUE(EndDialog(dialog, 42));
        }
        // Every WM_COMMAND is answered 1, that is, handled, yet only the one from Push ends the
        // dialog.
        return message == WM_COMMAND ? 1 : 0;
    };
    HWND ended = nullptr;
    EXPECT_EQ(Run([&](HWND dialog) {
                  ended = dialog;
                  ClickDialogItem(dialog, IDOK);
                  EXPECT_TRUE(DialogShown(dialog)) << "a handled command alone does not close";
                  ClickDialogItem(dialog, Push);
                  EXPECT_FALSE(DialogShown(dialog));
              }),
              42);
    // EndDialog on a dialog that has already ended returns false.
    EXPECT_FALSE(EndDialog(ended, 1)) << "the dialog is gone";
}

TEST_F(DialogTest, MessagesPostedToWindowsAreDispatchedWhileTheDialogRuns) {
    // A message number above WM_USER, used only by this test.
    constexpr unsigned kEndNow = WM_USER + 1;
    const HWND window = CreateTestWindow();
    HWND open = nullptr;
    QObject guard; // ends, after a while, a dialog the message failed to end
    RespondInDialog = [&](HWND dialog, unsigned message, WPARAM, LPARAM) {
        if (message == WM_INITDIALOG) {
            open = dialog;
            // Posted during initialisation with no script given, so the message can only be
            // delivered by the dialog's own modal loop.
            PostMessage(window, kEndNow, 0, 0);
            // The timer ends the dialog with -2 if the posted message never arrives, so a failure
            // shows up as -2 instead of a hang. The guard context stops the timer firing once the
            // test is over.
            QTimer::singleShot(5000, &guard, [&open] { EndDialog(open, -2); });
        }
        return 1;
    };
    Respond = [&](HWND target, unsigned message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == kEndNow) {
            EndDialog(open, 9);
            return 0;
        }
        return DefWindowProc(target, message, wParam, lParam);
    };
    // No script is given, so Run runs the modal loop with window as owner and returns the 9 that
    // the window's handler passed to EndDialog.
    EXPECT_EQ(Run(nullptr, window), 9);
    EXPECT_EQ(CountOf(kEndNow), 1);
}

TEST_F(DialogTest, AScriptThatLeavesTheDialogOpenEndsItWithMinusOne) {
    // The default answer of 0 to the IDOK command does not close the dialog, so the script returns
    // with it open and Run reports -1.
    EXPECT_EQ(Run([](HWND dialog) { ClickDialogItem(dialog, IDOK); }), -1);
}

TEST_F(DialogTest, EndingDuringInitialisationNeverShowsTheDialog) {
    RespondInDialog = [](HWND dialog, unsigned message, WPARAM, LPARAM) {
        if (message == WM_INITDIALOG) {
            EndDialog(dialog, 7);
        }
        return 1;
    };
    bool scriptRan = false;
    // The dialog never shows, so the script never runs and Run returns the 7 given during
    // initialisation.
    EXPECT_EQ(Run([&](HWND) { scriptRan = true; }), 7);
    EXPECT_FALSE(scriptRan);
    // WM_INITDIALOG is the only message recorded.
    EXPECT_EQ(DialogMessages.size(), 1u);
}

TEST_F(DialogTest, TemplatesAreFoundByNameWithoutRegardToCase) {
    // "TESTDIALOG" differs from TestDialogName only in case.
    EXPECT_EQ(Run([](HWND dialog) { EndDialog(dialog, 3); }, nullptr, "TESTDIALOG"), 3);
    // An unknown template name gives -1 even when a procedure is supplied.
    EXPECT_EQ(DialogBox(nullptr, "NoSuchDialog", nullptr,
                        [](HWND, unsigned, WPARAM, LPARAM) { return 0; }),
              -1);
    // A known template with a null procedure also gives -1.
    EXPECT_EQ(DialogBox(nullptr, TestDialogName, nullptr, nullptr), -1);
}

} // namespace
