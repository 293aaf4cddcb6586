// The page's line of the next eclipse and the title's count of days to the next principal
// phase, for the default place (Ithaca, NY) in its own zone (US Eastern with summer time).
#include <gtest/gtest.h>

#include <string>

#include "reports/moon_report.h"
#include "sky_day.h"

namespace {

// The day's Moon texts of a local date at noon, EDT (UT = local time + 4 hours) unless said.
SkyDay MoonDayOn(int16_t year, int16_t month, int16_t day, double utOffsetHours = 4) {
    SkyDay sky = DefaultPlaceOn(year, month, day, utOffsetHours, 12);
    ComputeDayBasics(sky.Clock, sky.Location, sky.Ephemeris);
    ComputeMoonDay(sky.UserSettings, sky.Clock, sky.Location, sky.Ephemeris, sky.Texts);
    return sky;
}

// The clock time after " at " in a text, in seconds after midnight.
int TimeAt(const std::string& text) {
    return ShownSeconds(text.substr(text.find(" at ") + 4));
}

} // namespace

// Greatest eclipse (NASA eclipse pages): the total lunar eclipse of 2025 March 14 at 06:58:43
// UT (2:58:43am EDT, the Moon up in Ithaca, below the horizon in Sydney), the total solar
// eclipse of 2024 April 8 at 18:17:20 UT (2:17pm EDT).
TEST(FormatSkyCalendar, NamesTheNextEclipseInLocalTime) {
    SkyDay sky = MoonDayOn(2025, 3, 13);
    const std::string lunar = sky.Texts.NextEclipseText;
    EXPECT_EQ(lunar.substr(0, 35), "Total lunar eclipse on 03/14/25 at ") << lunar;
    EXPECT_NEAR(TimeAt(lunar), 2 * 3600 + 59 * 60, 60) << lunar;
    EXPECT_EQ(lunar.substr(lunar.size() - 9), ", Moon up") << lunar;

    sky.Location.Longitude = -151.2167; // Sydney, the same instant
    sky.Location.Latitude = -33.8667;
    FormatSkyCalendar(sky.UserSettings, sky.Location, sky.Ephemeris, sky.Texts);
    EXPECT_EQ(std::string(sky.Texts.NextEclipseText).substr(lunar.size() - 9), ", Moon down");

    const std::string solar = MoonDayOn(2024, 4, 1).Texts.NextEclipseText;
    EXPECT_EQ(solar.substr(0, 35), "Total solar eclipse on 04/08/24 at ") << solar;
    EXPECT_NEAR(TimeAt(solar), 14 * 3600 + 17 * 60, 90) << solar;
    EXPECT_EQ(solar.find("Moon"), std::string::npos) << solar;
}

// The Full Moon of 2025 March 14 at 06:55 UT, 2:55am EDT (U.S. Naval Observatory).
TEST(FormatSkyCalendar, CountsTheLocalDatesToTheNextPhase) {
    struct Case {
        int16_t Day;
        double UtOffsetHours; // EST until 9 March
        const char* Countdown;
    };
    for (const Case& c : {Case{8, 5, "Full Moon in 6 days"}, Case{9, 4, "Full Moon in 5 days"},
                          Case{13, 4, "Full Moon tomorrow"}, Case{14, 4, "Full Moon today"}}) {
        EXPECT_STREQ(MoonDayOn(2025, 3, c.Day, c.UtOffsetHours).Texts.PhaseCountdownText,
                     c.Countdown)
            << c.Day;
    }
    EXPECT_STREQ(MoonDayOn(2025, 3, 15).Texts.PhaseCountdownText, "Last Quarter in 7 days");
}
