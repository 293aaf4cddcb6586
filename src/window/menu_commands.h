// The commands the applet adds to its window's system menu.
#pragma once

inline constexpr unsigned GeneralOptionsCommand = 100; // "&About Tidewell...": general options
inline constexpr unsigned HelpCommand = 101;           // "&Help!!!": the help index
inline constexpr unsigned ClockOptionsCommand = 103;   // "C&lock options"
inline constexpr unsigned LocationCommand = 105;       // "&Your Location"
inline constexpr unsigned NotificationsCommand = 107;  // "&Notifications and view..."

// The help file opened at its index from the menu and closed at exit.
inline constexpr const char* HelpFileName = "TIDEWELL.HLP";
