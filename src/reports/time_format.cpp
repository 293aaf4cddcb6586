/*
 * Turns clock times, held as hours since local midnight, into the reports' texts and rounded
 * parts, and a date into month/day/year. FormatShortTime and FormatLongTime first test the value
 * with IsClockTime, directly or through RoundClockTime, and copy the dash or plus text for a
 * no-event code. Otherwise they round by adding half of the last shown unit and truncating. They
 * then append the pieces through a TextBuilder, in the 24-hour form when LL24Hour is set and in
 * the 12-hour form through ToTwelveHour otherwise.
 */
#include "reports/time_format.h"

#include "reports/text_builder.h"

namespace {

// Adding half of the last shown unit before truncating rounds to the nearest minute or second.
constexpr double HalfMinuteInHours = 1.0 / 120;
constexpr double HalfSecondInHours = 1.0 / 7200;
constexpr int HoursPerDay = 24;
constexpr int HalfDayHours = 12;

// The 12-hour clock reading of a 24-hour-form hour (0..239): hour 1..12 and "am" or "pm".
// Hours of the following days show their time of day.
struct TwelveHourClock {
    int Hour;
    const char* Suffix;
};

// Examples: hour 25 gives hourOfDay 1 and " 1 am"; hour 12 gives shown 0, so 12 with "pm"; hour 0
// gives 12 with "am".
TwelveHourClock ToTwelveHour(int hour) {
    const int hourOfDay = hour % HoursPerDay;
    const char* suffix = hourOfDay >= HalfDayHours ? "pm" : "am";
    const int shown = hourOfDay % HalfDayHours;
    return {shown == 0 ? HalfDayHours : shown, suffix};
}

} // namespace

bool IsClockTime(double hours) {
    return hours >= 0 && hours <= LastClockHour;
}

bool RoundClockTime(double hours, ClockParts& parts) {
    if (!IsClockTime(hours)) {
        return false;
    }
    // Example: 6.75 + 1/7200 = 6.7501389, so hour 6 and minutes 45.0083, so minute 45 and second
    // 0. A carry such as 6.99999 gives 7:00:00.
    const double rounded = hours + HalfSecondInHours;
    const int hour = static_cast<int>(rounded);
    const double minutes = (rounded - hour) * 60;
    const int minute = static_cast<int>(minutes);
    parts.Hour = static_cast<uint8_t>(hour);
    parts.Minute = static_cast<uint8_t>(minute);
    parts.Second = static_cast<uint8_t>(static_cast<int>((minutes - minute) * 60));
    return true;
}

void FormatShortTime(const Settings& settings, double hours, char* text, size_t capacity) {
    if (!IsClockTime(hours)) {
        // Any value that fails IsClockTime and is not negative takes the plus text.
        CopyText(text, capacity, hours < 0 ? NeverShortTimeText : AlwaysShortTimeText);
        return;
    }
    // Example: 18.5 + 1/120 = 18.5083, so hour 18 and minute 30. This gives "18:30  ", or "
    // 6:30pm" in the 12-hour form.
    const double rounded = hours + HalfMinuteInHours;
    const int hour = static_cast<int>(rounded);
    const int minute = static_cast<int>((rounded - hour) * 60);
    TextBuilder out = StartText(text, capacity);
    if (settings.LL24Hour != 0) {
        AppendWhole(out, hour, 2, '0'); // "%02d:%02d  "
        AppendText(out, ":");
        AppendWhole(out, minute, 2, '0');
        // With the two spaces the 24-hour text is 7 characters, as long as the 12-hour text with
        // its suffix.
        AppendText(out, "  ");
        return;
    }
    const TwelveHourClock clock = ToTwelveHour(hour); // "%2d:%02d%s"
    AppendWhole(out, clock.Hour, 2);
    AppendText(out, ":");
    AppendWhole(out, minute, 2, '0');
    AppendText(out, clock.Suffix);
}

bool FormatLongTime(const Settings& settings, double hours, char* text, size_t capacity,
                    ClockParts& parts) {
    if (!RoundClockTime(hours, parts)) {
        CopyText(text, capacity, hours < 0 ? NeverLongTimeText : AlwaysLongTimeText);
        return false;
    }
    TextBuilder out = StartText(text, capacity);
    const bool twentyFourHour = settings.LL24Hour != 0;
    const TwelveHourClock clock = ToTwelveHour(parts.Hour);
    // "%02d:%02d:%02d" or "%2d:%02d:%02d%s"
    if (twentyFourHour) {
        AppendWhole(out, parts.Hour, 2, '0');
    } else {
        AppendWhole(out, clock.Hour, 2);
    }
    AppendText(out, ":");
    AppendWhole(out, parts.Minute, 2, '0');
    AppendText(out, ":");
    AppendWhole(out, parts.Second, 2, '0');
    if (!twentyFourHour) {
        AppendText(out, clock.Suffix);
    }
    return true;
}

void FormatDate(int16_t month, int16_t day, int16_t year, char* text, size_t capacity) {
    // Example: 1994 gives 94, and 2005 gives 5, written "05". A negative year gives "-" followed
    // by its digit.
    const int shortYear = year % 100;            // negative before year 0, as fmod gives it
    TextBuilder out = StartText(text, capacity); // "%02d/%02d/%02d"
    AppendWhole(out, month, 2, '0');
    AppendText(out, "/");
    AppendWhole(out, day, 2, '0');
    AppendText(out, "/");
    AppendWhole(out, shortYear, 2, '0');
}
