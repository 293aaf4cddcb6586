// The general options dialog "AboutBox": the ids of its controls and its template.
#pragma once

#include "platform/dialog_template.h"

inline constexpr int IconTitleEdit = 113;       // the icon title template
inline constexpr int HalfHourCheck = 124;       // "30 min": the zone half an hour further out
inline constexpr int TimeZoneList = 111;        // the time zones
inline constexpr int SummerTimeList = 150;      // the summer-time modes
inline constexpr int BigMoonCheck = 125;        // "Large Moon Size"
inline constexpr int LightWhiteRadio = 135;     // light colour "White"
inline constexpr int LightLightGrayRadio = 136; // light colour "Light Gray"
inline constexpr int DarkBlackRadio = 137;      // dark colour "Black"
inline constexpr int DarkDarkGrayRadio = 138;   // dark colour "Dark Gray"
inline constexpr int DarkGrayRadio = 139;       // dark colour "Gray"
inline constexpr int BackgroundList = 119;      // background colours
inline constexpr int TextColorList = 123;       // text colours
inline constexpr int HatchList = 122;           // background hatch styles
inline constexpr int AlwaysOnTopCheck = 130;    // "Icon is always on top of windows"
inline constexpr int SaveIconPosCheck = 131;    // "Preserve icon's screen position"

extern const DialogTemplate AboutBoxTemplate;
