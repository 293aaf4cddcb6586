/*
 * Runs the Sun's daily reports end to end, for real places and for chosen event times. SunDay
 * holds one day's settings, clock, place, ephemeris and texts. Compute fills the day's events and
 * texts, and DescribeAt then sets the time of day and asks for the Sun's state, sentence, position
 * and travel at that moment. IthacaWithEvents skips the solving and plants chosen rise, transit
 * and set times, so the sentence rules can be tried at exact distances from the events. Event
 * times are day fractions, and 99 and -99 mark a day on which the Sun stays up or stays down.
 */
#include <gtest/gtest.h>

#include <string>

#include "astro/daily_ephemeris.h"
#include "reports/sky_texts.h"
#include "reports/sun_report.h"

namespace {

// One second as a fraction of a day, the unit of the event times; 86400 seconds make 1.0.
constexpr double SecondOfDay = 1.0 / 86400;

// The records of one day at one place, computed as the daily recomputation does.
struct SunDay {
    Settings Options{};
    ClockState Clock{};
    ObserverLocation Place{};
    DailyEphemeris Ephemeris{};
    SkyTexts Texts{};

    SunDay(double longitude, double latitude, double feet, int16_t year, int16_t month, int16_t day,
           double utOffsetHours) {
        // LLTwiAst selects the -18 degree twilight, as TwilightKindsSolveForTheirAltitudes shows.
        // Both switches stay on unless a test clears them.
        Options.LLTwiAst = 1;
        Options.LLAtRefrac = 1;
        // Longitudes count positive to the west: Ithaca is 76.49 and Tromso -18.9.
        Place = {longitude, latitude, feet, '\''};
        Clock.Year = year;
        Clock.Month = month;
        Clock.Day = day;
        // These are the hours added to local time to give UT, so Ithaca's summer time is 4 and
        // Central European summer time is -2.
        Clock.UtOffsetHours = utOffsetHours;
    }

    // ComputeDaylightTexts reads values that the calls before it store: the rise, the set that
    // ends the rise's daylight, and the previous day's rise and set. It must therefore run last.
    void Compute() {
        ComputeDayBasics(Clock, Place, Ephemeris);
        ComputePreviousDaySun(Options, Clock, Place, Ephemeris);
        ComputeSunDay(Options, Clock, Place, Ephemeris, Texts);
        ComputeDaylightTexts(Ephemeris, Texts);
    }

    // Only the time of day changes here. The events must already be in Ephemeris, from Compute or
    // from IthacaWithEvents.
    void DescribeAt(double dayFraction) {
        Clock.DayFraction = dayFraction;
        DescribeSunNow(Options, Clock, Place, Ephemeris, Texts);
    }
};

// Ithaca, New York, on the longest day of 2024, on summer time (UT = local + 4 h).
SunDay Ithaca() {
    return SunDay(76.49, 42.44, 814, 2024, 6, 21, 4);
}

// Ithaca's day with chosen event times (day fractions) in place of the solved ones.
SunDay IthacaWithEvents(double rise, double transit, double set) {
    SunDay day = Ithaca();
    // Only the day's basics are computed. The Sun's position at any moment is therefore the real
    // one, while its events are the chosen ones.
    ComputeDayBasics(day.Clock, day.Place, day.Ephemeris);
    day.Ephemeris.SunRise = rise;
    day.Ephemeris.SunTransit = transit;
    day.Ephemeris.SunSet = set;
    // A set before the rise ends the evening before; the day's own comes a day later.
    day.Ephemeris.SunSetAfterRise = HappensInDay(set) && set < rise ? set + 1 : set;
    return day;
}

// Tromso, Norway, on Central European (summer) time.
SunDay Tromso(int16_t month, int16_t day, double utOffsetHours) {
    return SunDay(-18.9, 69.6, 0, 2024, month, day, utOffsetHours);
}

} // namespace

