/*
 * Checks three moon-age routines, each on a zero-initialized DailyEphemeris. FormatMoonAge turns
 * MoonAgeDays into a text of days, hours and minutes. MoonAgeAt measures a moment from a New Moon
 * stored in LunationPhases. ClassifyMoonAge turns OrbitPosition, in degrees, into an age index, a
 * phase name and a visibility text.
 */
#include <gtest/gtest.h>

#include "astro/daily_ephemeris.h"
#include "reports/moon_age.h"
#include "reports/sky_texts.h"

TEST(MoonAgeText, DaysHoursAndMinutesOfTheAge) {
    struct Case {
        double AgeDays;
        const char* Expected;
    };
    // An age of zero gives an empty text. Minutes are cut, not rounded: 15 + 830.5/1440 days is 15
    // days and 13 hours with 50.5 minutes left, shown as 50.
    const Case cases[] = {{0, ""},
                          {15 + (13 * 60 + 50.5) / 1440, "15 days, 13 hours, 50 minutes"},
                          {7 + (9 * 60 + 11.2) / 1440, "7 days, 9 hours, 11 minutes"}};
    for (const Case& c : cases) {
        DailyEphemeris ephemeris{};
        ephemeris.MoonAgeDays = c.AgeDays;
        SkyTexts texts{};
        FormatMoonAge(ephemeris, texts);
        EXPECT_STREQ(texts.MoonAgeText, c.Expected) << c.AgeDays;
    }
}

TEST(MoonAge, CountsFromTheLastNewMoonBeforeTheMoment) {
    DailyEphemeris ephemeris{};
    ephemeris.LunationPhases[0] = 2460468.0;
    ephemeris.LunationPhases[LunationPhaseCount - 1] = 2460497.5;
    // 2460483.25 less the first entry, 2460468.0, gives 15.25 days.
    EXPECT_DOUBLE_EQ(MoonAgeAt(ephemeris, 2460483.25), 15.25);
    // Past the next New Moon later in the day, the age starts again from it.
    EXPECT_DOUBLE_EQ(MoonAgeAt(ephemeris, 2460497.75), 0.25);
}

TEST(MoonAgeClass, AgeToTheNearestDayNamesPhaseAndVisibility) {
    struct Case {
        double OrbitPosition;
        uint8_t Index;
        const char* PhaseName;
        const char* Visibility;
    };
    // 5.9 and 6.2 degrees fall on either side of the step from index 0 to 1. 359.8 and 360 still
    // give 29, so the index stays at 29 at the end of the orbit. Index 1 keeps the New Moon name
    // but is already visible.
    const Case cases[] = {
        {0, 0, "New Moon", "Not Visible"},
        {5.9, 0, "New Moon", "Not Visible"},
        {6.2, 1, "New Moon", "Sunset Sliver"},
        {48.8, 4, "Waxing Crescent", "Mid Afternoon to Evening"},
        {90, 7, "First Quarter", "Midday to Midnight"},
        {180, 15, "Full Moon", "All Night"},
        {270, 22, "Last Quarter", "Midnight to Midday"},
        {335, 27, "Waning Crescent", "Sunrise Crescent"},
        {359.5, 29, "New Moon", "Not Visible"},
        {359.8, 29, "New Moon", "Not Visible"},
        {360, 29, "New Moon", "Not Visible"},
    };
    for (const Case& c : cases) {
        DailyEphemeris ephemeris{};
        ephemeris.OrbitPosition = c.OrbitPosition;
        SkyTexts texts{};
        ClassifyMoonAge(ephemeris, texts);
        EXPECT_EQ(texts.MoonAgeIndex, c.Index) << c.OrbitPosition;
        EXPECT_STREQ(texts.PhaseNameText, c.PhaseName) << c.OrbitPosition;
        EXPECT_STREQ(texts.VisibilityText, c.Visibility) << c.OrbitPosition;
    }
}
