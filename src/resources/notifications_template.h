// The dialog "NOTIFY", "Notifications and view": the hemisphere the Moon is seen from, the
// sky events announced on the desktop and how many minutes ahead, and starting with the
// desktop. The ids of its controls and its template.
#pragma once

#include "platform/dialog_template.h"

inline constexpr int AutomaticViewRadio = 601;  // "Automatic (by latitude)"
inline constexpr int NorthernViewRadio = 602;   // "Northern"
inline constexpr int SouthernViewRadio = 603;   // "Southern"
inline constexpr int PhasesCheck = 610;         // "Principal phases, at their moment"
inline constexpr int MoonriseCheck = 611;       // "Moonrise"
inline constexpr int MoonriseLeadEdit = 612;    // minutes before moonrise
inline constexpr int SunsetCheck = 613;         // "Sunset"
inline constexpr int SunsetLeadEdit = 614;      // minutes before sunset
inline constexpr int TwilightEndCheck = 615;    // "End of evening twilight"
inline constexpr int TwilightEndLeadEdit = 616; // minutes before the twilight ends
inline constexpr int EclipsesCheck = 617;       // "Eclipses (lunar ones when the Moon is up)"
inline constexpr int SupermoonsCheck = 618;     // "Supermoons (Full Moons nearer than 360,000 km)"
inline constexpr int StartWithDesktopCheck = 620; // "Start with the desktop"

extern const DialogTemplate NotificationsTemplate;
