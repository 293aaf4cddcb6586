/*
 * Checks DescribeMoonNow, which decides whether the Moon has not risen, is up, has set or is too
 * near the Sun. It decides from the day's event times and order code, the age index and the
 * clock's fraction of the day. It then writes a state text, a sentence with hour and minute
 * counts, a travel word, a position and coordinates. Describe fixes the date and a polar observer,
 * then seeds the counts with 7 and two texts with "earlier". Each check can then tell which fields
 * the call rewrote.
 */
#include <gtest/gtest.h>

#include <string>

#include "astro/julian_day.h"
#include "reports/moon_report.h"
#include "reports/moon_status.h"
#include "reports/sky_texts.h"
#include "reports/sky_vocabulary.h"

namespace {

// Thirty seconds before the rise, the sentence already says the Moon is rising, with both counts
// zero.
constexpr double HalfMinute = 30.0 / 86400;

// The day's events and age as the daily computation left them.
struct MoonDay {
    uint8_t Order;
    double Rise, Transit, Set;
};

struct Described {
    DailyEphemeris Ephemeris{};
    SkyTexts Texts{};
};

// DescribeMoonNow on 15 December 2024 (UT) at the local time of day now, for an observer
// next to the North Pole: the Moon then stands some 27 degrees high all day, so its travel
// word is never dropped for being near the horizon. The events are the given ones.
Described Describe(const MoonDay& day, double now, uint8_t ageIndex = 10) {
    Settings settings{};
    ObserverLocation location{};
    location.Latitude = 89.9;
    ClockState clock{};
    clock.DayFraction = now;
    Described result;
    DailyEphemeris& e = result.Ephemeris;
    e.DateJulianDay = JulianDayFromDate(2024, 12, 15, 0);
    // Local midnight equal to 0h UT of the date makes local time and UT coincide.
    e.MidnightJulianDay = e.DateJulianDay;
    e.MoonRise = day.Rise;
    e.MoonTransit = day.Transit;
    e.MoonSet = day.Set;
    e.MoonEventOrder = day.Order;
    SkyTexts& texts = result.Texts;
    // The default index 10 lies away from 0 and 29, where the Moon counts as too near the Sun.
    texts.MoonAgeIndex = ageIndex;
    texts.MoonSentenceHours = 7;
    texts.MoonSentenceMinutes = 7;
    std::snprintf(texts.MoonTravelText, sizeof texts.MoonTravelText, "earlier");
    std::snprintf(texts.MoonCoordinatesText, sizeof texts.MoonCoordinatesText, "earlier");
    DescribeMoonNow(settings, clock, location, e, texts);
    return result;
}

// At 0.249 the rise is 0.051 day away, 73.44 minutes, shown as 1 hour, 13 min because counts drop
// the seconds. At 0.601 the set is 0.199 day away, 286.56 minutes, shown as 4 hours, 46 minutes.
constexpr MoonDay NaturalOrder{RiseTransitSetOrder, 0.30, 0.55, 0.80};
constexpr MoonDay SetFirst{SetRiseTransitOrder, 0.70, 0.95, 0.20};
// At 0.401, 73 minutes after the set at 0.35, the state is MoonHasSet. At 0.599, almost six hours
// after the set, it is MoonNotRisen, with the rise 0.201 day (4 hours, 49 minutes) ahead.
constexpr MoonDay TransitFirst{TransitSetRiseOrder, 0.80, 0.05, 0.35};
// Negative rise and set times stand for a Moon below the horizon all day, large ones for a Moon
// above it. Both give a fixed sentence with zero counts.
constexpr MoonDay BelowAllDay{SetRiseTransitOrder, -99, 0.5, -99};
constexpr MoonDay AboveAllDay{TransitSetRiseOrder, 98, 0.5, 98};
constexpr MoonDay SetWithoutRise{RiseTransitSetOrder, -99, 0.2, 0.4};
constexpr MoonDay RiseWithoutSet{RiseTransitSetOrder, 0.6, 0.9, -99};

} // namespace

