// The state of the applet's main window and of its heartbeat.
#pragma once

#include <cstdint>
#include <string>

#include "platform/handles.h"

struct WindowState {
    HINSTANCE AppInstance; // the program instance
    bool SecondInstance;   // another instance was running at start (never on this desktop)
    HWND MainWindow;       // null until created
    std::string IniPath;   // working directory at start-up + "/TIDEWELL.INI"
    int16_t TickSeconds;   // timer interval: 60 while minimized, 1 while restored
    bool RepaintPending;   // invalidate and update the main window at the next opportunity
    bool PageDrawn;        // background and information page painted since last cleared
    bool LayerDrawn;       // clock face, Moon picture and hands painted since last cleared
};
