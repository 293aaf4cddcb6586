// Implements system_menu.h and system_menu_popup.h: each window's copy of the system menu,
// edited by position or command, and its Qt menu.
#include "platform/system_menu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "platform/message_loop.h"
#include "platform/platform_testing.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/platform_window.h"
#include "platform/qt/system_menu_popup.h"

namespace {

// The index of the item that position names (a position or a command id), or the item
// count when there is none.
std::size_t FindItem(const PlatformMenu& menu, unsigned position, unsigned flags) {
    // By position, the index is clamped to the item count, so a position past the end appends for
    // InsertMenu and counts as not found for DeleteMenu and ModifyMenu. By command, the first item
    // with that id is found and separators never match.
    const auto& items = menu.Items;
    if ((flags & MF_BYPOSITION) != 0) {
        return std::min<std::size_t>(position, items.size());
    }
    const auto found = std::find_if(items.begin(), items.end(), [position](const auto& item) {
        return !item.Separator && item.Id == position;
    });
    return static_cast<std::size_t>(found - items.begin());
}

SystemMenuItem MakeItem(unsigned flags, unsigned id, const char* text) {
    // A separator keeps neither the id nor the text passed.
    if ((flags & MF_SEPARATOR) != 0) {
        return SystemMenuItem{"", 0, true};
    }
    return SystemMenuItem{text == nullptr ? "" : text, id, false};
}

// Restore is enabled only while minimized and Minimize only while restored. Size, Maximize and
// Switch To are always greyed. Every other id, including inserted commands, stays enabled.
bool CommandAvailable(const PlatformWindow& window, unsigned id) {
    switch (id) {
    case SC_RESTORE:
        return window.Iconic;
    case SC_MINIMIZE:
        return !window.Iconic;
    case SC_SIZE:
    case SC_MAXIMIZE:
    case SC_TASKLIST:
        return false;
    default:
        return true;
    }
}

} // namespace

std::vector<SystemMenuItem> StandardSystemMenu() {
    return {{"&Restore", SC_RESTORE, false},
            {"&Move", SC_MOVE, false},
            {"&Size", SC_SIZE, false},
            {"Mi&nimize", SC_MINIMIZE, false},
            {"Ma&ximize", SC_MAXIMIZE, false},
            {"", 0, true},
            {"&Close\tAlt+F4", SC_CLOSE, false},
            {"", 0, true},
            {"S&witch To...\tCtrl+Esc", SC_TASKLIST, false}};
}

HMENU GetSystemMenu(HWND window, bool revert) {
    PlatformWindow* record = LiveWindow(window);
    // A window without a menu gives null, which makes InsertMenu, DeleteMenu and ModifyMenu return
    // false.
    if (record == nullptr || record->SystemMenu == nullptr) {
        return nullptr;
    }
    if (revert) {
        // Reverting rebuilds the standard items and returns null, so a caller must ask again
        // without revert to get a menu to edit.
        record->SystemMenu->Items = StandardSystemMenu();
        return nullptr;
    }
    return record->SystemMenu.get();
}

bool InsertMenu(HMENU menu, unsigned position, unsigned flags, unsigned id, const char* text) {
    if (menu == nullptr) {
        return false;
    }
    const std::size_t index = FindItem(*menu, position, flags);
    // Inserts before the found item; a count (nothing found) appends at the end.
    menu->Items.insert(menu->Items.begin() + static_cast<std::ptrdiff_t>(index),
                       MakeItem(flags, id, text));
    return true;
}

