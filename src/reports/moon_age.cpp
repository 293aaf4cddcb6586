/*
 * Turns the Moon's elongation and the New Moons around the day into its age. MoonAgeAt counts the
 * days since the latest of the lunation's bounding phases. FormatMoonAge splits MoonAgeDays into
 * days, hours and minutes for MoonAgeText. MoonAgeIndexOf rounds the elongation to a whole-day
 * age, and ClassifyMoonAge uses that index to pick the phase name and visibility from AgeRows,
 * storing the index in MoonAgeIndex for later readers.
 */
#include "reports/moon_age.h"

#include <cmath>

#include "astro/moon_phase.h"
#include "reports/durations.h"
#include "reports/text_builder.h"

namespace {

constexpr double FullCircle = 360;
constexpr double MinutesPerDay = 1440;
constexpr double MinutesPerHour = 60;

// One day and half a day as fractions of the synodic month.
constexpr double DayOfMonth = 1 / SynodicMonthDays;
// The first row boundary sits half a day in, so the loop in MoonAgeIndexOf rounds the age to the
// nearest day rather than truncating it.
constexpr double HalfDayOfMonth = 0.5 / SynodicMonthDays;

struct AgeRow {
    const char* PhaseName;
    const char* Visibility;
};

// Indexed by the whole-day age from MoonAgeIndexOf; row 0 and row 29 both read "New Moon", "Not
// Visible".
constexpr AgeRow AgeRows[MoonAgeRows] = {
    {"New Moon", "Not Visible"},
    {"New Moon", "Sunset Sliver"},
    {"Waxing Crescent", "Sunset Crescent"},
    {"Waxing Crescent", "Late Afternoon Crescent"},
    {"Waxing Crescent", "Mid Afternoon to Evening"},
    {"Waxing Crescent", "Early Afternoon to Evening"},
    {"First Quarter", "Midday to Late Evening"},
    {"First Quarter", "Midday to Midnight"},
    {"First Quarter", "Early Afternoon to Late Night"},
    {"Waxing Gibbous", "Early Afternoon to Late Night"},
    {"Waxing Gibbous", "Afternoon to Late Night"},
    {"Waxing Gibbous", "Late Afternoon to Pre-Dawn"},
    {"Waxing Gibbous", "Evening Twilight to Dawn"},
    {"Waxing Gibbous", "Early Evening to Dawn"},
    {"Full Moon", "All Night"},
    {"Full Moon", "All Night"},
    {"Full Moon", "Mid Evening to Early Morning"},
    {"Waning Gibbous", "Mid Evening to Early Morning"},
    {"Waning Gibbous", "Late Evening to Mid Morning"},
    {"Waning Gibbous", "Late Evening to Mid Morning"},
    {"Waning Gibbous", "Late Night to Late Morning"},
    {"Last Quarter", "Late Night to Late Morning"},
    {"Last Quarter", "Midnight to Midday"},
    {"Last Quarter", "Late Night to Early Afternoon"},
    {"Waning Crescent", "Late Night to Mid Afternoon"},
    {"Waning Crescent", "Morning Twilight to Afternoon"},
    {"Waning Crescent", "Pre-dawn Crescent"},
    {"Waning Crescent", "Sunrise Crescent"},
    {"New Moon", "Sunrise Sliver"},
    {"New Moon", "Not Visible"},
};

} // namespace

double MoonAgeAt(const DailyEphemeris& ephemeris, JulianDay instant) {
    const JulianDay next = ephemeris.LunationPhases[LunationPhaseCount - 1];
    // The age counts from the last LunationPhases entry once the instant has reached it, and
    // otherwise from the first; for example, 2 days past the last entry gives 2.
    return instant - (instant >= next ? next : ephemeris.LunationPhases[0]);
}

void FormatMoonAge(const DailyEphemeris& ephemeris, SkyTexts& texts) {
    // Example: an age of 12.21 days is 17582.4 minutes, which gives 12 days, then 302.4 minutes
    // left, so 5 hours and 2.4 minutes.
    const double ageMinutes = ephemeris.MoonAgeDays * MinutesPerDay;
    const double days = std::trunc(ageMinutes / MinutesPerDay);
    const double hours = std::trunc((ageMinutes - MinutesPerDay * days) / MinutesPerHour);
    const double minutes = ageMinutes - MinutesPerDay * days - MinutesPerHour * hours;
    FormatDuration(DurationWording::Age,
                   {DisplayCount(days), DisplayCount(hours), DisplayCount(minutes)},
                   texts.MoonAgeText, sizeof texts.MoonAgeText);
}

uint8_t MoonAgeIndexOf(double orbitPosition) {
    // Example: 90 degrees is 0.25 of a month of about 29.53 days, or 7.38 days. The limits run
    // 0.5, 1.5, … 7.5 days, so the loop stops at index 7.
    const double monthFraction = orbitPosition / FullCircle;
    int index = 0;
    double limit = HalfDayOfMonth;
    while (index < MoonAgeRows && monthFraction >= limit) {
        ++index;
        limit += DayOfMonth;
    }
    // The loop can run to index 30 for ages of 29.5 days and more, so that case is clamped to the
    // last row. A negative elongation never enters the loop and gives 0.
    return static_cast<uint8_t>(index == MoonAgeRows ? MoonAgeRows - 1 : index);
}

void ClassifyMoonAge(const DailyEphemeris& ephemeris, SkyTexts& texts) {
    texts.MoonAgeIndex = MoonAgeIndexOf(ephemeris.OrbitPosition);
    // The row is read through the stored index, which MoonAgeIndexOf keeps within 0..29.
    const AgeRow& row = AgeRows[texts.MoonAgeIndex];
    CopyText(texts.PhaseNameText, sizeof texts.PhaseNameText, row.PhaseName);
    CopyText(texts.VisibilityText, sizeof texts.VisibilityText, row.Visibility);
}
