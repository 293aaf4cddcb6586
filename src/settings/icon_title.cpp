#include "settings/icon_title.h"

#include <cstdio>
#include <cstring>

#include "platform/window_text.h"
#include "reports/moon_status.h"
#include "reports/time_format.h"

namespace {

constexpr char CodeMark = '~';
constexpr int NoonHour = 12;
// Within this many minutes before moonrise the title tells the Moon's sentence instead of
// the rise time.
constexpr uint8_t RiseCountdownMinutes = 30;
// Room for the clock text of codes 1 and 2 ("15:07").
constexpr int ClockTextCapacity = 16;

// The title being built; it stops growing once it is too long for a title.
struct Expansion {
    char Text[IconTitleTextLength + 1];
    size_t Length;
    bool Overlong;
};

void Append(Expansion& expansion, const char* text) {
    for (; *text != '\0' && !expansion.Overlong; ++text) {
        if (expansion.Length == IconTitleTextLength) {
            expansion.Overlong = true;
            break;
        }
        expansion.Text[expansion.Length++] = *text;
    }
    expansion.Text[expansion.Length] = '\0';
}

size_t TemplateLength(const Settings& settings) {
    return strnlen(settings.IconTitle, sizeof settings.IconTitle);
}

// A short clock time that shows a time (not the text of an event missing today).
bool ShowsTime(const char* shortTime) {
    return std::strcmp(shortTime, NeverShortTimeText) != 0 &&
           std::strcmp(shortTime, AlwaysShortTimeText) != 0;
}

// Code i: the next moonset or moonrise, or what the Moon is doing. On a day without the
// moonset or moonrise to name, the Moon's own sentence stands in its place.
void AppendMoonSentence(const SkyTexts& texts, Expansion& expansion) {
    switch (texts.MoonState) {
    case MoonHasSet:
        if (ShowsTime(texts.MoonSetShortText)) {
            Append(expansion, "The Moon set at ");
            Append(expansion, texts.MoonSetShortText);
            return;
        }
        break;
    case MoonNotRisen:
        if ((texts.MoonSentenceHours != 0 || texts.MoonSentenceMinutes > RiseCountdownMinutes) &&
            ShowsTime(texts.MoonRiseShortText)) {
            Append(expansion, "The Moon rises at ");
            Append(expansion, texts.MoonRiseShortText);
            return;
        }
        break;
    case MoonIsUp:
    case MoonNearSun:
        break;
    default:
        return;
    }
    Append(expansion, texts.MoonPositionText);
}

// The text a code stands for, or nullptr for the codes that are not a field of their own.
const char* FieldText(char code, const ClockState& clock, const SkyTexts& texts) {
    switch (code) {
    case 'D':
    case 'd':
        return clock.DayText;
    case 'O':
    case 'o':
        return clock.DaySuffix;
    case 'h':
        return clock.MonthNumberText;
    case 'm':
        return clock.MonthAbbrev;
    case 'M':
        return clock.MonthName;
    case 'w':
        return clock.WeekdayAbbrev;
    case 'W':
        return clock.WeekdayName;
    case 'Y':
        return clock.YearText;
    case 'y':
        return clock.ShortYearText;
    case 'r':
        return texts.SunRiseText;
    case 's':
        return texts.SunSetText;
    case 'z':
        return texts.PhaseNameText;
    case 'V':
        return texts.VisibilityText;
    case 'I':
        return texts.MoonPositionText;
    case 'e':
        return texts.NextEclipseText;
    case 'n':
        return texts.PhaseCountdownText;
    default:
        return nullptr;
    }
}

// The four forms of the AM/PM marker: codes A, a, P and p.
struct MarkerForms {
    char Code;
    const char* Am;
    const char* Pm;
};
constexpr MarkerForms Markers[] = {
    {'A', "AM", "PM"}, {'a', "am", "pm"}, {'P', "A", "P"}, {'p', "a", "p"}};

// Appends the expansion of one code; pm is the AM/PM flag that codes 1 and 2 set and the
// markers read.
void AppendCode(char code, const ClockState& clock, const SkyTexts& texts, bool& pm,
                Expansion& expansion) {
    if (const char* field = FieldText(code, clock, texts)) {
        Append(expansion, field);
        return;
    }
    for (const MarkerForms& marker : Markers) {
        if (marker.Code == code) {
            Append(expansion, pm ? marker.Pm : marker.Am);
            return;
        }
    }
    const int hour = clock.Hour;
    char clockText[ClockTextCapacity];
    switch (code) {
    case '1': {
        const int shown = hour == 0 ? NoonHour : (hour > NoonHour ? hour - NoonHour : hour);
        std::snprintf(clockText, sizeof clockText, "%d:%02d", shown, clock.Minute);
        break;
    }
    case '2':
        std::snprintf(clockText, sizeof clockText, "%02d:%02d", hour, clock.Minute);
        break;
    case 'i':
        AppendMoonSentence(texts, expansion);
        return;
    default:
        return;
    }
    pm = hour >= NoonHour;
    Append(expansion, clockText);
}

void Expand(const Settings& settings, const ClockState& clock, const SkyTexts& texts,
            Expansion& expansion) {
    const size_t length = TemplateLength(settings);
    bool pm = true;
    for (size_t i = 0; i < length && !expansion.Overlong; ++i) {
        const char c = settings.IconTitle[i];
        if (c != CodeMark) {
            const char single[] = {c, '\0'};
            Append(expansion, single);
            continue;
        }
        if (i + 1 == length) {
            break;
        }
        AppendCode(settings.IconTitle[++i], clock, texts, pm, expansion);
    }
}

} // namespace

void ScanIconTitle(const Settings& settings, IconTitleState& title) {
    title.TitleHasCodes =
        std::memchr(settings.IconTitle, CodeMark, TemplateLength(settings)) != nullptr;
}

void UpdateIconTitle(const Settings& settings, const ClockState& clock, const SkyTexts& texts,
                     HWND window, IconTitleState& title) {
    char previous[sizeof title.IconTitleText];
    std::memcpy(previous, title.IconTitleText, sizeof previous);

    Expansion expansion{};
    if (title.TitleHasCodes) {
        Expand(settings, clock, texts, expansion);
    } else {
        std::snprintf(expansion.Text, sizeof expansion.Text, "%.*s",
                      static_cast<int>(TemplateLength(settings)), settings.IconTitle);
    }
    std::snprintf(title.IconTitleText, sizeof title.IconTitleText, "%s",
                  expansion.Overlong ? OverlongIconTitleText : expansion.Text);

    if (window != nullptr && std::strcmp(previous, title.IconTitleText) != 0) {
        SetWindowText(window, title.IconTitleText);
    }
}