// The texts follow the solved times. A rise at 0.226218 of a day is 19545.2 s and shows as
// 5:25:45am. Daylight is taken between the shown rise and set, 20:50:05 - 5:25:45 = 15:24:20,
// although the unrounded span is 15:24:19.8.
TEST(SunDayTexts, LongestDayAtIthaca) {
    SunDay day = Ithaca();
    day.Compute();
    const DailyEphemeris& e = day.Ephemeris;
    EXPECT_NEAR(e.SunRise, 0.226218, 5e-7);
    EXPECT_NEAR(e.SunTransit, 0.547172, 5e-7);
    EXPECT_NEAR(e.SunSet, 0.868114, 5e-7);
    EXPECT_NEAR(e.TwilightStart, 0.134560, 5e-7);
    EXPECT_NEAR(e.TwilightEnd, 0.959751, 5e-7);
    // The published azimuths come from positions rounded to 1e-6 degrees.
    EXPECT_NEAR(e.SunRiseAzimuth, 55.910324, 5e-6);
    EXPECT_NEAR(e.SunSetAzimuth, 304.084070, 5e-6);

    const SkyTexts& t = day.Texts;
    EXPECT_STREQ(t.TwilightStartText, " 3:14am");
    EXPECT_STREQ(t.TwilightEndText, "11:02pm");
    EXPECT_STREQ(t.TwilightDurationText, "2 hrs, 12 mn");
    EXPECT_STREQ(t.SunRiseText, " 5:25:45am");
    EXPECT_STREQ(t.SunTransitText, " 1:07:56pm");
    EXPECT_STREQ(t.SunSetText, " 8:50:05pm");
    EXPECT_STREQ(t.SunRiseDirectionText, "Northeast");
    EXPECT_STREQ(t.SunTransitHeightText, "Very High");
    EXPECT_STREQ(t.SunSetDirectionText, "Northwest");
    EXPECT_STREQ(t.DaylightText, "15 hours, 24 minutes, 20 seconds");
    EXPECT_STREQ(t.DaylightChangeText, "Lost 1 sec");
}

TEST(SunDayTexts, TwentyFourHourFormAndObstructions) {
    SunDay day = Ithaca();
    day.Options.LL24Hour = 1;
    day.Options.LLEastOb = 30;
    day.Options.LLWestOb = 60;
    day.Compute();
    // Compared with LongestDayAtIthaca, the rise shows 30 s later, the set 60 s earlier, and the
    // daylight 90 s shorter. In the 24-hour form the minute-only twilight times get two trailing
    // spaces where am or pm would stand.
    EXPECT_STREQ(day.Texts.SunRiseText, "05:26:15");
    EXPECT_STREQ(day.Texts.SunTransitText, "13:07:56");
    EXPECT_STREQ(day.Texts.SunSetText, "20:49:05");
    EXPECT_STREQ(day.Texts.TwilightStartText, "03:14  ");
    EXPECT_STREQ(day.Texts.TwilightEndText, "23:01  ");
    EXPECT_STREQ(day.Texts.DaylightText, "15 hours, 22 minutes, 50 seconds");
    EXPECT_STREQ(day.Texts.DaylightChangeText, "Lost 1 sec");
}

TEST(SunDayTexts, TwilightKindsSolveForTheirAltitudes) {
    struct Case {
        int16_t Civil, Nautical;
        double Altitude;
    };
    const Case cases[] = {{1, 0, -6}, {0, 1, -12}, {0, 0, -18}};
    for (const Case& c : cases) {
        SunDay day = Ithaca();
        // Each case sets one twilight flag. Astronomical is chosen only when civil and nautical
        // are both clear.
        day.Options.LLTwiAst = c.Civil == 0 && c.Nautical == 0 ? 1 : 0;
        day.Options.LLTwiCiv = c.Civil;
        day.Options.LLTwiNau = c.Nautical;
        // With LLAtRefrac cleared, the altitude computed at each solved twilight time must come
        // back as the case's altitude within 0.01 degrees. The morning time must lie between north
        // and east (azimuth under 90), and the evening one between west and north (over 270).
        day.Options.LLAtRefrac = 0;
        day.Compute();
        day.DescribeAt(day.Ephemeris.TwilightStart);
        EXPECT_NEAR(day.Ephemeris.SunAltitudeNow, c.Altitude, 0.01);
        EXPECT_LT(day.Ephemeris.SunAzimuthNow, 90);
        day.DescribeAt(day.Ephemeris.TwilightEnd);
        EXPECT_NEAR(day.Ephemeris.SunAltitudeNow, c.Altitude, 0.01);
        EXPECT_GT(day.Ephemeris.SunAzimuthNow, 270);
    }
}

