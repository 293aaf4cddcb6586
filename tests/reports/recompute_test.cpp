// The day's recomputation and the texts of the moment, end to end, against an independent
// computation of the same quantities for the same horizon (PyEphem 4.1.4: the Sun's and the
// Moon's centres at -50' and -34' less the 0.506 degree dip of the horizon at 814 feet,
// without atmosphere), which the program's times must meet within a minute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>

#include "astro/julian_day.h"
#include "reports/moon_age.h"
#include "reports/moon_report.h"
#include "reports/moon_status.h"
#include "reports/recompute.h"
#include "sky_day.h"

namespace {

int Seconds(int hour, int minute, int second) {
    return hour * 3600 + minute * 60 + second;
}

// The clock time at the start of a text (after the label of a Moon line).
int ShownSecondsAt(const char* text, size_t from) {
    return ShownSeconds(std::string(text).substr(from));
}

constexpr size_t MoonLineLabel = 14; // "Moon rise   : "

// 21 June 2024 at Ithaca, summer time (four hours behind UT), at a local time in hours.
SkyDay SolsticeDay(double localHours) {
    SkyDay sky = DefaultPlaceOn(2024, 6, 21, 4, localHours);
    RecomputeDay(sky.UserSettings, sky.Clock, sky.Location, sky.Ephemeris, sky.Texts);
    DescribeSkyNow(sky.UserSettings, sky.Clock, sky.Location, sky.Ephemeris, sky.Texts);
    FormatMoonAge(sky.Ephemeris, sky.Texts);
    return sky;
}

} // namespace

TEST(RecomputeDay, GivesTheSunsDayAsTheUserReadsIt) {
    const SkyTexts texts = SolsticeDay(12).Texts;
    EXPECT_NEAR(ShownSeconds(texts.SunRiseText), Seconds(5, 25, 46), 60) << texts.SunRiseText;
    EXPECT_NEAR(ShownSeconds(texts.SunTransitText), Seconds(13, 7, 56), 60);
    EXPECT_NEAR(ShownSeconds(texts.SunSetText), Seconds(20, 50, 4), 60) << texts.SunSetText;
    EXPECT_NEAR(ShownSeconds(texts.TwilightStartText), Seconds(4, 54, 11), 60);
    EXPECT_NEAR(ShownSeconds(texts.TwilightEndText), Seconds(21, 21, 39), 60);
    EXPECT_STREQ(texts.SunRiseDirectionText, "Northeast");
    EXPECT_STREQ(texts.SunSetDirectionText, "Northwest");
    EXPECT_STREQ(texts.DaylightText, "15 hours, 24 minutes, 20 seconds");
}

