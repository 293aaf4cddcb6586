// The dialog "Notifications and view" from the system menu: what it shows, what OK saves and
// applies (the Moon's view, the announced events, the autostart entry), what Cancel and
// Escape keep, wrong minutes refused, and its layout.
#include <filesystem>
#include <string>
#include <vector>

#include "option_dialog_fixture.h"
#include "platform/scoped_environment.h"
#include "resources/notifications_template.h"
#include "settings/desktop_options.h"
#include "window/menu_commands.h"

namespace {

class NotificationsDialogTest : public OptionDialogTest {
  protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        // The shell's fixture gives each test a configuration folder; this one is the test's.
        setenv("XDG_CONFIG_HOME", config.Path.c_str(), 1);
        // Writes a default settings file, starts the applet and drops whatever start-up showed or
        // played, so later checks of message boxes and sounds see only the dialog's own.
        StartWith([](Settings&) {});
    }

    void Open(DialogScript script) { OpenFromMenu(NotificationsCommand, std::move(script)); }

    TemporaryDirectory config;
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.Path.c_str()};
    std::string entry = config.File("autostart/tidewell.desktop");
};

TEST_F(NotificationsDialogTest, ShowsTheDefaultsWithTheMinutesOfEventsOffDisabled) {
    Open([](HWND dialog) {
        EXPECT_TRUE(ItemChecked(dialog, AutomaticViewRadio));
        EXPECT_FALSE(ItemChecked(dialog, SouthernViewRadio));
        EXPECT_TRUE(ItemChecked(dialog, PhasesCheck));
        EXPECT_FALSE(ItemChecked(dialog, MoonriseCheck));
        // The moonrise minutes stay disabled until their checkbox is ticked, and they show the
        // default of 15 even while disabled.
        EXPECT_FALSE(ItemEnabled(dialog, MoonriseLeadEdit));
        EXPECT_EQ(ReadDialogItemText(dialog, MoonriseLeadEdit), "15");
        EXPECT_FALSE(ItemChecked(dialog, StartWithDesktopCheck));
        EXPECT_TRUE(ClickDialogItem(dialog, MoonriseCheck));
        EXPECT_TRUE(ItemEnabled(dialog, MoonriseLeadEdit));
        PressDialogKey(dialog, DialogKey::Escape);
    });
}

TEST_F(NotificationsDialogTest, OkSavesAndTurnsTheMoon) {
    // The picture taken before the change is compared pixel for pixel afterwards, which is how the
    // test sees the Moon drawn turned for the southern view.
    const WindowPicture before = ReadWindowPicture(mainWindow);
    Open([](HWND dialog) {
        ClickDialogItem(dialog, SouthernViewRadio);
        ClickDialogItem(dialog, PhasesCheck);
        ClickDialogItem(dialog, MoonriseCheck);
        // The spaces around 30 are accepted and trimmed, unlike the inner space of "1 5", which
        // the wrong-minutes test sees refused.
        TypeIntoDialogItem(dialog, MoonriseLeadEdit, " 30 ");
        ClickDialogItem(dialog, SupermoonsCheck);
        ClickDialogItem(dialog, IDOK);
    });
    // Each click toggles a default: southern view in place of automatic, Phases off, Moonrise and
    // Supermoons on, the moonrise minutes at 30 and the others still at 15.
    const DesktopOptions expected{MoonSeenFromSouth, 0, 1, 30, 0, 15, 0, 15, 1, 0};
    EXPECT_EQ(app.Desktop, expected);
    DesktopOptions saved{};
    LoadDesktopOptions(saved, IniPath().c_str());
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(IniValue("MoonSeenFrom"), "2");
    EXPECT_NE(ReadWindowPicture(mainWindow).Pixels, before.Pixels); // the Moon was turned
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(NotificationsDialogTest, CancelAndEscapeKeepEverything) {
    // Cancel and Escape each get the same change, and the second pass also shows that the first
    // left the defaults untouched.
    for (const bool escape : {false, true}) {
        Open([escape](HWND dialog) {
            ClickDialogItem(dialog, NorthernViewRadio);
            ClickDialogItem(dialog, StartWithDesktopCheck);
            if (escape) {
                PressDialogKey(dialog, DialogKey::Escape);
            } else {
                ClickDialogItem(dialog, IDCANCEL);
            }
        });
        EXPECT_EQ(app.Desktop.MoonSeenFrom, MoonSeenAutomatically);
        // IniValue returns an empty string for a missing key, so the Northern choice never reached
        // the file.
        EXPECT_EQ(IniValue("MoonSeenFrom"), "");
        EXPECT_FALSE(std::filesystem::exists(entry));
    }
}

TEST_F(NotificationsDialogTest, WrongMinutesKeepTheDialogOpenWithAMessage) {
    AnswerMessageBoxesWith(IDOK);
    // 121 is above the limit of 120, -1 is below 0, "ten" is not a number, the empty text holds no
    // number, and "1 5" has a space inside it.
    for (const char* typed : {"121", "-1", "ten", "", "1 5"}) {
        SCOPED_TRACE(typed);
        Open([typed](HWND dialog) {
            ClickDialogItem(dialog, SunsetCheck);
            TypeIntoDialogItem(dialog, SunsetLeadEdit, typed);
            ClickDialogItem(dialog, IDOK);
            // OK with wrong minutes shows the message and leaves the dialog open, so Cancel is
            // still needed to close it.
            EXPECT_TRUE(DialogShown(dialog));
            ClickDialogItem(dialog, IDCANCEL);
        });
        const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, "Minutes before an event are a whole number from 0 to 120.");
        EXPECT_EQ(app.Desktop.NotifySunset, 0);
    }
}