TEST(SunNow, ThroughTheLongestDayAtIthaca) {
    SunDay day = Ithaca();
    day.Compute();
    const SkyTexts& t = day.Texts;

    // SunState is 2 before the rise, 1 while the Sun is up and 0 after the set. At 0.125 (3:00)
    // the rise at 5:25:45 is 2:25:45 away; the seconds are dropped, giving 2 hours, 25 minutes.
    day.DescribeAt(0.125);
    EXPECT_EQ(t.SunState, 2);
    EXPECT_STREQ(t.SunStateText, "Sun hasn't risen yet.");
    EXPECT_STREQ(t.SunSentenceText, "The Sun rises in 2 hours, 25 minutes");
    EXPECT_STREQ(t.SunPositionText, "");

    // At 6:00 the Sun rose 34 min 15 s ago. Near the horizon it gets a position but no travel
    // word.
    day.DescribeAt(0.25);
    EXPECT_EQ(t.SunState, 1);
    EXPECT_STREQ(t.SunStateText, "Sun's up!");
    EXPECT_STREQ(t.SunSentenceText, "The Sun rose 34 minutes ago");
    EXPECT_STREQ(t.SunPositionText, "Rising in the ENE");
    EXPECT_STREQ(t.SunTravelText, "");

    // Noon comes before the 1:07:56pm transit, so the Sun is still ascending.
    day.DescribeAt(0.5);
    EXPECT_STREQ(t.SunSentenceText, "The Sun rose 6 hours, 34 minutes ago");
    EXPECT_STREQ(t.SunPositionText, "Very High in the Southeast");
    EXPECT_STREQ(t.SunTravelText, "Ascending");

    // At 15:00 the 20:50:05 set is 5:50:05 away, and the sentence keeps whole minutes.
    day.DescribeAt(0.625);
    EXPECT_STREQ(t.SunSentenceText, "The Sun sets in 5 hours, 50 minutes");
    EXPECT_STREQ(t.SunPositionText, "High in the WSW");
    EXPECT_STREQ(t.SunCoordinatesText, "Azi: 239.6\xB0, Alt: 60.0\xB0");
    EXPECT_STREQ(t.SunTravelText, "Descending");

    // After the set the position is emptied and the coordinates and travel stay as they were.
    day.DescribeAt(22.0 / 24);
    EXPECT_EQ(t.SunState, 0);
    EXPECT_STREQ(t.SunStateText, "Sun has gone down.");
    // 22:00 is 1:09:55 after the set, which gives 1 hour, 9 minutes.
    EXPECT_STREQ(t.SunSentenceText, "The Sun set 1 hour, 9 minutes ago");
    EXPECT_STREQ(t.SunPositionText, "");
    EXPECT_STREQ(t.SunCoordinatesText, "Azi: 239.6\xB0, Alt: 60.0\xB0");
    EXPECT_STREQ(t.SunTravelText, "Descending");
}

TEST(SunNow, SentenceRowsAroundTheEvents) {
    struct Case {
        double Now;
        uint8_t State;
        const char* Sentence;
    };
    constexpr double Rise = 0.38;
    constexpr double Transit = 0.45;
    constexpr double Set = 0.70;
    // Around each event the sentence says rising or setting, while the state already follows the
    // event time. 30 s before the rise is still state 2, and 30 s after the set is already 0.
    // Offsets of 61 s and 90 s fall outside that window. Leftover seconds are dropped, so 5:30:20
    // reads as 5 hours, 30 minutes.
    const Case cases[] = {
        {Rise - 61 * SecondOfDay, 2, "The Sun rises in 1 minute"},
        {Rise - 30 * SecondOfDay, 2, "The Sun is rising"},
        {Rise, 1, "The Sun is rising"},
        {Rise + 90 * SecondOfDay, 1, "The Sun rose 1 minute ago"},
        {Set - (5 * 3600 + 30 * 60 + 20) * SecondOfDay, 1, "The Sun sets in 5 hours, 30 minutes"},
        {Set, 1, "The Sun is setting"},
        {Set + 30 * SecondOfDay, 0, "The Sun is setting"},
        {Set + (2 * 3600 + 60 + 20) * SecondOfDay, 0, "The Sun set 2 hours, 1 minute ago"},
    };
    for (const Case& c : cases) {
        SunDay day = IthacaWithEvents(Rise, Transit, Set);
        day.DescribeAt(c.Now);
        EXPECT_EQ(day.Texts.SunState, c.State) << c.Now;
        EXPECT_STREQ(day.Texts.SunSentenceText, c.Sentence) << c.Now;
    }
}