TEST(RecomputeDay, GivesTheMoonsDayAsTheUserReadsIt) {
    const SkyDay sky = SolsticeDay(12);
    const SkyTexts& texts = sky.Texts;
    // Each event of the day itself, in the order they happen: the transit just after
    // midnight, the set in the morning, the rise in the evening.
    EXPECT_EQ(sky.Ephemeris.MoonEventOrder, TransitSetRiseOrder);
    EXPECT_EQ(std::string(texts.MoonEventLines[0]).rfind("Moon transit: ", 0), 0u);
    EXPECT_NEAR(ShownSecondsAt(texts.MoonEventLines[0], MoonLineLabel), Seconds(0, 19, 3), 60);
    EXPECT_STREQ(texts.MoonEventLines[0] + 24, "  Alt:  20.0\xB0 Very Low");
    EXPECT_EQ(std::string(texts.MoonEventLines[1]).rfind("Moon set    : ", 0), 0u);
    EXPECT_NEAR(ShownSecondsAt(texts.MoonEventLines[1], MoonLineLabel), Seconds(4, 35, 55), 60);
    EXPECT_STREQ(texts.MoonEventLines[1] + 24, "  Azi: 231.1\xB0 Southwest");
    EXPECT_EQ(std::string(texts.MoonEventLines[2]).rfind("Moon rise   : ", 0), 0u);
    EXPECT_NEAR(ShownSecondsAt(texts.MoonEventLines[2], MoonLineLabel), Seconds(21, 3, 39), 60);
    EXPECT_STREQ(texts.MoonEventLines[2] + 24, "  Azi: 129.6\xB0 Southeast");
    EXPECT_NEAR(ShownSeconds(texts.MoonRiseShortText), Seconds(21, 4, 0), 60);

    // Full Moon at 01:07:49 UT on 22 June, 21:07:49 local, shown a minute later.
    EXPECT_STREQ(texts.NextPhaseNameText, "   Full Moon      ");
    const std::string when = texts.NextPhaseWhenText;
    EXPECT_EQ(when.rfind("on 06/21/24 at ", 0), 0u) << when;
    EXPECT_NEAR(ShownSeconds(when.substr(15)), Seconds(21, 9, 0), 3 * 60) << when;

    EXPECT_EQ(std::string(texts.PhaseListLines[0]).rfind("New Moon      on 06/06/24 at ", 0), 0u);
    EXPECT_EQ(std::string(texts.PhaseListLines[4]).rfind("New Moon      on 07/05/24 at ", 0), 0u);
    EXPECT_EQ(texts.MoonAgeIndex, 14);
    EXPECT_STREQ(texts.PhaseNameText, "Full Moon");
    EXPECT_STREQ(texts.VisibilityText, "All Night");
}

TEST(DescribeSkyNow, TellsWhereTheSunAndTheMoonAre) {
    const SkyDay noon = SolsticeDay(12);
    EXPECT_STREQ(noon.Texts.SunStateText, "Sun's up!");
    EXPECT_STREQ(noon.Texts.SunTravelText, "Ascending");
    EXPECT_EQ(noon.Texts.MoonState, MoonNotRisen);
    EXPECT_STREQ(noon.Texts.MoonSentenceText, "Rises in 9 hours, 3 min");
    EXPECT_STREQ(noon.Texts.MoonStateText, "Moon can be seen later.");
    EXPECT_STREQ(noon.Texts.WaxWaneText, "Waxing");
    EXPECT_NEAR(noon.Ephemeris.MoonFraction, 0.9965, 0.001);
    // The age counts from the New Moon of 6 June 2024, 12:38 UT (the almanacs), which the
    // phase list shows: 15 days, 3 hours and 22 minutes before 16:00 UT on 21 June.
    EXPECT_STREQ(noon.Texts.PhaseListLines[0], "New Moon      on 06/06/24 at  8:39am");
    const std::string age = noon.Texts.MoonAgeText;
    ASSERT_EQ(age.rfind("15 days, 3 hours, ", 0), 0u) << age;
    EXPECT_NEAR(std::atoi(age.c_str() + 18), 22, 3) << age;

    // At 23:30 the Moon's centre stands 15.27 degrees high, seen from the Earth's centre (the
    // report leaves out the parallax), plus 0.06 degrees of refraction, at azimuth 156.46.
    const SkyDay night = SolsticeDay(23.5);
    EXPECT_STREQ(night.Texts.SunStateText, "Sun has gone down.");
    EXPECT_EQ(night.Texts.MoonState, MoonIsUp);
    EXPECT_STREQ(night.Texts.MoonSentenceText, "The Moon rose 2 hours, 26 minutes ago");
    EXPECT_STREQ(night.Texts.MoonPositionText, "Very Low in the SSE");
    EXPECT_STREQ(night.Texts.MoonTravelText, "Ascending");
    EXPECT_NEAR(night.Ephemeris.MoonAltitudeNow, 15.33, 0.05);
    EXPECT_NEAR(night.Ephemeris.MoonAzimuthNow, 156.46, 0.05);
    EXPECT_STREQ(night.Texts.WaxWaneText, "Waning");

    // At 22:30 the age agrees with the New Moon the page lists.
    const std::string age2230 = SolsticeDay(22.5).Texts.MoonAgeText;
    EXPECT_EQ(age2230, "15 days, 13 hours, 51 minutes");
}

