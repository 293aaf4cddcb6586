/*
 * Lays out the info page as a list of positioned text lines, each with a font, from already
 * formatted sky texts and the day's ephemeris. BuildInfoPageLines empties the list, then adds the
 * asctime-style date line, the Sun block and the Moon block in that order. The Sun block sits at
 * fixed heights except for its last part, whose height depends on whether the Sun is up.
 * AddSunLines returns that last y, and the Moon block stacks down from it. AddLine fills a
 * fixed-size array and drops every line beyond MaxPageLines.
 */
#include "reports/info_page_lines.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "astro/rise_transit_set.h"
#include "reports/degree_sign.h"
#include "reports/moon_status.h"
#include "reports/sky_vocabulary.h"

namespace {

constexpr int16_t DateTimeX = 40;
constexpr int16_t DateTimeY = 10;
constexpr int16_t LongDateX = 237;
constexpr int16_t LongDateY = 12;
constexpr int16_t PageX = 5;
constexpr int16_t LineStep = 15;
// Twice LineStep, so one empty line's height lies between blocks.
constexpr int16_t GapStep = 30; // a line step with one empty line before it

constexpr int16_t LocationY = 40;
constexpr int16_t TwilightStartY = 70;
constexpr int16_t DaylightY = 130;
constexpr int16_t SunNowY = 160;

constexpr const char* WeekdayAbbrevs[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MonthAbbrevs[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Civil wins over nautical; astronomical is shown when neither is set. Each label is 14
// characters, so the column after it stays aligned.
const char* TwilightKindLabel(const Settings& settings) {
    if (settings.LLTwiCiv != 0) {
        return "(Civil)       ";
    }
    return settings.LLTwiNau != 0 ? "(Nautical)    " : "(Astronomical)";
}

// Format checking counts page as argument 1, so the format string is 5 and the variadic values
// start at 6.
[[gnu::format(printf, 5, 6)]] void AddLine(InfoPageLines& page, int16_t x, int16_t y,
                                           PageLineFont font, const char* format, ...) {
    // Lines past the capacity are silently dropped rather than overwriting earlier ones.
    if (page.Count == MaxPageLines) {
        return;
    }
    PageLine& line = page.Lines[page.Count++];
    line.X = x;
    line.Y = y;
    line.Font = font;
    va_list values;
    va_start(values, format);
    // vsnprintf truncates a long line to the Text array's size and always ends it with NUL.
    std::vsnprintf(line.Text, sizeof line.Text, format, values);
    va_end(values);
}

// The date and time in the asctime layout ("Tue May 10 15:07:33 1994"), from the fields of a
// wall-clock time that localtime filled.
void AddDateTimeLine(const std::tm& local, InfoPageLines& page) {
    const bool named =
        local.tm_wday >= 0 && local.tm_wday < 7 && local.tm_mon >= 0 && local.tm_mon < 12;
    // %3d right-aligns the day of month ("May  5"). The year is widened before adding 1900 so a
    // huge tm_year cannot overflow int.
    AddLine(page, DateTimeX, DateTimeY, PageLineFont::System, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld",
            named ? WeekdayAbbrevs[local.tm_wday] : "???",
            named ? MonthAbbrevs[local.tm_mon] : "???", local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec, static_cast<long long>(local.tm_year) + 1900);
}

constexpr size_t AzimuthPartCapacity = 32;

// "  Azi: 120.7° ESE" after a rise or set time; nothing when the Sun does not rise or set
// that day (the solver gives no azimuth then).
void FormatAzimuthPart(double azimuth, const char* direction, char (&text)[AzimuthPartCapacity]) {
    // NoAzimuth is a sentinel value, compared exactly; it never holds a real azimuth.
    if (azimuth == NoAzimuth) {
        text[0] = '\0';
        return;
    }
    // %5.1f keeps the column width, e.g. " 95.3" beside "120.7".
    std::snprintf(text, sizeof text, "  Azi: %5.1f%c %s", AzimuthShown(azimuth), DegreeSign,
                  direction);
}

// The texts of where the Sun or the Moon is now.
struct BodyNow {
    const char* Name; // "Sun" or "Moon"
    bool Up;
    const char* Position;
    const char* Travel;
    const char* Sentence;
    const char* Coordinates;
    const char* State;
};

// While the body is up, its position with its travel word and its sentence with its
// coordinates, on two lines from y (pixels) on; otherwise its state and its sentence on one
// line. Returns the y of the last line.
int16_t AddBodyNowLines(const BodyNow& body, int16_t y, InfoPageLines& page) {
    constexpr PageLineFont Fixed = PageLineFont::Fixed;
    // A body that is not up takes one line, so y comes back unchanged.
    if (!body.Up) {
        AddLine(page, PageX, y, Fixed, "%s (%s)", body.State, body.Sentence);
        return y;
    }
    // An empty travel text leaves out the "and ..." clause.
    if (body.Travel[0] != '\0') {
        AddLine(page, PageX, y, Fixed, "The %s is %s and %s.", body.Name, body.Position,
                body.Travel);
    } else {
        AddLine(page, PageX, y, Fixed, "The %s is %s.", body.Name, body.Position);
    }
    y += LineStep;
    AddLine(page, PageX, y, Fixed, "(%s; Current %s)", body.Sentence, body.Coordinates);
    // Returning the last line's y lets the caller place the next block relative to this one.
    return y;
}

// The long date, the location and the Sun's lines. Returns the y of the last line.
int16_t AddSunLines(const Settings& settings, const ObserverLocation& location,
                    const ClockState& clock, const DailyEphemeris& ephemeris, const SkyTexts& texts,
                    InfoPageLines& page) {
    constexpr PageLineFont Fixed = PageLineFont::Fixed;
    // The three-blank separator appears only when there is a zone text to follow.
    AddLine(page, LongDateX, LongDateY, Fixed, "%s, %s %s%s, %s%s%s", clock.WeekdayName,
            clock.MonthName, clock.DayText, clock.DaySuffix, clock.YearText,
            clock.ZoneText[0] != '\0' ? "   " : "", clock.ZoneText);
    // The minutes are printed as absolute values; the hemisphere letter after them carries the
    // direction.
    AddLine(page, PageX, LocationY, Fixed,
            "%s - Lng: %d%c %02.2f'%s, Lat: %d%c %02.2f'%s, Alt: %.1f%c", settings.LLCity,
            settings.LLLongDeg, DegreeSign, std::fabs(settings.LLLongMin), settings.LongHemiLetter,
            settings.LLLatDeg, DegreeSign, std::fabs(settings.LLLatMin), settings.LatHemiLetter,
            settings.LLAltitudeNum, location.AltitudeUnit);
    // The twilight and rise/set rows land at y 70, 85 and 100.
    int16_t y = TwilightStartY;
    char azimuth[AzimuthPartCapacity];
    // The azimuth buffer is reused; the set line formats into it again after the rise line has
    // been written.
    FormatAzimuthPart(ephemeris.SunRiseAzimuth, texts.SunRiseDirectionText, azimuth);
    AddLine(page, PageX, y, Fixed, "Twilight start: %s      Sun rise:     %s%s",
            texts.TwilightStartText, texts.SunRiseText, azimuth);
    AddLine(page, PageX, y += LineStep, Fixed, "%s  %s Sun transit:  %s  Alt: %5.1f%c %s",
            TwilightKindLabel(settings), texts.TwilightDurationText, texts.SunTransitText,
            ephemeris.SunTransitAltitude, DegreeSign, texts.SunTransitHeightText);
    FormatAzimuthPart(ephemeris.SunSetAzimuth, texts.SunSetDirectionText, azimuth);
    AddLine(page, PageX, y += LineStep, Fixed, "Twilight end:   %s      Sun set:      %s%s",
            texts.TwilightEndText, texts.SunSetText, azimuth);
    // Daylight has a fixed height of 130 regardless of the rows above.
    AddLine(page, PageX, DaylightY, Fixed, "Avail Daylight: %s (%s)", texts.DaylightText,
            texts.DaylightChangeText);

    // The Sun counts as up exactly when its position text is non-empty.
    const BodyNow sun{"Sun",
                      texts.SunPositionText[0] != '\0',
                      texts.SunPositionText,
                      texts.SunTravelText,
                      texts.SunSentenceText,
                      texts.SunCoordinatesText,
                      texts.SunStateText};
    // Returns 160 when the Sun is down and 175 when it is up.
    return AddBodyNowLines(sun, SunNowY, page);
}

// The Moon's lines, from the line after the Sun's last one at y (pixels) on.
void AddMoonLines(const DailyEphemeris& ephemeris, const SkyTexts& texts, int16_t y,
                  InfoPageLines& page) {
    constexpr PageLineFont Fixed = PageLineFont::Fixed;
    constexpr double Percent = 100;
    // With the Sun up (y 175), this line lands at 205. A fraction of 0.634 prints as "63.4%".
    AddLine(page, PageX, y += GapStep, Fixed, "Moon fraction: %4.1f%% %s  %s",
            ephemeris.MoonFraction * Percent, texts.WaxWaneText, texts.MoonEventLines[0]);
    AddLine(page, PageX, y += LineStep, Fixed, "   %s        %s", texts.NextPhaseNameText,
            texts.MoonEventLines[1]);
    AddLine(page, PageX, y += LineStep, Fixed, " %s      %s", texts.NextPhaseWhenText,
            texts.MoonEventLines[2]);

    const BodyNow moon{"Moon",
                       texts.MoonState == MoonIsUp,
                       texts.MoonPositionText,
                       texts.MoonTravelText,
                       texts.MoonSentenceText,
                       texts.MoonCoordinatesText,
                       texts.MoonStateText};
    // The Moon's current-position block starts one gap below the third event line, and y is its
    // last line, so the phase rows follow it.
    y = AddBodyNowLines(moon, y + GapStep, page);

    AddLine(page, PageX, y += GapStep, Fixed, "Moon Phase.....: %s", texts.PhaseNameText);
    AddLine(page, PageX, y += LineStep, Fixed, "Moon is Visible: %s", texts.VisibilityText);
    // %3.2f shows the orbit position with two decimals, e.g. "187.45".
    AddLine(page, PageX, y += LineStep, Fixed, "Age of Moon....: %s     Orbit position: %3.2f%c",
            texts.MoonAgeText, ephemeris.OrbitPosition, DegreeSign);
    AddLine(page, PageX, y += GapStep, Fixed, "%s   %s", texts.PhaseListLines[0],
            texts.PhaseListLines[1]);
    AddLine(page, PageX, y += LineStep, Fixed, "%s   %s", texts.PhaseListLines[2],
            texts.PhaseListLines[3]);
    AddLine(page, PageX, y += LineStep, Fixed, "%s", texts.PhaseListLines[4]);
    AddLine(page, PageX, y += LineStep, Fixed, "%s", texts.NextEclipseText);
}

} // namespace

void BuildInfoPageLines(const Settings& settings, const ObserverLocation& location,
                        const ClockState& clock, const DailyEphemeris& ephemeris,
                        const SkyTexts& texts, InfoPageLines& page) {
    // AddLine appends, so the count must be reset first or lines from an earlier build would stay
    // in front.
    page.Count = 0;
    AddDateTimeLine(clock.LocalTime, page);
    const int16_t sunEnd = AddSunLines(settings, location, clock, ephemeris, texts, page);
    AddMoonLines(ephemeris, texts, sunEnd, page);
}
