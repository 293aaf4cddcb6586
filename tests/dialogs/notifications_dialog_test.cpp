// The dialog "Notifications and view" from the system menu: what it shows, what OK saves and
// applies (the Moon's view, the announced events, the autostart entry), what Cancel and
// Escape keep, wrong minutes refused, and its layout.
#include <filesystem>
#include <string>
#include <vector>

#include "option_dialog_fixture.h"
#include "platform/scoped_environment.h"
#include "settings/desktop_options.h"
#include "window/menu_commands.h"

namespace {

class NotificationsDialogTest : public OptionDialogTest {
  protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        // The shell's fixture gives each test a configuration folder; this one is the test's.
        setenv("XDG_CONFIG_HOME", config.Path.c_str(), 1);
        StartWith([](Settings&) {});
    }

    void Open(ModalScripts::Script script) {
        OpenFromMenu(NotificationsCommand, std::move(script));
    }

    TemporaryDirectory config;
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.Path.c_str()};
    std::string entry = config.File("autostart/tidewell.desktop");
};

TEST_F(NotificationsDialogTest, ShowsTheDefaultsWithTheMinutesOfEventsOffDisabled) {
    Open([](QDialog& dialog) {
        EXPECT_TRUE(Checked(dialog, "automaticView"));
        EXPECT_FALSE(Checked(dialog, "southernView"));
        EXPECT_TRUE(Checked(dialog, "phases"));
        EXPECT_FALSE(Checked(dialog, "moonrise"));
        EXPECT_FALSE(Enabled(dialog, "moonriseLead"));
        EXPECT_EQ(Shown(dialog, "moonriseLead"), "15");
        EXPECT_FALSE(Checked(dialog, "startWithDesktop"));
        EXPECT_TRUE(Click(dialog, "moonrise"));
        EXPECT_TRUE(Enabled(dialog, "moonriseLead"));
        Press(dialog, Qt::Key_Escape);
    });
}

TEST_F(NotificationsDialogTest, OkSavesAndTurnsTheMoon) {
    const WindowPicture before = ReadWindowPicture(mainWindow);
    Open([](QDialog& dialog) {
        Click(dialog, "southernView");
        Click(dialog, "phases");
        Click(dialog, "moonrise");
        Type(dialog, "moonriseLead", " 30 ");
        Click(dialog, "supermoons");
        Click(dialog, "ok");
    });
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
    for (const bool escape : {false, true}) {
        Open([escape](QDialog& dialog) {
            Click(dialog, "northernView");
            Click(dialog, "startWithDesktop");
            if (escape) {
                Press(dialog, Qt::Key_Escape);
            } else {
                Click(dialog, "cancel");
            }
        });
        EXPECT_EQ(app.Desktop.MoonSeenFrom, MoonSeenAutomatically);
        EXPECT_EQ(IniValue("MoonSeenFrom"), "");
        EXPECT_FALSE(std::filesystem::exists(entry));
    }
}

TEST_F(NotificationsDialogTest, WrongMinutesAreNamedAndGetTheFocusBack) {
    for (const char* typed : {"121", "-1", "ten", "", "1 5"}) {
        SCOPED_TRACE(typed);
        Open([typed](QDialog& dialog) {
            Click(dialog, "sunset");
            Type(dialog, "sunsetLead", typed);
            Click(dialog, "ok");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Focused(dialog), "sunsetLead");
            EXPECT_EQ(Selected(dialog, "sunsetLead"), typed);
            Click(dialog, "cancel");
        });
        const std::vector<ShownMessage> boxes = modals.TakeMessages();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text.toStdString(),
                  "Minutes before sunset must be a whole number from 0 to 120.");
        EXPECT_EQ(app.Desktop.NotifySunset, 0);
    }
}

TEST_F(NotificationsDialogTest, StartWithTheDesktopWritesAndRemovesTheEntry) {
    Open([](QDialog& dialog) {
        Click(dialog, "startWithDesktop");
        Click(dialog, "ok");
    });
    ASSERT_TRUE(std::filesystem::exists(entry));
    const std::string text = ReadFileBytes(entry);
    EXPECT_NE(text.find("\nPath=" + directory.Path + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nExec=\"/"), std::string::npos) << text;
    Open([](QDialog& dialog) {
        EXPECT_TRUE(Checked(dialog, "startWithDesktop"));
        Click(dialog, "startWithDesktop");
        Click(dialog, "ok");
    });
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST_F(NotificationsDialogTest, UnwritableAutostartFolderIsReported) {
    WriteFileBytes(config.File("autostart"), "a file where the folder should be");
    Open([](QDialog& dialog) {
        Click(dialog, "startWithDesktop");
        Click(dialog, "ok");
    });
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Tidewell cannot write " + entry);
}

} // namespace