TEST(RecomputeDay, ConsecutiveDaysGiveWhatEachDayComputedAloneGives) {
    // The kept solver runs of the days before must change nothing, also when the place
    // changes between two days.
    SkyDay warm = DefaultPlaceOn(2024, 6, 1, 4, 12);
    const ObserverLocation places[] = {warm.Location, {-18.96, 69.65, 0, '\''}};
    for (int day = 0; day < 60; ++day) {
        SkyDay cold = DefaultPlaceOn(2024, 6, 1, 4, 12);
        double hours = 0;
        DateFromJulianDay(JulianDayFromDate(2024, 6, 1, 0) + day, cold.Clock.Year, cold.Clock.Month,
                          cold.Clock.Day, hours);
        cold.Location = warm.Location = places[day / 20 % 2];
        warm.Clock = cold.Clock;
        RecomputeDay(warm.UserSettings, warm.Clock, warm.Location, warm.Ephemeris, warm.Texts);
        RecomputeDay(cold.UserSettings, cold.Clock, cold.Location, cold.Ephemeris, cold.Texts);
        const DailyEphemeris& w = warm.Ephemeris;
        const DailyEphemeris& c = cold.Ephemeris;
        const double warmTimes[] = {
            w.SunRise,     w.SunSet,     w.SunSetAfterRise,   w.TwilightStart,
            w.TwilightEnd, w.MoonRise,   w.MoonTransit,       w.MoonSet,
            w.PrevSunRise, w.PrevSunSet, w.NextPhaseJulianDay};
        const double coldTimes[] = {
            c.SunRise,     c.SunSet,     c.SunSetAfterRise,   c.TwilightStart,
            c.TwilightEnd, c.MoonRise,   c.MoonTransit,       c.MoonSet,
            c.PrevSunRise, c.PrevSunSet, c.NextPhaseJulianDay};
        for (size_t i = 0; i < std::size(warmTimes); ++i) {
            EXPECT_EQ(warmTimes[i], coldTimes[i]) << "day " << day << ", value " << i;
        }
        EXPECT_STREQ(warm.Texts.TwilightDurationText, cold.Texts.TwilightDurationText) << day;
        EXPECT_STREQ(warm.Texts.DaylightChangeText, cold.Texts.DaylightChangeText) << day;
    }
}

TEST(RecomputeDay, ConsecutiveDaysWriteThePhaseTextsEachDayWritesAlone) {
    // The phase list kept from the day before must be the one the day writes itself: across
    // lunations, across the end of summer time (3 November 2024, which moves the phases'
    // clock times) and when the clock format changes for a few days.
    SkyDay warm = DefaultPlaceOn(2024, 10, 1, 4, 12);
    for (int day = 0; day < 60; ++day) {
        const double utOffsetHours = day < 33 ? 4 : 5;
        SkyDay cold = DefaultPlaceOn(2024, 10, 1, utOffsetHours, 12);
        double hours = 0;
        DateFromJulianDay(JulianDayFromDate(2024, 10, 1, 0) + day, cold.Clock.Year,
                          cold.Clock.Month, cold.Clock.Day, hours);
        cold.UserSettings.LL24Hour = warm.UserSettings.LL24Hour = day >= 10 && day < 15 ? 1 : 0;
        warm.Clock = cold.Clock;
        RecomputeDay(warm.UserSettings, warm.Clock, warm.Location, warm.Ephemeris, warm.Texts);
        RecomputeDay(cold.UserSettings, cold.Clock, cold.Location, cold.Ephemeris, cold.Texts);
        for (int i = 0; i < PhaseListLineCount; ++i) {
            EXPECT_STREQ(warm.Texts.PhaseListLines[i], cold.Texts.PhaseListLines[i])
                << "day " << day << ", line " << i;
        }
        EXPECT_STREQ(warm.Texts.NextPhaseWhenText, cold.Texts.NextPhaseWhenText) << day;
    }
}