TEST_F(NotificationsDialogTest, StartWithTheDesktopWritesAndRemovesTheEntry) {
    Open([](HWND dialog) {
        ClickDialogItem(dialog, StartWithDesktopCheck);
        ClickDialogItem(dialog, IDOK);
    });
    ASSERT_TRUE(std::filesystem::exists(entry));
    const std::string text = ReadFileBytes(entry);
    // The newline before each key makes it match only at the start of a line: Path must be exactly
    // the working directory and end the line, and Exec must begin with a quoted absolute path.
    EXPECT_NE(text.find("\nPath=" + directory.Path + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nExec=\"/"), std::string::npos) << text;
    Open([](HWND dialog) {
        EXPECT_TRUE(ItemChecked(dialog, StartWithDesktopCheck));
        ClickDialogItem(dialog, StartWithDesktopCheck);
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST_F(NotificationsDialogTest, UnwritableAutostartFolderIsReported) {
    AnswerMessageBoxesWith(IDOK);
    // A plain file named autostart stands where the folder must be made, so writing the entry
    // fails and one message names the entry's full path.
    WriteFileBytes(config.File("autostart"), "a file where the folder should be");
    Open([](HWND dialog) {
        ClickDialogItem(dialog, StartWithDesktopCheck);
        ClickDialogItem(dialog, IDOK);
    });
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Tidewell cannot write " + entry);
}

// Tab goes through the controls in their order; every caption fits its control.
TEST_F(NotificationsDialogTest, TabOrderAndCaptionsFit) {
    Open([](HWND dialog) {
        SavePictureWhenAsked(dialog, "dialog-notifications.png");
        // Ticking Moonrise enables its minutes and adds them to the Tab cycle; thirteen Tabs then
        // give fourteen entries, and the last one is AutomaticViewRadio again, which shows that
        // the cycle wraps.
        ClickDialogItem(dialog, MoonriseCheck); // its minutes now take the focus in turn
        std::vector<int> order{FocusedDialogItem(dialog)};
        for (int step = 0; step < 13; ++step) {
            PressDialogKey(dialog, DialogKey::Tab);
            order.push_back(FocusedDialogItem(dialog));
        }
        EXPECT_EQ(order,
                  (std::vector<int>{AutomaticViewRadio, NorthernViewRadio, SouthernViewRadio,
                                    PhasesCheck, MoonriseCheck, MoonriseLeadEdit, SunsetCheck,
                                    TwilightEndCheck, EclipsesCheck, SupermoonsCheck,
                                    StartWithDesktopCheck, IDOK, IDCANCEL, AutomaticViewRadio}));
        for (const DialogItemPlace& item : ReadDialogPlace(dialog).Items) {
            // Each caption's measured width must fit the room its control gives it, and the
            // failure message names the caption.
            EXPECT_LE(item.TextWidth, item.TextRoom) << item.Caption;
        }
        PressDialogKey(dialog, DialogKey::Escape);
    });
}

} // namespace
