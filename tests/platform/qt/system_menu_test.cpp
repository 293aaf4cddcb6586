// The system menu: the standard items, editing by position and by command, choosing an
// item, and the default handling of the standard commands.
#include "platform/message_loop.h"
#include "platform/system_menu.h"
#include "qt_support/platform_test.h"

namespace {

// Fixture for the system menu tests; its Lines helper flattens a whole menu into strings so that
// one EXPECT_EQ compares every item, its order and its id at once.
class SystemMenuTest : public PlatformTest {
  protected:
    // The menu as "text#id" lines, "-" for a separator.
    static std::vector<std::string> Lines(HMENU menu) {
        // Built in menu order, so the vector's index is the item's position, as the by-position
        // edits below count it.
        std::vector<std::string> lines;
        for (const SystemMenuItem& item : ReadMenuItems(menu)) {
            // A separator becomes a bare "-" whatever text or id it carries; any other item
            // becomes its text, "#", then its id in decimal, so "&Move" with SC_MOVE reads
            // "&Move#" followed by SC_MOVE's number.
            lines.push_back(item.Separator ? "-" : item.Text + "#" + std::to_string(item.Id));
        }
        return lines;
    }
};

// Builds the expected side in exactly the form Lines produces; a change to the format of one must
// be made to the other or every comparison fails.
std::string Line(const char* text, unsigned id) {
    return std::string(text) + "#" + std::to_string(id);
}

TEST_F(SystemMenuTest, AWindowStartsWithTheStandardItems) {
    HWND window = CreateTestWindow();
    // The standard menu: nine entries, two of them separators, with Close and Switch To each set
    // apart by one.
    const std::vector<std::string> expected{Line("&Restore", SC_RESTORE),
                                            Line("&Move", SC_MOVE),
                                            Line("&Size", SC_SIZE),
                                            Line("Mi&nimize", SC_MINIMIZE),
                                            Line("Ma&ximize", SC_MAXIMIZE),
                                            "-",
                                            Line("&Close\tAlt+F4", SC_CLOSE),
                                            "-",
                                            Line("S&witch To...\tCtrl+Esc", SC_TASKLIST)};
    EXPECT_EQ(Lines(GetSystemMenu(window, false)), expected);
    // A window whose style is only WS_MINIMIZEBOX gets no system menu at all, and GetSystemMenu
    // answers nullptr for it.
    EXPECT_EQ(GetSystemMenu(CreateTestWindow(WS_MINIMIZEBOX), false), nullptr);
}

TEST_F(SystemMenuTest, TheShellsEditsByPositionGiveItsMenu) {
    HWND window = CreateTestWindow();
    HMENU menu = GetSystemMenu(window, false);
    // Each insert by position pushes the later items down one place; after these two inserts About
    // is at 0, the new separator at 1 and the standard Restore at 2.
    ASSERT_TRUE(InsertMenu(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, 100, "&About Tidewell..."));
    // Position 4 is now Size (standard position 2 plus the two new items). Once it is gone
    // Minimize sits at 4 and Maximize at 5, which the next delete removes.
    ASSERT_TRUE(DeleteMenu(menu, 4, MF_BYPOSITION));
    ASSERT_TRUE(DeleteMenu(menu, 5, MF_BYPOSITION));
    // Replaces Restore at position 2 with new text, and gives the item the SC_RESTORE id passed
    // here.
    ASSERT_TRUE(ModifyMenu(menu, 2, MF_BYPOSITION | MF_STRING, SC_RESTORE, "S&un and Moon info"));
    // These inserts are not checked one by one; only the final comparison shows that each landed
    // in its place.
    InsertMenu(menu, 2, MF_BYPOSITION | MF_STRING, 105, "&Your Location");
    InsertMenu(menu, 3, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenu(menu, 4, MF_BYPOSITION | MF_STRING, 103, "C&lock options");
    InsertMenu(menu, 5, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenu(menu, 6, MF_BYPOSITION | MF_STRING, 101, "&Help!!!");
    InsertMenu(menu, 7, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    // After the eight entries above, position 8 holds the Sun and Moon item and 9 holds Move, so
    // this separator falls between them, as the expected list shows.
    InsertMenu(menu, 9, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    const std::vector<std::string> expected{Line("&About Tidewell...", 100),
                                            "-",
                                            Line("&Your Location", 105),
                                            "-",
                                            Line("C&lock options", 103),
                                            "-",
                                            Line("&Help!!!", 101),
                                            "-",
                                            Line("S&un and Moon info", SC_RESTORE),
                                            "-",
                                            Line("&Move", SC_MOVE),
                                            Line("Mi&nimize", SC_MINIMIZE),
                                            "-",
                                            Line("&Close\tAlt+F4", SC_CLOSE),
                                            "-",
                                            Line("S&witch To...\tCtrl+Esc", SC_TASKLIST)};
    EXPECT_EQ(Lines(GetSystemMenu(window, false)), expected);

    // Reverting brings the standard items back.
    EXPECT_EQ(GetSystemMenu(window, true), nullptr);
    EXPECT_EQ(Lines(GetSystemMenu(window, false)).size(), 9u);
}

TEST_F(SystemMenuTest, EditsByCommandAndPositionsOutOfRange) {
    HMENU menu = GetSystemMenu(CreateTestWindow(), false);
    // By command the item is found by its id, wherever it now sits; the id stays SC_MOVE and only
    // the text changes.
    EXPECT_TRUE(ModifyMenu(menu, SC_MOVE, MF_BYCOMMAND | MF_STRING, SC_MOVE, "Mo&ve"));
    EXPECT_TRUE(DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND));
    // The second delete finds no item with SC_SIZE left, so it fails instead of removing something
    // else.
    EXPECT_FALSE(DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(menu, 8, MF_BYPOSITION)); // eight items are left: 0 to 7
    // Modifying past the end fails.
    EXPECT_FALSE(ModifyMenu(menu, 99, MF_BYPOSITION | MF_STRING, 1, "x"));
    // Inserting past the end does not fail; it appends, as lines.back() confirms below.
    EXPECT_TRUE(InsertMenu(menu, 99, MF_BYPOSITION | MF_STRING, 7, "Last"));
    const auto lines = Lines(menu);
    EXPECT_EQ(lines[1], Line("Mo&ve", SC_MOVE));
    // Minimize moved up from 3 to 2 when Size was deleted.
    EXPECT_EQ(lines[2], Line("Mi&nimize", SC_MINIMIZE));
    EXPECT_EQ(lines.back(), Line("Last", 7));
    // A null menu is refused.
    EXPECT_FALSE(InsertMenu(nullptr, 0, MF_BYPOSITION, 1, "x"));
}

TEST_F(SystemMenuTest, ChoosingAnItemPostsItsCommand) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU | WS_VISIBLE);
    InsertMenu(GetSystemMenu(window, false), 0, MF_BYPOSITION | MF_STRING, 105, "&Your Location");
    // Answers 0 for command 105, so the default procedure never sees it; every other message still
    // gets the default handling.
    Respond = [](HWND w, unsigned message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        return message == WM_SYSCOMMAND && wParam == 105
                   ? 0
                   : DefWindowProc(w, message, wParam, lParam);
    };
    ChooseSystemMenuItem(window, 105);
    EXPECT_EQ(CountOf(WM_SYSCOMMAND), 0); // posted, not sent
    // Only pumping the queue delivers the posted command.
    RunMessagesFor(20);
    ASSERT_EQ(CountOf(WM_SYSCOMMAND), 1);
    EXPECT_EQ(ReceivedOf(WM_SYSCOMMAND)[0].WParam, 105u);
}

// A minimized window offers neither Minimize nor Size, and Switch To is not posted either: none of
// the three choices reaches the window.
TEST_F(SystemMenuTest, ItemsTheWindowsStateRulesOutCannotBeChosen) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU | WS_VISIBLE);
    ChooseSystemMenuItem(window, SC_MINIMIZE); // already minimized
    ChooseSystemMenuItem(window, SC_SIZE);
    ChooseSystemMenuItem(window, SC_TASKLIST);
    RunMessagesFor(20);
    EXPECT_EQ(CountOf(WM_SYSCOMMAND), 0);
}

TEST_F(SystemMenuTest, TheDefaultProcedureRestoresMinimizesAndCloses) {
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU | WS_VISIBLE);
    ChooseSystemMenuItem(window, SC_RESTORE);
    // The restore is handled by DefWindowProc after dispatch, so the test waits, for at most 2000,
    // until the window is no longer iconic.
    ASSERT_TRUE(RunMessagesUntil([window] { return !IsIconic(window); }, 2000));
    ChooseSystemMenuItem(window, SC_MINIMIZE);
    ASSERT_TRUE(RunMessagesUntil([window] { return IsIconic(window); }, 2000));
    ChooseSystemMenuItem(window, SC_CLOSE);
    // Close goes through WM_CLOSE to destruction; the wait ends on WM_DESTROY.
    ASSERT_TRUE(RunMessagesUntil([this] { return CountOf(WM_DESTROY) == 1; }, 2000));
    EXPECT_EQ(CountOf(WM_CLOSE), 1);
    // Once the window is destroyed, IsIconic answers false for its handle.
    EXPECT_FALSE(IsIconic(window));
}

} // namespace
