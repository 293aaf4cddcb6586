/*
 * Applies a fixed list of edits, in order, to the window's system menu. Each edit's position
 * counts items in the menu as it stands after the edits before it, so reordering, adding or
 * removing an entry shifts every later position.
 */
#include "window/system_menu_edits.h"

#include "platform/system_menu.h"
#include "window/menu_commands.h"

namespace {

enum class MenuEditKind { Insert, InsertBefore, Delete, Relabel };

// One edit at a position counted from 0 at the top of the menu as it stands at that moment
// (InsertBefore: in front of the item whose command is Position); a null text inserts a
// separator.
struct MenuEdit {
    MenuEditKind Kind;
    unsigned Position;
    unsigned Id;
    const char* Text;
};

// Traced from the standard menu: the two inserts at 0 put the About item above a separator.
// Position 4 is then Size, and once Size is gone, position 5 is Maximize. Position 2 is then
// Restore, which is relabelled.
constexpr MenuEdit kMenuEdits[] = {
    {MenuEditKind::Insert, 0, 0, nullptr},
    {MenuEditKind::Insert, 0, GeneralOptionsCommand, "&About Tidewell..."},
    {MenuEditKind::Delete, 4, 0, nullptr}, // Size
    {MenuEditKind::Delete, 5, 0, nullptr}, // Maximize
    {MenuEditKind::Relabel, 2, SC_RESTORE, "S&un and Moon info"},
    {MenuEditKind::Insert, 2, LocationCommand, "&Your Location"},
    {MenuEditKind::Insert, 3, 0, nullptr},
    {MenuEditKind::Insert, 4, ClockOptionsCommand, "C&lock options"},
    {MenuEditKind::Insert, 5, 0, nullptr},
    {MenuEditKind::Insert, 6, HelpCommand, "&Help!!!"},
    {MenuEditKind::Insert, 7, 0, nullptr},
    {MenuEditKind::Insert, 9, 0, nullptr},
    {MenuEditKind::InsertBefore, HelpCommand, NotificationsCommand, "&Notifications and view..."},
    {MenuEditKind::InsertBefore, HelpCommand, 0, nullptr},
};

// InsertBefore finds its place by command, so the last two entries land in front of Help wherever
// the earlier edits left it; every other kind works by position.
unsigned ItemFlags(const MenuEdit& edit) {
    const unsigned by = edit.Kind == MenuEditKind::InsertBefore ? MF_BYCOMMAND : MF_BYPOSITION;
    return by | (edit.Text == nullptr ? MF_SEPARATOR : MF_STRING);
}

} // namespace

void EditSystemMenu(HWND window) {
    const HMENU menu = GetSystemMenu(window, false);
    for (const MenuEdit& edit : kMenuEdits) {
        switch (edit.Kind) {
        case MenuEditKind::Insert:
        case MenuEditKind::InsertBefore:
            InsertMenu(menu, edit.Position, ItemFlags(edit), edit.Id, edit.Text);
            break;
        case MenuEditKind::Delete:
            DeleteMenu(menu, edit.Position, MF_BYPOSITION);
            break;
        case MenuEditKind::Relabel:
            ModifyMenu(menu, edit.Position, ItemFlags(edit), edit.Id, edit.Text);
            break;
        }
    }
}