TEST(SunNow, TravelFollowsTheTransitWhileTheSunIsHigh) {
    // The real transit falls at about 0.547, so at 0.47 the real Sun is still climbing. Descending
    // is expected anyway, because the travel word follows the stored transit at 0.45.
    SunDay day = IthacaWithEvents(0.38, 0.45, 0.70);
    day.DescribeAt(0.38);
    EXPECT_STREQ(day.Texts.SunTravelText, "Ascending");
    day.DescribeAt(0.47);
    EXPECT_STREQ(day.Texts.SunTravelText, "Descending");
}

TEST(SunNow, SetAfterTheFollowingMidnight) {
    // The set reported early in the day belongs to the evening before; the day's own set
    // comes a day later.
    struct Case {
        double Now;
        uint8_t State;
        const char* Sentence;
    };
    // With rise 0.05 and set 0.006, times before 0.006 count down to that set, and times between
    // the two count down to the rise. After the rise, the sentence counts down to the set planted
    // at 1.006: from 0.99 that is 0.016 of a day, or 23.04 minutes.
    const Case cases[] = {{0.003, 1, "The Sun sets in 4 minutes"},
                          {0.03, 2, "The Sun rises in 28 minutes"},
                          {0.5, 1, "The Sun rose 10 hours, 48 minutes ago"},
                          {0.99, 1, "The Sun sets in 23 minutes"}};
    for (const Case& c : cases) {
        SunDay day = IthacaWithEvents(0.05, 0.53, 0.006);
        day.DescribeAt(c.Now);
        EXPECT_EQ(day.Texts.SunState, c.State) << c.Now;
        EXPECT_STREQ(day.Texts.SunSentenceText, c.Sentence) << c.Now;
    }
}

TEST(PolarSun, MidnightSun) {
    // At midsummer the rise, the set and both twilight ends show the ++ marker, and the Sun counts
    // as up at every hour.
    SunDay day = Tromso(6, 21, -2);
    day.Compute();
    const SkyTexts& t = day.Texts;
    EXPECT_STREQ(t.SunRiseText, "++:++:++  ");
    EXPECT_STREQ(t.SunSetText, "++:++:++  ");
    EXPECT_STREQ(t.TwilightStartText, "++:++  ");
    EXPECT_STREQ(t.TwilightEndText, "++:++  ");
    EXPECT_STREQ(t.TwilightDurationText, "none        ");
    EXPECT_STREQ(t.DaylightText, "24 hours");
    EXPECT_STREQ(t.DaylightChangeText, "Midnight sun");

    for (const double now : {0.02, 0.5, 0.9}) {
        day.DescribeAt(now);
        EXPECT_EQ(t.SunState, 1) << now;
        EXPECT_STREQ(t.SunStateText, "Sun's up!");
        EXPECT_STREQ(t.SunSentenceText, "The Sun does not set today");
    }
    day.DescribeAt(0.5);
    EXPECT_STREQ(t.SunPositionText, "Mid-Sky in the SSE");
    EXPECT_STREQ(t.SunTravelText, "Ascending");
}

