// The applet's menu as the user reads it: the program's own commands in their order, each
// with an accelerator of its own, dialogs marked with an ellipsis, the window manager's
// commands left out, and the tray's "Show page" only in the tray's menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>
#include <set>
#include <vector>

#include "desktop/applet_menu.h"
#include "desktop_application.h"

namespace {

// The menu's entries as shown ("-" for a separator).
std::vector<QString> Shown(const QMenu& menu) {
    // Separators become "-" so the expected lists can place them, and the texts keep their "&"
    // markers, so accelerators are compared too.
    std::vector<QString> texts;
    for (const QAction* action : menu.actions()) {
        texts.push_back(action->isSeparator() ? QString("-") : action->text());
    }
    return texts;
}

TEST(AppletMenuTest, TheWindowMenuListsTheProgramsCommandsInOrderAndClose) {
    // False builds the window's menu; the command handler does nothing because only the texts are
    // checked here.
    std::unique_ptr<QMenu> menu(BuildAppletMenu(false, [](MenuCommand) {}));
    const std::vector<QString> expected = {"&About Tidewell\u2026",
                                           "-",
                                           "&Your Location\u2026",
                                           "-",
                                           "C&lock options\u2026",
                                           "-",
                                           "&Notifications and view\u2026",
                                           "-",
                                           "&Help!!!",
                                           "-",
                                           "S&un and Moon info",
                                           "-",
                                           "&Close"};
    EXPECT_EQ(Shown(*menu), expected);
}

TEST(AppletMenuTest, TheTrayMenuAddsShowPageAtItsHeadAsItsDefault) {
    // The tray's menu is compared against a window menu built beside it, so this test only adds
    // the check that "&Show page" heads the list.
    std::unique_ptr<QMenu> window(BuildAppletMenu(false, [](MenuCommand) {}));
    std::unique_ptr<QMenu> tray(BuildAppletMenu(true, [](MenuCommand) {}));
    std::vector<QString> expected = Shown(*window);
    expected.insert(expected.begin(), "&Show page");
    EXPECT_EQ(Shown(*tray), expected);
    // ASSERT stops the test before a null default action could be dereferenced on the next line.
    ASSERT_NE(tray->defaultAction(), nullptr);
    EXPECT_EQ(tray->defaultAction()->text(), "&Show page");
}

TEST(AppletMenuTest, NoTwoEntriesShareAnAcceleratorAndDialogsEndWithAnEllipsis) {
    std::set<QChar> accelerators;
    for (const MenuEntry& entry : AppletMenuEntries()) {
        // Entries with no text are skipped; only texts take part in the accelerator and ellipsis
        // checks.
        if (entry.Text == nullptr) {
            continue;
        }
        const QString text = QString::fromUtf8(entry.Text);
        const qsizetype marker = text.indexOf('&');
        ASSERT_GE(marker, 0) << text.toStdString() << " has no accelerator";
        // The accelerator is the character after the first "&", lowered so that "&N" and "&n"
        // count as one; for "C&lock" that is 'l'. insert().second is false when the letter is
        // already in the set.
        EXPECT_TRUE(accelerators.insert(text.at(marker + 1).toLower()).second)
            << text.toStdString() << " shares its accelerator";
        // These four commands, and only these, must end with an ellipsis; every other entry must
        // not.
        const bool opensDialog = entry.Command == MenuCommand::GeneralOptions ||
                                 entry.Command == MenuCommand::Location ||
                                 entry.Command == MenuCommand::ClockOptions ||
                                 entry.Command == MenuCommand::Notifications;
        EXPECT_EQ(text.endsWith(QChar(0x2026)), opensDialog) << text.toStdString();
        // The "&" is removed first so that a marker inside a word, as in "M&ove", cannot hide a
        // window manager command from contains, which matches case as written.
        const QString plain = QString(text).remove('&');
        for (const char* managerCommand : {"Move", "Minimize", "Switch To", "Size", "Maximize"}) {
            EXPECT_FALSE(plain.contains(managerCommand)) << text.toStdString();
        }
    }
}

TEST(AppletMenuTest, ChoosingAnEntryRunsItsCommand) {
    std::vector<MenuCommand> run;
    std::unique_ptr<QMenu> menu(
        BuildAppletMenu(true, [&run](MenuCommand command) { run.push_back(command); }));
    // Every entry of the tray's menu is triggered in order, so the expected list maps entry to
    // command by position: "&About Tidewell…" runs GeneralOptions and "S&un and Moon info" runs
    // SunAndMoonInfo.
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            action->trigger();
        }
    }
    const std::vector<MenuCommand> expected = {
        MenuCommand::ShowPage,       MenuCommand::GeneralOptions, MenuCommand::Location,
        MenuCommand::ClockOptions,   MenuCommand::Notifications,  MenuCommand::Help,
        MenuCommand::SunAndMoonInfo, MenuCommand::Close};
    EXPECT_EQ(run, expected);
}

} // namespace