TEST(MoonNow, StateSentenceCountsAndTravel) {
    struct Case {
        const char* What;
        MoonDay Day;
        double Now;
        uint8_t State;
        const char* Sentence;
        uint8_t Hours, Minutes;
        const char* Travel; // "earlier": left as it was
    };
    const Case cases[] = {
        {"before the rise", NaturalOrder, 0.249, MoonNotRisen, "Rises in 1 hour, 13 min", 1, 13,
         "earlier"},
        {"30 seconds before the rise", NaturalOrder, 0.30 - HalfMinute, MoonNotRisen,
         "The Moon is rising!", 0, 0, "earlier"},
        {"after the rise", NaturalOrder, 0.401, MoonIsUp, "The Moon rose 2 hours, 25 minutes ago",
         2, 25, "Ascending"},
        {"after the transit", NaturalOrder, 0.601, MoonIsUp, "The Moon sets in 4 hours, 46 minutes",
         4, 46, "Descending"},
        {"after the set", NaturalOrder, 0.901, MoonHasSet, "Set 2 hours, 25 min ago", 2, 25,
         "earlier"},
        {"up in the morning before the set", SetFirst, 0.099, MoonIsUp,
         "The Moon sets in 2 hours, 25 minutes", 2, 25, "Descending"},
        {"72 minutes after a set before the rise", SetFirst, 0.251, MoonHasSet,
         "Set 1 hour, 13 min ago", 1, 13, "earlier"},
        {"145 minutes after that set", SetFirst, 0.301, MoonNotRisen, "Rises in 9 hours, 34 min", 9,
         34, "earlier"},
        {"risen in the evening", SetFirst, 0.751, MoonIsUp, "The Moon rose 1 hour, 13 minutes ago",
         1, 13, "Ascending"},
        {"before an early transit", TransitFirst, 0.03, MoonIsUp,
         "The Moon sets in 7 hours, 40 minutes", 7, 40, "Ascending"},
        {"after an early transit", TransitFirst, 0.101, MoonIsUp,
         "The Moon sets in 5 hours, 58 minutes", 5, 58, "Descending"},
        {"within two hours after the set", TransitFirst, 0.401, MoonHasSet,
         "Set 1 hour, 13 min ago", 1, 13, "earlier"},
        {"more than two hours after the set", TransitFirst, 0.599, MoonNotRisen,
         "Rises in 4 hours, 49 min", 4, 49, "earlier"},
        {"risen after the day's transit and set", TransitFirst, 0.901, MoonIsUp,
         "The Moon rose 2 hours, 25 minutes ago", 2, 25, "Ascending"},
        {"below all day", BelowAllDay, 0.3, MoonHasSet, "The Moon does not rise today", 0, 0,
         "earlier"},
        {"above all day", AboveAllDay, 0.3, MoonIsUp, "The Moon does not set today", 0, 0,
         "Ascending"},
        {"up before a set without a rise", SetWithoutRise, 0.299, MoonIsUp,
         "The Moon sets in 2 hours, 25 minutes", 2, 25, "Descending"},
        {"after a set without a rise", SetWithoutRise, 0.501, MoonHasSet, "Set 2 hours, 25 min ago",
         2, 25, "earlier"},
        {"before a rise without a set", RiseWithoutSet, 0.499, MoonNotRisen,
         "Rises in 2 hours, 25 min", 2, 25, "earlier"},
        {"after a rise without a set", RiseWithoutSet, 0.701, MoonIsUp,
         "The Moon rose 2 hours, 25 minutes ago", 2, 25, "Ascending"},
    };
    // Indexing by the state code ties MoonHasSet, MoonIsUp and MoonNotRisen to these texts in that
    // order.
    constexpr const char* StateTexts[] = {"Moon was visible earlier.", "Moon can be seen NOW!",
                                          "Moon can be seen later."};
    for (const Case& c : cases) {
        const Described d = Describe(c.Day, c.Now);
        const SkyTexts& texts = d.Texts;
        // The Moon stands high here, so whether the travel word changes depends only on the state,
        // not on the horizon rule.
        ASSERT_GT(d.Ephemeris.MoonAltitudeNow, 10) << c.What;
        EXPECT_EQ(texts.MoonState, c.State) << c.What;
        EXPECT_STREQ(texts.MoonStateText, StateTexts[c.State]) << c.What;
        EXPECT_STREQ(texts.MoonSentenceText, c.Sentence) << c.What;
        EXPECT_EQ(texts.MoonSentenceHours, c.Hours) << c.What;
        EXPECT_EQ(texts.MoonSentenceMinutes, c.Minutes) << c.What;
        EXPECT_STREQ(texts.MoonTravelText, c.Travel) << c.What;
        // Only a Moon that is up gets a position from its current azimuth and altitude and new
        // coordinates. Otherwise the position repeats the sentence and the coordinates keep the
        // seeded text.
        if (c.State == MoonIsUp) {
            char position[PositionTextCapacity];
            SkyPositionText(d.Ephemeris.MoonAzimuthNow, d.Ephemeris.MoonAltitudeNow, position,
                            sizeof position);
            EXPECT_STREQ(texts.MoonPositionText, position) << c.What;
            EXPECT_EQ(std::string(texts.MoonCoordinatesText).rfind("Azi: ", 0), 0u) << c.What;
        } else {
            EXPECT_STREQ(texts.MoonPositionText, c.Sentence) << c.What;
            EXPECT_STREQ(texts.MoonCoordinatesText, "earlier") << c.What;
        }
    }
}

