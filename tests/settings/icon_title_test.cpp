/*
 * Tests the expansion of the icon-title template. ScanIconTitle runs first and records whether the
 * template has any tilde code. UpdateIconTitle then fills IconTitleText from the settings, clock
 * and sky texts, and sets the window's text when given a window. At builds one afternoon's clock
 * and sky state for a chosen hour and minute, and Expand runs scan then update with no window. The
 * recorded platform calls show which titles reached a window.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "doubles/platform_calls.h"
#include "reports/moon_status.h"
#include "settings/icon_title.h"

namespace {

// snprintf with the field's own size N cuts text to N-1 characters and always ends it with a null,
// so a long value cannot run past the field.
template <size_t N> void Put(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

// Tuesday, 10 May 1994, at a time of day, with the sky texts of that afternoon.
struct TitleInputs {
    Settings UserSettings{};
    ClockState Clock{};
    SkyTexts Texts{};
};

// hour is on the 24-hour clock, as the cases below show with 15 and 23.
TitleInputs At(uint8_t hour, uint8_t minute) {
    TitleInputs in;
    in.Clock.Hour = hour;
    in.Clock.Minute = minute;
    Put(in.Clock.DayText, "10");
    Put(in.Clock.DaySuffix, "th");
    Put(in.Clock.MonthNumberText, "5");
    Put(in.Clock.MonthAbbrev, "May");
    Put(in.Clock.MonthName, "May");
    Put(in.Clock.WeekdayAbbrev, "Tue");
    Put(in.Clock.WeekdayName, "Tuesday");
    Put(in.Clock.YearText, "1994");
    Put(in.Clock.ShortYearText, "94");
    Put(in.Texts.SunRiseText, " 6:12:05am");
    Put(in.Texts.SunSetText, " 7:45:13pm");
    Put(in.Texts.PhaseNameText, "Waxing Crescent");
    Put(in.Texts.VisibilityText, "Mid Afternoon to Evening");
    Put(in.Texts.MoonPositionText, "Low in the Southwest");
    Put(in.Texts.MoonRiseShortText, " 3:08pm");
    Put(in.Texts.MoonSetShortText, " 1:15am");
    Put(in.Texts.NextEclipseText, "Total lunar eclipse on 03/14/25 at  2:59am, Moon up");
    Put(in.Texts.PhaseCountdownText, "Full Moon in 5 days");
    in.Texts.MoonState = MoonIsUp;
    return in;
}

// in is taken by value, so each call works on its own copy. The template must be in the settings
// before the scan, since ScanIconTitle reads it from there. Passing nullptr as the window means
// only the text is produced.
std::string Expand(const char* iconTitle, TitleInputs in) {
    Put(in.UserSettings.IconTitle, iconTitle);
    IconTitleState title{};
    ScanIconTitle(in.UserSettings, title);
    UpdateIconTitle(in.UserSettings, in.Clock, in.Texts, nullptr, title);
    return title.IconTitleText;
}

// Returns a fixed non-null address cast to HWND, the same value on every call.
HWND SomeWindow() {
    static char window;
    return reinterpret_cast<HWND>(&window);
}

} // namespace

TEST(IconTitle, ExpandsEveryCode) {
    struct Case {
        const char* Template;
        uint8_t Hour, Minute;
        const char* Title;
    };
    // ~1 is the 12-hour clock without a leading zero, so 0:30 gives 12:30 am and 12:00 gives 12:00
    // pm. ~2 is the 24-hour clock with one. Sky texts go in as stored, leading blanks included. A
    // tilde followed by a character with no meaning yields nothing, and so does a trailing tilde.
    // That is why ~~i gives i and Moon~x gives Moon.
    const Case cases[] = {
        {"~W, ~M ~d~o ~Y", 15, 7, "Tuesday, May 10th 1994"},
        {"~1 ~a", 15, 7, "3:07 pm"},
        {"~1 ~a", 0, 30, "12:30 am"},
        {"~1 ~a", 12, 0, "12:00 pm"},
        {"~2", 9, 5, "09:05"},
        {"~A ~1", 9, 5, "PM 9:05"},
        {"~1 ~A ~P ~p", 9, 5, "9:05 AM A a"},
        {"~2 ~A", 23, 59, "23:59 PM"},
        {"~1 ~2", 15, 7, "3:07 15:07"},
        {"~D~O ~h/~d/~y ~w ~m", 15, 7, "10th 5/10/94 Tue May"},
        {"~r-~s", 15, 7, " 6:12:05am- 7:45:13pm"},
        {"~z, ~V, ~I", 15, 7, "Waxing Crescent, Mid Afternoon to Evening, Low in the Southwest"},
        {"~n; ~e", 15, 7,
         "Full Moon in 5 days; Total lunar eclipse on 03/14/25 at  2:59am, Moon up"},
        {"Moon~x", 15, 7, "Moon"},
        {"50%~", 15, 7, "50%"},
        {"~~i", 15, 7, "i"},
        {"Moon", 15, 7, "Moon"},
        {"", 15, 7, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expand(c.Template, At(c.Hour, c.Minute)), c.Title) << c.Template;
    }
}

TEST(IconTitle, TheMoonSentenceFollowsTheMoonsState) {
    struct Case {
        const char* What;
        uint8_t State, Hours, Minutes;
        const char* RiseText;
        const char* SetText;
        const char* Title;
    };
    // For a Moon not yet risen, the rise sentence appears at 31 minutes away but the position text
    // at 25. An unknown state gives an empty title. A set or rise time of --:-- or ++:++ falls
    // back to the position text.
    const Case cases[] = {
        {"set", MoonHasSet, 0, 0, " 3:08pm", " 1:15am", "The Moon set at  1:15am"},
        {"up", MoonIsUp, 0, 0, " 3:08pm", " 1:15am", "Low in the Southwest"},
        {"rise 2 h 5 min away", MoonNotRisen, 2, 5, " 3:08pm", " 1:15am",
         "The Moon rises at  3:08pm"},
        {"rise 31 min away", MoonNotRisen, 0, 31, " 3:08pm", " 1:15am",
         "The Moon rises at  3:08pm"},
        {"rise 25 min away", MoonNotRisen, 0, 25, " 3:08pm", " 1:15am", "Low in the Southwest"},
        {"too close to the Sun", MoonNearSun, 0, 0, " 3:08pm", " 1:15am", "Low in the Southwest"},
        {"unknown state", 7, 0, 0, " 3:08pm", " 1:15am", ""},
        {"set on a day without a moonset", MoonHasSet, 0, 0, "--:--  ", "--:--  ",
         "Low in the Southwest"},
        {"not risen on a day without a moonrise", MoonNotRisen, 3, 0, "++:++  ", "++:++  ",
         "Low in the Southwest"},
    };
    for (const Case& c : cases) {
        TitleInputs in = At(15, 7);
        in.Texts.MoonState = c.State;
        in.Texts.MoonSentenceHours = c.Hours;
        in.Texts.MoonSentenceMinutes = c.Minutes;
        Put(in.Texts.MoonRiseShortText, c.RiseText);
        Put(in.Texts.MoonSetShortText, c.SetText);
        EXPECT_EQ(Expand("~i", in), c.Title) << c.What;
    }
}

TEST(IconTitle, EightyCharactersIsTheLongestTitle) {
    const std::string eighty(80, 'x');
    TitleInputs in = At(15, 7);
    Put(in.Texts.MoonPositionText, eighty.c_str());
    // Eighty characters fit exactly.
    EXPECT_EQ(Expand("~I", in), eighty);
    // One character over 80 gives the fallback title ~i instead of a cut-off text.
    EXPECT_EQ(Expand("~I!", in), "~i");
    EXPECT_EQ(Expand("~I~I~I~I~I", in), "~i"); // far beyond: still "~i"
    const std::string template79(79, 'y');
    // A 79-character template with no codes is copied as it stands.
    EXPECT_EQ(Expand(template79.c_str(), in), template79); // no code: unchanged
}

TEST(IconTitle, SetsTheWindowTitleOnlyWhenItChanges) {
    // Clears calls recorded by earlier tests so only this test's window texts are counted.
    ResetRecordedPlatformCalls();
    TitleInputs in = At(15, 7);
    Put(in.UserSettings.IconTitle, "~2");
    IconTitleState title{};
    ScanIconTitle(in.UserSettings, title);
    EXPECT_TRUE(title.TitleHasCodes);

    // With no window, only IconTitleText is filled.
    UpdateIconTitle(in.UserSettings, in.Clock, in.Texts, nullptr, title); // no window yet
    EXPECT_STREQ(title.IconTitleText, "15:07");
    EXPECT_TRUE(RecordedCalls().WindowTexts.empty());

    // A window is given, but the text has not changed, so nothing is sent.
    UpdateIconTitle(in.UserSettings, in.Clock, in.Texts, SomeWindow(), title);
    EXPECT_TRUE(RecordedCalls().WindowTexts.empty()); // the window was made with this title

    // After the minute changes, the first update sends 15:08 once. The second finds the text
    // unchanged and sends nothing more.
    in.Clock.Minute = 8;
    UpdateIconTitle(in.UserSettings, in.Clock, in.Texts, SomeWindow(), title);
    UpdateIconTitle(in.UserSettings, in.Clock, in.Texts, SomeWindow(), title);
    EXPECT_EQ(RecordedCalls().WindowTexts, std::vector<std::string>{"15:08"});
}

TEST(IconTitle, ScanFindsATilde) {
    Settings settings{};
    IconTitleState title{};
    Put(settings.IconTitle, "Moon");
    ScanIconTitle(settings, title);
    // The scan result is set afresh on each call: false for a plain template, then true once a
    // tilde appears, even a trailing one that expands to nothing.
    EXPECT_FALSE(title.TitleHasCodes);
    Put(settings.IconTitle, "50%~");
    ScanIconTitle(settings, title);
    EXPECT_TRUE(title.TitleHasCodes);
}
