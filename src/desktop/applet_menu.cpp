/*
 * Turns one constant table of entries into Qt menus. BuildAppletMenu walks the table in order: it
 * skips tray-only entries unless forTray is set, turns null texts into separators and connects
 * each action to run with its command. AppletMenuEntries exposes the same table.
 */
#include "desktop/applet_menu.h"

#include <QMenu>

namespace {

// The separator's command is never read, because its null text makes it a separator before any
// command is used.
constexpr MenuEntry kSeparator{MenuCommand::Close, nullptr, false};

constexpr MenuEntry kEntries[] = {
    {MenuCommand::ShowPage, "&Show page", true},
    {MenuCommand::GeneralOptions, "&About Tidewell\u2026", false},
    kSeparator,
    {MenuCommand::Location, "&Your Location\u2026", false},
    kSeparator,
    {MenuCommand::ClockOptions, "C&lock options\u2026", false},
    kSeparator,
    {MenuCommand::Notifications, "&Notifications and view\u2026", false},
    kSeparator,
    {MenuCommand::Help, "&Help!!!", false},
    kSeparator,
    {MenuCommand::SunAndMoonInfo, "S&un and Moon info", false},
    kSeparator,
    {MenuCommand::Close, "&Close", false},
};

} // namespace

std::span<const MenuEntry> AppletMenuEntries() {
    return kEntries;
}

QMenu* BuildAppletMenu(bool forTray, const std::function<void(MenuCommand)>& run, QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (const MenuEntry& entry : kEntries) {
        if (entry.TrayOnly && !forTray) {
            continue;
        }
        if (entry.Text == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.Text));
        // The lambda holds its own copy of run, so the caller's function object need not outlive
        // the menu. Using menu as the context ties the connection to the menu's lifetime.
        QObject::connect(action, &QAction::triggered, menu,
                         [run, command = entry.Command] { run(command); });
        // The tray-only entry also becomes the menu's default action.
        if (entry.TrayOnly) {
            menu->setDefaultAction(action);
        }
    }
    return menu;
}
