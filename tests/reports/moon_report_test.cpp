/*
 * Checks the Moon report formatters. MoonEventOrderOf turns the day's rise, transit and set into
 * one of three order codes. FormatMoonEventLines writes the three event lines and two short times
 * in that order. FormatNextPhase names the next principal phase with its local date and time, and
 * ComputePhaseList writes five phase lines. Event times are fractions of the local day. The clock
 * form comes from LL24Hour, which ClockSettings sets while every other setting stays
 * value-initialized.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "astro/julian_day.h"
#include "astro/moon_phase.h"
#include "reports/moon_report.h"
#include "reports/sky_texts.h"
#include "settings/option_lists.h"
#include "sky_day.h"

namespace {

// 15 * Hour + 7 * Minute + 55 * Second is about 0.6305 of a day, shown as 3:07:55pm.
constexpr double Hour = 1.0 / 24;
constexpr double Minute = Hour / 60;
constexpr double Second = Minute / 60;

Settings ClockSettings(bool twentyFourHour) {
    Settings settings{};
    settings.LL24Hour = twentyFourHour ? 1 : 0;
    return settings;
}

} // namespace

// The three codes are rotations of rise, transit, set, so a code names the first event and the
// others follow in cycle. Events that do not happen go after those that do. With rise 0.88,
// transit 0.01 and set 0.19 the transit comes first, giving TransitSetRiseOrder.
TEST(MoonEventOrderOf, StartsWithTheEarliestEventAndListsAbsentOnesLast) {
    struct Case {
        const char* What;
        double Rise, Transit, Set;
        uint8_t Order;
    };
    const Case cases[] = {
        {"rise, transit, set", 0.30, 0.55, 0.80, RiseTransitSetOrder},
        {"transit after midnight, set in the morning, rise at night", 0.88, 0.01, 0.19,
         TransitSetRiseOrder},
        {"set in the morning, rise, transit late", 0.62, 0.90, 0.12, SetRiseTransitOrder},
        {"no transit today: set, rise, then the missing transit", 0.71, NoEventTodayMarker, 0.33,
         SetRiseTransitOrder},
        {"no rise today: transit, set, then the missing rise", NoEventTodayMarker, 0.23, 0.49,
         TransitSetRiseOrder},
        {"no set today: rise, transit, then the missing set", 0.46, 0.74, NoEventTodayMarker,
         RiseTransitSetOrder},
        {"below all day: the transit alone", NeverRisesMarker, 0.5, NeverRisesMarker,
         TransitSetRiseOrder},
        {"above all day: the transit alone", NeverSetsMarker, 0.5, NeverSetsMarker,
         TransitSetRiseOrder},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoonEventOrderOf(c.Rise, c.Transit, c.Set), c.Order) << c.What;
    }
}

// Long lines keep the seconds and give the azimuth to a tenth with a compass word, so 250.04 shows
// as 250.0 WSW. The 12-hour form pads the hour with a space, the 24-hour form with a zero.
TEST(MoonEventLines, FollowTheOrderCodeInBothClockForms) {
    DailyEphemeris ephemeris{};
    ephemeris.MoonRise = 15 * Hour + 7 * Minute + 55 * Second;
    ephemeris.MoonRiseAzimuth = 105.0;
    ephemeris.MoonTransit = 21 * Hour + 40 * Minute + 2 * Second;
    ephemeris.MoonTransitAltitude = 41.7;
    ephemeris.MoonSet = 4 * Hour + 2 * Minute;
    ephemeris.MoonSetAzimuth = 250.04;

    const std::string rise12 = "Moon rise   :  3:07:55pm  Azi: 105.0\xB0 ESE";
    const std::string transit12 = "Moon transit:  9:40:02pm  Alt:  41.7\xB0 Mid-Sky";
    const std::string set12 = "Moon set    :  4:02:00am  Azi: 250.0\xB0 WSW";
    const std::string rise24 = "Moon rise   : 15:07:55  Azi: 105.0\xB0 ESE";
    const std::string transit24 = "Moon transit: 21:40:02  Alt:  41.7\xB0 Mid-Sky";
    const std::string set24 = "Moon set    : 04:02:00  Azi: 250.0\xB0 WSW";
    struct Case {
        uint8_t Order;
        bool TwentyFourHour;
        std::string Lines[MoonEventLineCount];
    };
    const Case cases[] = {
        {RiseTransitSetOrder, false, {rise12, transit12, set12}},
        {TransitSetRiseOrder, false, {transit12, set12, rise12}},
        {SetRiseTransitOrder, false, {set12, rise12, transit12}},
        {SetRiseTransitOrder, true, {set24, rise24, transit24}},
    };
    for (const Case& c : cases) {
        // Every case reuses one ephemeris with only the order code changed, so the expected lines
        // are the same three texts permuted.
        ephemeris.MoonEventOrder = c.Order;
        SkyTexts texts{};
        FormatMoonEventLines(ClockSettings(c.TwentyFourHour), ephemeris, texts);
        for (int i = 0; i < MoonEventLineCount; ++i) {
            EXPECT_EQ(texts.MoonEventLines[i], c.Lines[i]) << int{c.Order} << " line " << i;
        }
        // Short texts round to the nearest minute, so 15:07:55 becomes 15:08. Both clock forms
        // take seven characters, the 24-hour one padded with two spaces.
        EXPECT_STREQ(texts.MoonRiseShortText, c.TwentyFourHour ? "15:08  " : " 3:08pm");
        EXPECT_STREQ(texts.MoonSetShortText, c.TwentyFourHour ? "04:02  " : " 4:02am");
    }
}

TEST(MoonEventLines, NameAnEventThatDoesNotHappen) {
    const std::string rise = "Moon rise   : no moonrise today";
    const std::string transit = "Moon transit: 12:00:00pm  Alt:   5.0\xB0 Rising";
    const std::string set = "Moon set    : no moonset today";
    const std::string noTransit = "Moon transit: no moon transit today";
    const std::string lateRise = "Moon rise   :  9:36:00pm  Azi: 110.0\xB0 ESE";
    const std::string earlySet = "Moon set    :  7:12:00am  Azi: 250.0\xB0 WSW";
    struct Case {
        double Rise, Transit, Set;
        const char* RiseShort;
        const char* SetShort;
        std::string Lines[MoonEventLineCount];
    };
    // A rise at 0.9 day is 21.6 hours, shown as 9:36pm, and a set at 0.3 day is 7.2 hours, 7:12am.
    // A rise that does not happen gets the same short text as a Moon below all day. Its line is
    // worded as not happening and stays where the order code puts it.
    const Case cases[] = {
        {-99, 0.5, -99, "--:--  ", "--:--  ", {transit, set, rise}}, // below all day
        {99, 0.5, 99, "++:++  ", "++:++  ", {transit, set, rise}},   // above all day
        {0.9, NoEventTodayMarker, 0.3, " 9:36pm", " 7:12am", {earlySet, lateRise, noTransit}},
        {NoEventTodayMarker, 0.5, 0.3, "--:--  ", " 7:12am", {earlySet, rise, transit}},
    };
    for (const Case& c : cases) {
        DailyEphemeris ephemeris{};
        ephemeris.MoonRise = c.Rise;
        ephemeris.MoonTransit = c.Transit;
        ephemeris.MoonSet = c.Set;
        // The order comes from MoonEventOrderOf, so these cases check it and the line writer
        // together.
        ephemeris.MoonEventOrder = MoonEventOrderOf(c.Rise, c.Transit, c.Set);
        ephemeris.MoonRiseAzimuth = HappensInDay(c.Rise) ? 110 : NoAzimuth;
        ephemeris.MoonSetAzimuth = HappensInDay(c.Set) ? 250 : NoAzimuth;
        ephemeris.MoonTransitAltitude = 5;
        SkyTexts texts{};
        FormatMoonEventLines(ClockSettings(false), ephemeris, texts);
        for (int i = 0; i < MoonEventLineCount; ++i) {
            EXPECT_EQ(texts.MoonEventLines[i], c.Lines[i]) << c.Rise << " line " << i;
        }
        EXPECT_STREQ(texts.MoonRiseShortText, c.RiseShort);
        EXPECT_STREQ(texts.MoonSetShortText, c.SetShort);
    }
}

TEST(NextPhase, NamesTheKindAndTheNearestLocalMinute) {
    struct Case {
        PhaseKind Kind;
        double LocalHours; // on 9 May 1994, four hours behind UT
        const char* Name;
        const char* When;
    };
    // Rounding to the nearest minute can carry into the next day: 23:59:45 on 9 May shows as
    // 12:00am on 05/10/94. Likewise 6:00:10 shows as 6:00am and 12:00:30 as 12:01pm. Phase names
    // are padded to eighteen characters.
    const Case cases[] = {
        {PhaseKind::NewMoon, 23 + 59.0 / 60 + 45.0 / 3600, "    New Moon      ",
         "on 05/10/94 at 12:00am"},
        {PhaseKind::FirstQuarter, 15 + 7.0 / 60 + 20.0 / 3600, "First Quarter Moon",
         "on 05/09/94 at  3:07pm"},
        {PhaseKind::FullMoon, 6 + 10.0 / 3600, "   Full Moon      ", "on 05/09/94 at  6:00am"},
        {PhaseKind::LastQuarter, 12 + 30.0 / 3600, "Last Quarter Moon ", "on 05/09/94 at 12:01pm"},
    };
    for (const Case& c : cases) {
        DailyEphemeris ephemeris{};
        // JulianDayFromDate takes the UT hour, so four hours are added to the local time.
        ephemeris.NextPhaseJulianDay = JulianDayFromDate(1994, 5, 9, c.LocalHours + 4);
        ephemeris.NextPhaseKind = static_cast<int16_t>(c.Kind);
        SkyTexts texts{};
        Settings eastern = ClockSettings(false);
        eastern.TimeZoneSelection = 5; // EST, with US summer time in May
        eastern.YourDST = DstUS;
        FormatNextPhase(eastern, ephemeris, texts);
        EXPECT_STREQ(texts.NextPhaseNameText, c.Name);
        EXPECT_STREQ(texts.NextPhaseWhenText, c.When);
    }
}

// The phases of May and June 1994 (UT, Greenwich), with the time of each phase as the
// almanacs give it to the minute. The older lunation theory the program uses differs from
// them by up to two minutes, and the shown minute is the instant's, rounded to the nearest.
TEST(PhaseList, IsANewMoonAndTheFourPrincipalPhasesAfterIt) {
    SkyDay sky = DefaultPlaceOn(1994, 5, 20, 0, 0);
    sky.UserSettings.TimeZoneSelection = 0; // Greenwich, as the almanacs give the phases
    sky.UserSettings.YourDST = DstNone;
    // Set to 0h UT of 20 May, matching the Greenwich zone chosen above.
    sky.Ephemeris.MidnightJulianDay = JulianDayFromDate(1994, 5, 20, 0);
    ComputePhaseList(sky.UserSettings, sky.Ephemeris, sky.Texts);

    struct Expected {
        const char* Prefix;
        int Hour, Minute; // UT
    };
    // Each line is a 29-character prefix ending in " at " followed by a seven-character clock
    // time, 36 characters in all. The three-minute tolerance covers the theory's difference of up
    // to two minutes plus the rounding.
    const Expected phases[PhaseListLineCount] = {
        {"New Moon      on 05/10/94 at ", 17, 7}, {"First Quarter on 05/18/94 at ", 12, 50},
        {"Full Moon     on 05/25/94 at ", 3, 39}, {"Last Quarter  on 06/01/94 at ", 4, 2},
        {"New Moon      on 06/09/94 at ", 8, 26},
    };
    for (int i = 0; i < PhaseListLineCount; ++i) {
        const std::string line = sky.Texts.PhaseListLines[i];
        // ASSERT ends the test on a wrong prefix, before the time is read at a fixed offset from a
        // line of another shape.
        ASSERT_EQ(line.rfind(phases[i].Prefix, 0), 0u) << line;
        EXPECT_EQ(line.size(), 36u) << line;
        const int shown = ShownSeconds(line.substr(29));
        const int expected = phases[i].Hour * 3600 + phases[i].Minute * 60;
        EXPECT_LE(std::abs(shown - expected), 3 * 60) << line;
    }
}

TEST(PhaseList, StartsAtTheNewMoonFoundFromEightDaysBack) {
    // From 12 May 1994 eight days back is 4 May, and the next phase from there is the New
    // Moon of 10 May, two days before the day.
    SkyDay sky = DefaultPlaceOn(1994, 5, 12, 0, 0);
    sky.Ephemeris.MidnightJulianDay = JulianDayFromDate(1994, 5, 12, 0);
    ComputePhaseList(sky.UserSettings, sky.Ephemeris, sky.Texts);
    EXPECT_EQ(std::string(sky.Texts.PhaseListLines[0]).rfind("New Moon      on 05/10/94", 0), 0u)
        << sky.Texts.PhaseListLines[0];
}
