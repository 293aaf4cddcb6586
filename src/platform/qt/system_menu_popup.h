// The system menu on the desktop: a Qt menu built from the window's items, each choice
// posting WM_SYSCOMMAND with the item's command. Qt-side only.
#pragma once

#include <QPoint>

#include "platform/handles.h"

class QMenu;

// Replaces the actions of menu with the window's system menu items. Items the window's state
// rules out (Restore of a restored window, Minimize of a minimized one, and Size, Maximize
// and Switch To..., which the desktop does not offer here) are shown disabled; a minimized
// window's Restore is the default item.
void FillSystemMenu(QMenu& menu, HWND window);

// Replaces the actions of menu with what applies to the tray icon: the program's own items
// of the window's system menu (not the desktop's window commands, which concern the icon
// window rather than the tray), their separators, and "&Quit", which closes the window as
// the system menu's Close does.
void FillTrayMenu(QMenu& menu, HWND window);

// What a click on the tray icon does: opens the page of a minimized window, and takes a
// restored one back to its icon.
void ToggleFromTray(HWND window);

// Pops the window's system menu up at globalPosition (screen pixels); returns at once.
void PopUpSystemMenu(HWND window, const QPoint& globalPosition);