TEST(PolarSun, PolarNight) {
    // In polar night the rise and set show the -- marker, yet the Sun still climbs to the twilight
    // altitude, so the morning twilight gets a time.
    SunDay day = Tromso(12, 21, -1);
    day.Compute();
    const SkyTexts& t = day.Texts;
    EXPECT_STREQ(t.SunRiseText, "--:--:--  ");
    EXPECT_STREQ(t.SunSetText, "--:--:--  ");
    EXPECT_STREQ(t.TwilightStartText, " 6:29am");
    EXPECT_STREQ(t.TwilightDurationText, "            ");
    EXPECT_STREQ(t.DaylightText, "none");
    EXPECT_STREQ(t.DaylightChangeText, "Polar night");

    day.DescribeAt(0.5);
    EXPECT_EQ(t.SunState, 0);
    EXPECT_STREQ(t.SunStateText, "Sun has gone down.");
    EXPECT_STREQ(t.SunSentenceText, "The Sun does not rise today");
    EXPECT_STREQ(t.SunPositionText, "");
}

TEST(PolarSun, TwilightAllNightAndAfterMidnight) {
    SunDay edinburgh(3.19, 55.95, 0, 2024, 6, 21, -1);
    edinburgh.Compute();
    // At Edinburgh at midsummer the Sun never sinks to -18 degrees, so the evening twilight never
    // ends.
    EXPECT_STREQ(edinburgh.Texts.TwilightEndText, "++:++  ");
    EXPECT_STREQ(edinburgh.Texts.TwilightDurationText, "All night   ");

    // At Brest astronomical twilight ends at 1:58 am, after the following midnight.
    SunDay brest(4.49, 48.39, 0, 2024, 6, 21, -2);
    brest.Compute();
    EXPECT_STREQ(brest.Texts.SunSetText, "10:23:08pm");
    EXPECT_STREQ(brest.Texts.TwilightEndText, " 1:58am");
    // The duration runs from the 22:23:08 set to 25:58, which is 3:34:52, and the text gives it as
    // 3 hrs, 35 mn.
    EXPECT_STREQ(brest.Texts.TwilightDurationText, "3 hrs, 35 mn");
}

TEST(PolarSun, UncertainEventsDecideTheStateByTheSunsHeight) {
    struct Case {
        double Now;
        uint8_t State;
    };
    const Case cases[] = {{0.1, 2}, {0.5, 1}, {0.95, 0}};
    for (const Case& c : cases) {
        // The rise and set carry the -99 and 99 markers together, so no event decides the state;
        // the Sun's computed position does. Below the horizon in the morning gives 2, up at noon
        // gives 1, and below in the evening gives 0.
        SunDay day = IthacaWithEvents(-99, 0.547, 99);
        day.DescribeAt(c.Now);
        EXPECT_EQ(day.Texts.SunState, c.State) << c.Now;
        EXPECT_STREQ(day.Texts.SunSentenceText, "Sunrise and sunset are uncertain today");
    }
}