// Age indexes 0 and 29 give the near-Sun state at any time of day, leaving the counts and travel
// word as seeded. Indexes 1 and 28 follow the events.
TEST(MoonNow, TooCloseToTheSunAtTheFirstAndLastAge) {
    for (const uint8_t age : {uint8_t{0}, uint8_t{29}}) {
        for (const double now : {0.1, 0.5, 0.9}) {
            const SkyTexts texts = Describe(NaturalOrder, now, age).Texts;
            EXPECT_EQ(texts.MoonState, MoonNearSun);
            EXPECT_STREQ(texts.MoonStateText, "Moon is too close to the Sun.");
            EXPECT_STREQ(texts.MoonSentenceText, "Rises and sets with the Sun");
            EXPECT_STREQ(texts.MoonPositionText, "Rises and sets with the Sun");
            EXPECT_EQ(texts.MoonSentenceHours, 7); // the counts keep their values
            EXPECT_EQ(texts.MoonSentenceMinutes, 7);
            EXPECT_STREQ(texts.MoonTravelText, "earlier");
        }
    }
    EXPECT_EQ(Describe(NaturalOrder, 0.5, 1).Texts.MoonState, MoonIsUp);
    EXPECT_EQ(Describe(NaturalOrder, 0.5, 28).Texts.MoonState, MoonIsUp);
}

TEST(MoonNow, DropsTheTravelWordNearTheHorizon) {
    // From Ithaca on 21 June 2024 at 21:30 EDT the Moon, risen at 21:03, stands about 4
    // degrees high in the Southeast.
    Settings settings{};
    ObserverLocation location{76.49, 42.44, 814, '\''};
    ClockState clock{};
    clock.UtOffsetHours = 4;
    clock.DayFraction = 21.5 / 24;
    DailyEphemeris e{};
    e.DateJulianDay = JulianDayFromDate(2024, 6, 21, 0);
    // Local midnight falls at 04:00 UT.
    e.MidnightJulianDay = e.DateJulianDay + 4.0 / 24;
    e.MoonRise = 21.05 / 24;
    // The transit at 1.013 lies just past the end of this local day and the set at 0.16 is the
    // morning's, so the order code is SetRiseTransitOrder.
    e.MoonTransit = 1.013;
    e.MoonSet = 0.16;
    e.MoonEventOrder = SetRiseTransitOrder;
    SkyTexts texts{};
    texts.MoonAgeIndex = 14;
    DescribeMoonNow(settings, clock, location, e, texts);
    EXPECT_EQ(texts.MoonState, MoonIsUp);
    // Being this low, the risen Moon gets an empty travel word, not the one it had before.
    EXPECT_STREQ(texts.MoonPositionText, "Rising in the Southeast");
    EXPECT_STREQ(texts.MoonTravelText, "");
    EXPECT_STREQ(texts.WaxWaneText, "Waning"); // Full Moon came at 21:08
}
