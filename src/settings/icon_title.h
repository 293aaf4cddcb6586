// The icon title: the user's template (the IconTitle setting) with its tilde codes expanded
// into the main window's title, set only when the expansion changes.
//
// Codes (a tilde and one character, case-sensitive): 1 the hour in 12-hour form and the
// two-digit minute ("3:07"), 2 the same in 24-hour form ("15:07"); A, a, P, p "AM"/"PM",
// "am"/"pm", "A"/"P", "a"/"p" as the last 1 or 2 to their left left it (PM without one);
// D or d the day of the month, O or o its suffix, h the month number, m and M the month's
// short and full name, w and W the weekday's, Y and y the year with four and two digits;
// r and s the sunrise and sunset times, z the phase name, V the visibility period, I the
// Moon's position, i the Moon sentence (the next moonrise or moonset, or where the Moon
// stands). Any other character after a tilde, a tilde included, expands to nothing; a
// closing lone tilde is dropped.
#pragma once

#include "platform/handles.h"
#include "reports/sky_texts.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"

// The longest title; a longer expansion gives the title "~i" itself.
inline constexpr int IconTitleTextLength = 80;
// The title read instead of an expansion that is too long.
inline constexpr const char* OverlongIconTitleText = "~i";

struct IconTitleState {
    bool TitleHasCodes;                          // the template holds a tilde
    char IconTitleText[IconTitleTextLength + 1]; // the current title, empty at start
};

// Sets TitleHasCodes from the current IconTitle template.
void ScanIconTitle(const Settings& settings, IconTitleState& title);

// Expands the template (used unchanged when it has no codes) from the clock's Hour, Minute
// and date names and the sky texts into IconTitleText, and when the text differs from the
// previous title passes it to SetWindowText for `window`. Before the window exists (a null
// window) the title is only kept.
void UpdateIconTitle(const Settings& settings, const ClockState& clock, const SkyTexts& texts,
                     HWND window, IconTitleState& title);
