// The timers' inner side, for the rest of the Qt layer. Qt-side only.
#pragma once

#include "platform/handles.h"

// Stops every timer of the window (when it is destroyed).
void KillTimersOf(HWND window);