TEST(DaylightTexts, LengthFromDisplayedTimesAndChange) {
    struct Case {
        double Rise, Set, PrevRise, PrevSet; // each set the one that ends the rise's daylight
        const char* Length;
        const char* Change;
    };
    const double rise = (6 * 3600 + 12 * 60 + 5.4) * SecondOfDay;  // shown as 6:12:05
    const double set = (19 * 3600 + 45 * 60 + 12.6) * SecondOfDay; // shown as 19:45:13
    const double late = 0.98 - 0.3 * SecondOfDay;                  // shown as 23:31:12
    // The length comes from the rise and set as displayed, to the second. The change keeps the
    // unrounded difference and drops its fraction. In the fourth row the set at 1.01 days plus 0.5
    // s shows as 24:14:25, so the length is 24:14:25 - 1:12:00 = 23:02:25. The change is 0.96 days
    // + 0.5 s - 0.94 days = 1728.5 s, written as 28 minutes, 48 sec. A midnight-sun day before
    // counts as 86400 s.
    const Case cases[] = {
        {rise, set, rise, set, "13 hours, 33 minutes, 8 seconds", "Gained "},
        {0.25, 0.75, 0.25, 0.75 + 75.4 * SecondOfDay, "12 hours", "Lost 1 minute, 15 sec"},
        {0.25, 0.75 + 60.5 * SecondOfDay, 0.25, 0.75, "12 hours, 1 minute", "Gained 1 minute"},
        // A set after the following midnight still ends the day's daylight.
        {0.05, 1.01 + 0.5 * SecondOfDay, 0.06, 1.0, "23 hours, 2 minutes, 25 seconds",
         "Gained 28 minutes, 48 sec"},
        // Days without sunrise or sunset.
        {99, 99, 99, 99, "24 hours", "Midnight sun"},
        {99, 99, 0.1, 0.9, "24 hours", "Midnight sun"},
        {-99, -99, -99, -99, "none", "Polar night"},
        {0.1, NoEventTodayMarker, 0.1, 0.9, "--", "--"},
        {NoEventTodayMarker, 0.5, 0.4, 0.5, "--", "--"},
        // The first sunset after the midnight sun, the first sunrise after the polar night.
        {0.02, late, 99, 99, "23 hours, 2 minutes, 24 seconds", "Lost 57 minutes, 36 sec"},
        {0.49, 0.51, -99, -99, "28 minutes, 48 seconds", "Gained 28 minutes, 48 sec"},
        {0.4, 0.6, -99, -99, "4 hours, 48 minutes", "--"},
        {0.3, 0.7, 0.1, NoEventTodayMarker, "9 hours, 36 minutes", "--"},
    };
    for (const Case& c : cases) {
        DailyEphemeris ephemeris{};
        ephemeris.SunRise = c.Rise;
        ephemeris.SunSetAfterRise = c.Set;
        ephemeris.PrevSunRise = c.PrevRise;
        ephemeris.PrevSunSet = c.PrevSet;
        SkyTexts texts{};
        ComputeDaylightTexts(ephemeris, texts);
        EXPECT_STREQ(texts.DaylightText, c.Length) << c.Rise << " " << c.Set;
        EXPECT_STREQ(texts.DaylightChangeText, c.Change) << c.Rise << " " << c.Set;
    }
}

TEST(PolarSun, DaysAtTheEdgeOfThePolarCircles) {
    // Tromso, 15 January 2024: the Sun shows for a quarter of an hour around noon (11:46:32 to
    // 12:00:56 by PyEphem), although at midnight its declination says polar night.
    SunDay tromso(-18.96, 69.65, 0, 2024, 1, 15, -1);
    tromso.Compute();
    // rfind from position 0 can only match at the start, so each check is a prefix test that
    // leaves the exact seconds open.
    EXPECT_EQ(std::string(tromso.Texts.SunRiseText).rfind("11:4", 0), 0u)
        << tromso.Texts.SunRiseText;
    EXPECT_EQ(std::string(tromso.Texts.SunSetText).rfind("12:0", 0), 0u) << tromso.Texts.SunSetText;
    EXPECT_EQ(std::string(tromso.Texts.DaylightText).rfind("1", 0), 0u)
        << tromso.Texts.DaylightText;
    // The day before was polar night.
    EXPECT_EQ(std::string(tromso.Texts.DaylightChangeText).rfind("Gained 1", 0), 0u)
        << tromso.Texts.DaylightChangeText;

    // Reykjavik, 15 June 2024 (UT): the day's sunset comes 43 seconds after the following
    // midnight, so no sunset is shown that day, yet it ends the day's daylight (2:56:55 to
    // 00:00:43 by PyEphem) and the evening twilight that follows it lasts all night.
    SunDay reykjavik(21.94, 64.15, 0, 2024, 6, 15, 0);
    reykjavik.Compute();
    EXPECT_STREQ(reykjavik.Texts.SunSetText, "--:--:--  ");
    EXPECT_EQ(std::string(reykjavik.Texts.DaylightText).rfind("21 hours, 3 minutes, ", 0), 0u)
        << reykjavik.Texts.DaylightText;
    EXPECT_STREQ(reykjavik.Texts.TwilightDurationText, "All night   ");
    reykjavik.DescribeAt(23.0 / 24);
    // The sunset is not shown, yet at 23:00 the sentence still counts down to it. It is 1:00:43
    // away, which reads as 1 hour.
    EXPECT_STREQ(reykjavik.Texts.SunSentenceText, "The Sun sets in 1 hour");
}
