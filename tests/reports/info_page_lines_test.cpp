/*
 * Tests the text lines, positions and fonts of the information page that BuildInfoPageLines lays
 * out from the settings, location, clock, ephemeris and ready-made sky texts. Filled supplies
 * records whose every shown field holds a recognisable text, with switches for whether the Sun and
 * Moon are up, and each test changes a few fields before calling Build. PageYs and TextAt read the
 * result back by vertical position, so a test can name a line by where it is drawn.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "reports/info_page_lines.h"
#include "reports/moon_status.h"

namespace {

// Records holding a recognisable text in every field the page shows.
struct PageRecords {
    // The five records BuildInfoPageLines reads, kept together so one value feeds each call.
    Settings UserSettings{};
    ObserverLocation Location{};
    ClockState Clock{};
    DailyEphemeris Ephemeris{};
    SkyTexts Texts{};
};

// snprintf with the field's own size cuts a long text to fit and always ends it with a terminator.
template <size_t N> void Put(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

PageRecords Filled(bool sunUp, bool moonUp) {
    PageRecords r;
    Put(r.UserSettings.LLCity, "Ithaca, NY");
    r.UserSettings.LLLongDeg = 76;
    r.UserSettings.LLLongMin = 29.4;
    r.UserSettings.LLLatDeg = 42;
    r.UserSettings.LLLatMin = 26.4;
    r.UserSettings.LLAltitudeNum = 814;
    r.UserSettings.LLTwiCiv = 1;
    Put(r.UserSettings.LongHemiLetter, "W");
    Put(r.UserSettings.LatHemiLetter, "N");
    r.Location.AltitudeUnit = '\'';

    // struct tm counts years from 1900 and months from 0, so these give Tuesday, 10 May 1994 at
    // 15:07:33, the first line of the expected page.
    r.Clock.LocalTime.tm_year = 94;
    r.Clock.LocalTime.tm_mon = 4;
    r.Clock.LocalTime.tm_mday = 10;
    r.Clock.LocalTime.tm_wday = 2;
    r.Clock.LocalTime.tm_hour = 15;
    r.Clock.LocalTime.tm_min = 7;
    r.Clock.LocalTime.tm_sec = 33;
    Put(r.Clock.WeekdayName, "Tuesday");
    Put(r.Clock.MonthName, "May");
    Put(r.Clock.DayText, "10");
    Put(r.Clock.DaySuffix, "th");
    Put(r.Clock.YearText, "1994");

    SkyTexts& t = r.Texts;
    Put(t.TwilightStartText, " 5:02am");
    Put(t.SunRiseText, " 6:12:05am");
    Put(t.SunRiseDirectionText, "ENE");
    Put(t.TwilightDurationText, "2 hrs, 15 mn");
    Put(t.SunTransitText, "12:58:40pm");
    Put(t.SunTransitHeightText, "Mid-Sky");
    Put(t.TwilightEndText, " 9:41pm");
    Put(t.SunSetText, " 7:45:13pm");
    Put(t.SunSetDirectionText, "WNW");
    Put(t.DaylightText, "13 hours, 33 minutes, 8 seconds");
    Put(t.DaylightChangeText, "Gained 2 minutes, 13 sec");
    // With the Sun down its position text is empty, and the page then shows the Sun's state text
    // in its place.
    Put(t.SunPositionText, sunUp ? "Mid-Sky in the Southeast" : "");
    Put(t.SunTravelText, "Ascending");
    Put(t.SunSentenceText,
        sunUp ? "The Sun rose 3 hours, 2 minutes ago" : "The Sun set 1 hour ago");
    Put(t.SunCoordinatesText, "Azi: 151.3\xB0, Alt: 42.0\xB0");
    Put(t.SunStateText, "Sun has gone down.");
    Put(t.WaxWaneText, "Waxing");
    // Only the event lines are given, already in order; the page places them beside the fraction
    // and next-phase lines.
    Put(t.MoonEventLines[0], "Moon rise   :  3:07:55pm  Azi: 105.0\xB0 ESE");
    Put(t.MoonEventLines[1], "Moon transit:  9:40:02pm  Alt:  41.7\xB0 Mid-Sky");
    Put(t.MoonEventLines[2], "Moon set    :  4:02:00am  Azi: 250.0\xB0 WSW");
    Put(t.NextPhaseNameText, "    New Moon      ");
    Put(t.NextPhaseWhenText, "on 05/10/94 at  3:08pm");
    t.MoonState = moonUp ? MoonIsUp : MoonNotRisen;
    Put(t.MoonPositionText, moonUp ? "Low in the Southwest" : "Rises in 3 hours, 12 min");
    Put(t.MoonTravelText, "Descending");
    Put(t.MoonSentenceText,
        moonUp ? "The Moon sets in 1 hour, 1 minute" : "Rises in 3 hours, 12 min");
    Put(t.MoonCoordinatesText, "Azi: 231.0\xB0, Alt: 18.4\xB0");
    Put(t.MoonStateText, "Moon can be seen later.");
    Put(t.PhaseNameText, "Waxing Crescent");
    Put(t.VisibilityText, "Mid Afternoon to Evening");
    Put(t.MoonAgeText, "12 days, 5 hours, 3 minutes");
    // Numbering each phase line lets the expected page show that they are laid out two to a row in
    // order.
    for (int i = 0; i < PhaseListLineCount; ++i) {
        std::snprintf(t.PhaseListLines[i], sizeof t.PhaseListLines[i],
                      "Phase %d       on 05/24/94 at  7:39pm", i);
    }
    Put(t.NextEclipseText, "Total lunar eclipse on 03/14/25 at  2:59am, Moon up");
    // The page rounds these itself: 67.04 shows as 67.0, 292.96 as 293.0, a fraction of 0.0421 as
    // 4.2% and an orbit position of 23.456 as 23.46.
    r.Ephemeris.SunRiseAzimuth = 67.04;
    r.Ephemeris.SunTransitAltitude = 41.73;
    r.Ephemeris.SunSetAzimuth = 292.96;
    r.Ephemeris.MoonFraction = 0.0421;
    r.Ephemeris.OrbitPosition = 23.456;
    return r;
}

InfoPageLines Build(const PageRecords& r) {
    InfoPageLines page{};
    BuildInfoPageLines(r.UserSettings, r.Location, r.Clock, r.Ephemeris, r.Texts, page);
    return page;
}

std::vector<int> PageYs(const InfoPageLines& page) {
    std::vector<int> ys;
    for (int i = 2; i < page.Count; ++i) { // after the date-and-time and long-date lines
        ys.push_back(page.Lines[i].Y);
    }
    return ys;
}

std::string TextAt(const InfoPageLines& page, int y) {
    for (int i = 1; i < page.Count; ++i) {
        if (page.Lines[i].Y == y) {
            return page.Lines[i].Text;
        }
    }
    return "(no line at " + std::to_string(y) + ")";
}

} // namespace

// With both bodies up the page has 21 lines: rows within a group are 15 apart and groups 30 apart.
TEST(InfoPageLines, SunAndMoonUpWithTheirTravel) {
    const InfoPageLines page = Build(Filled(true, true));
    EXPECT_EQ(PageYs(page), (std::vector<int>{40, 70, 85, 100, 130, 160, 175, 205, 220, 235, 265,
                                              280, 310, 325, 340, 370, 385, 400, 415}));
    const std::string expected[] = {
        "Tue May 10 15:07:33 1994",
        "Tuesday, May 10th, 1994",
        "Ithaca, NY - Lng: 76\xB0 29.40'W, Lat: 42\xB0 26.40'N, Alt: 814.0'",
        "Twilight start:  5:02am      Sun rise:      6:12:05am  Azi:  67.0\xB0 ENE",
        "(Civil)         2 hrs, 15 mn Sun transit:  12:58:40pm  Alt:  41.7\xB0 Mid-Sky",
        "Twilight end:    9:41pm      Sun set:       7:45:13pm  Azi: 293.0\xB0 WNW",
        "Avail Daylight: 13 hours, 33 minutes, 8 seconds (Gained 2 minutes, 13 sec)",
        "The Sun is Mid-Sky in the Southeast and Ascending.",
        "(The Sun rose 3 hours, 2 minutes ago; Current Azi: 151.3\xB0, Alt: 42.0\xB0)",
        "Moon fraction:  4.2% Waxing  Moon rise   :  3:07:55pm  Azi: 105.0\xB0 ESE",
        "       New Moon              Moon transit:  9:40:02pm  Alt:  41.7\xB0 Mid-Sky",
        " on 05/10/94 at  3:08pm      Moon set    :  4:02:00am  Azi: 250.0\xB0 WSW",
        "The Moon is Low in the Southwest and Descending.",
        "(The Moon sets in 1 hour, 1 minute; Current Azi: 231.0\xB0, Alt: 18.4\xB0)",
        "Moon Phase.....: Waxing Crescent",
        "Moon is Visible: Mid Afternoon to Evening",
        "Age of Moon....: 12 days, 5 hours, 3 minutes     Orbit position: 23.46\xB0",
        "Phase 0       on 05/24/94 at  7:39pm   Phase 1       on 05/24/94 at  7:39pm",
        "Phase 2       on 05/24/94 at  7:39pm   Phase 3       on 05/24/94 at  7:39pm",
        "Phase 4       on 05/24/94 at  7:39pm",
        "Total lunar eclipse on 03/14/25 at  2:59am, Moon up",
    };
    ASSERT_EQ(page.Count, std::size(expected));
    for (int i = 0; i < page.Count; ++i) {
        EXPECT_EQ(page.Lines[i].Text, expected[i]) << "line " << i;
    }
    // Only the first line uses the system font; the rest use the fixed font at x 5, except the
    // long date at x 237.
    EXPECT_EQ(page.Lines[0].X, 40);
    EXPECT_EQ(page.Lines[0].Y, 10);
    EXPECT_EQ(page.Lines[0].Font, PageLineFont::System);
    EXPECT_EQ(page.Lines[1].X, 237);
    EXPECT_EQ(page.Lines[1].Y, 12);
    for (int i = 1; i < page.Count; ++i) {
        EXPECT_EQ(page.Lines[i].Font, PageLineFont::Fixed) << i;
        EXPECT_EQ(page.Lines[i].X, i == 1 ? 237 : 5) << i;
    }
}

// With the Sun down and the Moon not up, each body's two lines fold into one state line with the
// sentence in parentheses, so the page has two lines fewer and the later rows move up.
TEST(InfoPageLines, SunDownAndMoonNotUp) {
    const InfoPageLines page = Build(Filled(false, false));
    EXPECT_EQ(PageYs(page), (std::vector<int>{40, 70, 85, 100, 130, 160, 190, 205, 220, 250, 280,
                                              295, 310, 340, 355, 370, 385}));
    EXPECT_EQ(TextAt(page, 160), "Sun has gone down. (The Sun set 1 hour ago)");
    EXPECT_EQ(TextAt(page, 250), "Moon can be seen later. (Rises in 3 hours, 12 min)");
}

// A negative azimuth marks a rise or set that does not happen, so the line ends with the time text
// and has no Azi column.
TEST(InfoPageLines, ARiseOrSetThatDoesNotHappenShowsNoAzimuth) {
    PageRecords r = Filled(true, true);
    r.Ephemeris.SunRiseAzimuth = r.Ephemeris.SunSetAzimuth = -1;
    Put(r.Texts.SunRiseText, "++:++:++  ");
    Put(r.Texts.SunSetText, "++:++:++  ");
    const InfoPageLines page = Build(r);
    EXPECT_EQ(TextAt(page, 70), "Twilight start:  5:02am      Sun rise:     ++:++:++  ");
    EXPECT_EQ(TextAt(page, 100), "Twilight end:    9:41pm      Sun set:      ++:++:++  ");
}

// An empty travel text drops the "and ..." clause. A negative longitude minute still prints as
// 29.40, metres switch the altitude unit, and the twilight label follows LLTwiCiv and LLTwiNau,
// padded to 14 characters, with Astronomical when neither is set.
TEST(InfoPageLines, WordsThatFollowTheSettingsAndTheTexts) {
    PageRecords r = Filled(true, true);
    r.Texts.SunTravelText[0] = '\0';
    r.Texts.MoonTravelText[0] = '\0';
    r.UserSettings.LLLongMin = -29.4;
    r.UserSettings.LLTwiCiv = 0;
    r.UserSettings.LLTwiNau = 1;
    r.UserSettings.LLMeters = 1;
    r.Location.AltitudeUnit = 'm';
    r.UserSettings.LLAltitudeNum = 248;
    InfoPageLines page = Build(r);
    EXPECT_EQ(TextAt(page, 160), "The Sun is Mid-Sky in the Southeast.");
    EXPECT_EQ(TextAt(page, 265), "The Moon is Low in the Southwest.");
    EXPECT_EQ(TextAt(page, 40),
              "Ithaca, NY - Lng: 76\xB0 29.40'W, Lat: 42\xB0 26.40'N, Alt: 248.0m");
    EXPECT_EQ(TextAt(page, 85).substr(0, 14), "(Nautical)    ");

    r.UserSettings.LLTwiNau = 0;
    page = Build(r);
    EXPECT_EQ(TextAt(page, 85).substr(0, 14), "(Astronomical)");
}

// The daylight line has 19 fixed characters around the two texts, so a length of 139 means both
// 60-character texts were kept whole; the location line holding 1e300 minutes is cut to the line
// capacity less its terminator.
TEST(InfoPageLines, TheLongestLineFitsAndAbsurdNumbersAreCut) {
    PageRecords r = Filled(true, true);
    const std::string full(DurationTextCapacity - 1, 'x');
    Put(r.Texts.DaylightText, full.c_str());
    Put(r.Texts.DaylightChangeText, full.c_str());
    r.UserSettings.LLLongMin = 1e300; // from a damaged settings file
    const InfoPageLines page = Build(r);
    EXPECT_EQ(TextAt(page, 130), "Avail Daylight: " + full + " (" + full + ")");
    EXPECT_EQ(TextAt(page, 130).size(), 139u);
    EXPECT_EQ(TextAt(page, 40).size(), static_cast<size_t>(PageLineCapacity - 1));
}
