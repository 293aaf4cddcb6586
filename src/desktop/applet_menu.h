// The applet's one menu, declared as it looks: the program's own commands in their order,
// each with its text and its accelerator (no two alike), and Close. The icon and the page
// open the same menu; the tray's adds "Show page" at its head. Entries that open a dialog
// end with an ellipsis, as desktop menus do; the moving, minimizing and task switching of
// the old system menu are the window manager's own on this desktop and are left out.
#pragma once

#include <QString>
#include <functional>
#include <span>

class QMenu;
class QWidget;

enum class MenuCommand {
    GeneralOptions, // the general options dialog
    Location,       // the location dialog
    ClockOptions,   // the clock options dialog
    Notifications,  // the notifications and view dialog
    Help,           // the help document
    SunAndMoonInfo, // the page
    ShowPage,       // the page (the tray's entry)
    Close,          // ends the applet
};

struct MenuEntry {
    MenuCommand Command;
    const char* Text; // with "&" before the accelerator; null for a separator
    bool TrayOnly;    // only in the tray's menu
};

// The entries top to bottom; a separator's command is not used.
std::span<const MenuEntry> AppletMenuEntries();

// A menu of the entries (with the tray's own when forTray) whose choices call run.
QMenu* BuildAppletMenu(bool forTray, const std::function<void(MenuCommand)>& run,
                       QWidget* parent = nullptr);
