// The sky behind the icon: day, night and the twilight blue, kept within 0..255.
#include <gtest/gtest.h>

#include "drawing/sky_colour.h"

namespace {

// A day with twilight from 0.20, sunrise at 0.25, sunset at 0.80 and twilight's end at 0.85
// (fractions of the local day).
DailyEphemeris OrdinaryDay() {
    DailyEphemeris day{};
    day.TwilightStart = 0.20;
    day.SunRise = 0.25;
    day.SunSet = 0.80;
    day.TwilightEnd = 0.85;
    return day;
}

TEST(SkyPhaseTest, DayIsStrictlyBetweenSunriseAndSunset) {
    const DailyEphemeris day = OrdinaryDay();
    EXPECT_EQ(SkyPhaseAt(0.5, day), SkyPhase::Day);
    EXPECT_EQ(SkyPhaseAt(0.25, day), SkyPhase::Twilight);
    EXPECT_EQ(SkyPhaseAt(0.80, day), SkyPhase::Twilight);
    EXPECT_EQ(SkyPhaseAt(0.20, day), SkyPhase::Twilight);
    EXPECT_EQ(SkyPhaseAt(0.85, day), SkyPhase::Twilight);
    EXPECT_EQ(SkyPhaseAt(0.19, day), SkyPhase::Night);
    EXPECT_EQ(SkyPhaseAt(0.86, day), SkyPhase::Night);
}

TEST(SkyPhaseTest, DaylightAcrossMidnightIsDay) {
    // Reykjavik in June: the Sun set 43 s after midnight and rises at 02:57; its next set
    // comes after the following midnight, so the day shows no sunset of its own.
    DailyEphemeris day{};
    day.SunSet = 0.0005;
    day.SunRise = 0.123;
    day.SunSetAfterRise = 1.0005;
    day.TwilightStart = day.TwilightEnd = 99;
    EXPECT_EQ(SkyPhaseAt(0.0002, day), SkyPhase::Day);
    EXPECT_NE(SkyPhaseAt(0.05, day), SkyPhase::Day);
    EXPECT_EQ(SkyPhaseAt(0.5, day), SkyPhase::Day);
    day.SunSet = NoEventTodayMarker;
    EXPECT_EQ(SkyPhaseAt(0.99, day), SkyPhase::Day);
}

TEST(SkyPhaseTest, TheMidnightSunGivesADaySkyAllDayAndThePolarNightANightSky) {
    DailyEphemeris polarDay{};
    polarDay.SunRise = 99 + 30 / 86400.0; // with an eastern obstruction of 30 s
    polarDay.SunSet = 99 - 60 / 86400.0;  // and a western one of 60 s
    polarDay.TwilightStart = polarDay.TwilightEnd = 99;
    for (const double t : {0.0, 0.5, 0.99}) {
        EXPECT_EQ(SkyPhaseAt(t, polarDay), SkyPhase::Day) << t;
    }
    DailyEphemeris polarNight{};
    polarNight.SunRise = polarNight.SunSet = -99;
    polarNight.TwilightStart = polarNight.TwilightEnd = -99;
    for (const double t : {0.0, 0.5, 0.99}) {
        EXPECT_EQ(SkyPhaseAt(t, polarNight), SkyPhase::Night) << t;
    }
}

TEST(TwilightSkyLevelTest, GrowsThroughMorningTwilightAndFadesThroughEvening) {
    const DailyEphemeris day = OrdinaryDay();
    EXPECT_EQ(TwilightSkyLevel(0.23, day), 153); // ratio 0.6
    EXPECT_EQ(TwilightSkyLevel(0.20, day), 0);
    EXPECT_EQ(TwilightSkyLevel(0.825, day), 127); // ratio 0.5
    EXPECT_EQ(TwilightSkyLevel(0.85, day), 0);
    EXPECT_EQ(TwilightSkyLevel(0.80, day), 255);
}

// At the very moment of sunrise the evening formula applies and its ratio is far above 1;
// with the no-event codes a ratio can also fall below 0 or be 0 / 0.
TEST(TwilightSkyLevelTest, StaysWithinTheByteWhenTheRatioLeavesZeroToOne) {
    const DailyEphemeris day = OrdinaryDay();
    EXPECT_EQ(TwilightSkyLevel(0.25, day), 255); // ratio (0.85 - 0.25) / 0.05 = 12

    DailyEphemeris noRise{};
    noRise.TwilightStart = 0.30;
    noRise.SunRise = 0.40;
    noRise.SunSet = -99;
    noRise.TwilightEnd = -98;
    EXPECT_EQ(TwilightSkyLevel(0.20, noRise), 0); // ratio -1

    DailyEphemeris allAtOnce{};
    allAtOnce.SunRise = allAtOnce.SunSet = allAtOnce.TwilightEnd = 0.5;
    EXPECT_EQ(TwilightSkyLevel(0.5, allAtOnce), 0); // ratio 0 / 0
}

TEST(SkyColourTest, RunsFromBlackToPureBlue) {
    EXPECT_EQ(SkyColour(0), QColor(0, 0, 0));
    EXPECT_EQ(SkyColour(153), QColor(0, 0, 153));
    EXPECT_EQ(SkyColour(FullSkyLevel), QColor(0, 0, 255));
}

} // namespace
