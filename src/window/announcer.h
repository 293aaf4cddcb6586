// Announcing the sky's moments on the desktop, on the clock's tick: no timer of its own, so
// an announcement comes at the first tick at or after its moment (within a minute while
// minimized).
#pragma once

#include "window/application.h"

// Shows every announcement due at the clock's present moment, a phase with the Moon's
// picture of that moment (as the icon draws it, in the hemisphere's view), notes each as
// announced and, when there was one, saves what was announced into the settings file (a
// file that cannot be written keeps the memory for this run only).
void AnnounceDueEvents(Application& app);
