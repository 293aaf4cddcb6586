// The clock options dialog "CLOCK": the ids of its controls and its template.
#pragma once

#include "platform/dialog_template.h"

inline constexpr int NoClockRadio = 300;           // "No Clock"
inline constexpr int OnlyClockRadio = 301;         // "Only show the clock"
inline constexpr int TopClockRadio = 302;          // "Show clock on top of icon"
inline constexpr int MinuteHandColorList = 303;    // minute hand colours
inline constexpr int HourHandColorList = 304;      // hour hand colours
inline constexpr int FilledHandsCheck = 305;       // "Filled"
inline constexpr int LargeFaceCheck = 306;         // "Large"
inline constexpr int HourWidthEdit = 307;          // hour hand width, pixels
inline constexpr int HourLengthEdit = 308;         // hour hand length, pixels
inline constexpr int HourBackEdit = 309;           // hour hand tail, pixels
inline constexpr int MinuteWidthEdit = 310;        // minute hand width, pixels
inline constexpr int MinuteLengthEdit = 311;       // minute hand length, pixels
inline constexpr int MinuteBackEdit = 312;         // minute hand tail, pixels
inline constexpr int NoMarkRadio = 313;            // markers "None"
inline constexpr int ThreeHourMarkRadio = 314;     // markers "3-Hour"
inline constexpr int AllMarkRadio = 315;           // markers "All"
inline constexpr int ThreeHourMarkColorList = 316; // three-hour marker colours
inline constexpr int OtherMarkColorList = 317;     // other marker colours
inline constexpr int FaceColorList = 318;          // face colours, "No Face" first

extern const DialogTemplate ClockTemplate;