bool DeleteMenu(HMENU menu, unsigned position, unsigned flags) {
    if (menu == nullptr) {
        return false;
    }
    const std::size_t index = FindItem(*menu, position, flags);
    if (index >= menu->Items.size()) {
        return false;
    }
    menu->Items.erase(menu->Items.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool ModifyMenu(HMENU menu, unsigned position, unsigned flags, unsigned id, const char* text) {
    if (menu == nullptr) {
        return false;
    }
    const std::size_t index = FindItem(*menu, position, flags);
    if (index >= menu->Items.size()) {
        return false;
    }
    menu->Items[index] = MakeItem(flags, id, text);
    return true;
}

void FillSystemMenu(QMenu& menu, HWND window) {
    // Cleared first because the same menu may be filled again.
    menu.clear();
    const PlatformWindow* record = LiveWindow(window);
    if (record == nullptr || record->SystemMenu == nullptr) {
        return;
    }
    for (const SystemMenuItem& item : record->SystemMenu->Items) {
        if (item.Separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(AnsiToUnicode(item.Text));
        action->setData(item.Id);
        action->setEnabled(CommandAvailable(*record, item.Id));
        const unsigned id = item.Id;
        QObject::connect(action, &QAction::triggered,
                         [window, id] { PostMessage(window, WM_SYSCOMMAND, id, 0); });
        if (record->Iconic && id == SC_RESTORE) {
            // When minimized, Restore is shown as the menu's default action.
            menu.setDefaultAction(action);
        }
    }
}

void FillTrayMenu(QMenu& menu, HWND window) {
    menu.clear();
    const PlatformWindow* record = LiveWindow(window);
    if (record == nullptr || record->SystemMenu == nullptr) {
        return;
    }
    bool separatorDue = false;
    for (const SystemMenuItem& item : record->SystemMenu->Items) {
        // Separators and every item whose id is at or above SC_SIZE are left out of the tray menu.
        if (item.Separator || item.Id >= SC_SIZE) {
            // A separator is only noted once something has been added and is only emitted before
            // the next kept item. For example, A, separator, Move, separator, B gives A, one
            // separator, B, with no leading or doubled separators.
            separatorDue = separatorDue || (item.Separator && !menu.isEmpty());
            continue;
        }
        if (separatorDue) {
            menu.addSeparator();
            separatorDue = false;
        }
        QAction* action = menu.addAction(AnsiToUnicode(item.Text));
        action->setData(item.Id);
        const unsigned id = item.Id;
        QObject::connect(action, &QAction::triggered,
                         [window, id] { PostMessage(window, WM_SYSCOMMAND, id, 0); });
    }
    // The separator above Quit appears only when items precede it.
    if (!menu.isEmpty()) {
        menu.addSeparator();
    }
    // Quit is always present and posts SC_CLOSE, whatever the window's menu holds.
    QAction* quit = menu.addAction(QStringLiteral("&Quit"));
    quit->setData(SC_CLOSE);
    QObject::connect(quit, &QAction::triggered,
                     [window] { PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0); });
}

void ToggleFromTray(HWND window) {
    if (LiveWindow(window) != nullptr) {
        // Restores a minimized window and minimizes any other.
        PostMessage(window, WM_SYSCOMMAND, IsIconic(window) ? SC_RESTORE : SC_MINIMIZE, 0);
    }
}

void PopUpSystemMenu(HWND window, const QPoint& globalPosition) {
    auto* menu = new QMenu();
    // The menu deletes itself once closed, since popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FillSystemMenu(*menu, window);
    menu->popup(globalPosition);
}

std::vector<SystemMenuItem> ReadMenuItems(HMENU menu) {
    return menu == nullptr ? std::vector<SystemMenuItem>{} : menu->Items;
}

void ChooseSystemMenuItem(HWND window, unsigned id) {
    QMenu menu;
    FillSystemMenu(menu, window);
    for (QAction* action : menu.actions()) {
        // Only enabled items fire, as only those could be clicked; every matching action fires, so
        // an id present twice posts twice.
        if (!action->isSeparator() && action->isEnabled() && action->data().toUInt() == id) {
            action->trigger();
        }
    }
}

void SimulateTrayClick(HWND window) {
    ToggleFromTray(window);
}

std::vector<std::string> ReadTrayMenu(HWND window) {
    QMenu menu;
    FillTrayMenu(menu, window);
    std::vector<std::string> texts;
    for (const QAction* action : menu.actions()) {
        // Separators read as empty strings.
        texts.push_back(action->isSeparator() ? std::string() : UnicodeToAnsi(action->text()));
    }
    return texts;
}

void ChooseTrayMenuItem(HWND window, const std::string& text) {
    QMenu menu;
    FillTrayMenu(menu, window);
    for (QAction* action : menu.actions()) {
        // Texts are compared whole, ampersands included, so the quit item is named "&Quit".
        if (!action->isSeparator() && UnicodeToAnsi(action->text()) == text) {
            action->trigger();
        }
    }
}
