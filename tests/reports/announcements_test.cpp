// When the desktop announces a sky event and with which words: the minutes ahead, once per
// event, never long after it (the computer slept), the no-event codes, the twilight kind,
// the principal phase at its published moment, and the memory of what was announced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/moon_phase.h"
#include "platform/temporary_directory.h"
#include "reports/announcements.h"
#include "settings/option_lists.h"
#include "sky_day.h"

namespace {

// 2024-06-22 0h UT as a Julian day; the tests' local time is UT.
constexpr double June22Midnight = 2460483.5;

constexpr double Hours(double hours, double minutes = 0, double seconds = 0) {
    return (hours + minutes / 60 + seconds / 3600) / 24;
}

class AnnouncementTest : public testing::Test {
  protected:
    void SetUp() override {
        // Greenwich time without summer time: the local day is the UT day.
        sky.UserSettings.TimeZoneSelection = 0;
        sky.UserSettings.YourDST = DstNone;
        sky.Ephemeris.MidnightJulianDay = June22Midnight;
        sky.Ephemeris.MoonRise = Hours(20);
        sky.Ephemeris.SunSet = Hours(19, 30);
        sky.Ephemeris.TwilightEnd = Hours(21, 40);
    }

    std::vector<Announcement> DueAt(double dayFraction) {
        sky.Clock.DayFraction = dayFraction;
        return DueAnnouncements(options, sky.UserSettings, sky.Clock, sky.Ephemeris, announced);
    }

    SkyDay sky = DefaultPlaceOn(2024, 6, 22, 0, 0);
    DesktopOptions options{MoonSeenAutomatically, 0, 1, 15, 0, 15, 0, 15, 0, 0};
    AnnouncedEvents announced{};
};

struct MomentCase {
    const char* Name;
    double DayFraction;
    const char* Summary; // null: nothing due
};

class MoonriseMomentTest : public AnnouncementTest,
                           public testing::WithParamInterface<MomentCase> {};

// Moonrise at 20:00, announced 15 minutes ahead.
TEST_P(MoonriseMomentTest, SummaryAtTheMoment) {
    const std::vector<Announcement> due = DueAt(GetParam().DayFraction);
    if (GetParam().Summary == nullptr) {
        EXPECT_TRUE(due.empty());
        return;
    }
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].Event, SkyEvent::Moonrise);
    EXPECT_STREQ(due[0].Summary, GetParam().Summary);
    EXPECT_STREQ(due[0].Body, "Moonrise at 8:00pm");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MoonriseMomentTest,
    testing::Values(MomentCase{"BeforeTheLead", Hours(19, 44, 59), nullptr},
                    MomentCase{"AtTheLead", Hours(19, 45), "Moonrise in 15 minutes"},
                    MomentCase{"PartMinutesCountUp", Hours(19, 50, 30), "Moonrise in 10 minutes"},
                    MomentCase{"OneMinute", Hours(19, 59, 30), "Moonrise in 1 minute"},
                    MomentCase{"AtTheEvent", Hours(20), "Moonrise now"},
                    MomentCase{"TenMinutesLate", Hours(20, 10), "Moonrise now"},
                    MomentCase{"SleptThrough", Hours(20, 10, 1), nullptr}),
    [](const testing::TestParamInfo<MomentCase>& info) { return std::string(info.param.Name); });

TEST_F(AnnouncementTest, EachEventOnceAlsoAfterARestart) {
    const std::vector<Announcement> first = DueAt(Hours(19, 45));
    ASSERT_EQ(first.size(), 1u);
    RememberAnnouncement(first[0], announced);
    EXPECT_TRUE(DueAt(Hours(19, 46)).empty());

    TemporaryDirectory directory;
    const std::string path = directory.File("TIDEWELL.INI");
    ASSERT_TRUE(SaveAnnouncedEvents(announced, path.c_str()));
    announced = {};
    LoadAnnouncedEvents(announced, path.c_str());
    EXPECT_TRUE(DueAt(Hours(19, 58)).empty());

    // The next day's moonrise is a new event.
    sky.Ephemeris.MidnightJulianDay += 1;
    sky.Ephemeris.MoonRise = Hours(20, 50);
    EXPECT_EQ(DueAt(Hours(20, 40)).size(), 1u);
}

TEST_F(AnnouncementTest, NothingForDaysWithoutTheEventOrWithItOff) {
    for (const double noEvent : {-99.0, 99.0, 98.0}) {
        sky.Ephemeris.MoonRise = noEvent;
        EXPECT_TRUE(DueAt(Hours(23, 59)).empty()) << noEvent;
    }
    sky.Ephemeris.MoonRise = Hours(20);
    options.NotifyMoonrise = 0;
    EXPECT_TRUE(DueAt(Hours(20)).empty());
}

TEST_F(AnnouncementTest, SunsetAndTheChosenTwilightsEnd) {
    options = {MoonSeenAutomatically, 0, 0, 15, 1, 0, 1, 5, 0, 0};
    sky.UserSettings.LLTwiCiv = 0;
    sky.UserSettings.LLTwiNau = 1;
    sky.UserSettings.LL24Hour = 1;
    std::vector<Announcement> due = DueAt(Hours(19, 30));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_STREQ(due[0].Summary, "Sunset now");
    EXPECT_STREQ(due[0].Body, "Sunset at 19:30");
    due = DueAt(Hours(21, 35));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_STREQ(due[0].Summary, "End of nautical twilight in 5 minutes");
    EXPECT_STREQ(due[0].Body, "Nautical twilight ends at 21:40");
}

// The Full Moon of 22 June 2024 at 01:08 UT (U.S. Naval Observatory, Phases of the Moon);
// the program's phase series, for calculators, comes within a few minutes of it.
TEST_F(AnnouncementTest, FullMoonAtItsMomentWithItsPicture) {
    options = {MoonSeenAutomatically, 1, 0, 15, 0, 15, 0, 15, 0, 0};
    EXPECT_TRUE(DueAt(Hours(1, 4)).empty());
    const std::vector<Announcement> due = DueAt(Hours(1, 12));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].Event, SkyEvent::Phase);
    EXPECT_STREQ(due[0].Summary, "Full Moon now");
    EXPECT_EQ(due[0].OrbitPosition, 180);
    const std::string body = due[0].Body;
    ASSERT_EQ(body.rfind("Full Moon at ", 0), 0u) << body;
    EXPECT_NEAR(ShownSeconds(body.substr(13)), 1 * 3600 + 8 * 60, 180) << body;
    EXPECT_TRUE(DueAt(Hours(1, 25)).empty()); // asleep through it
}

// The day's eclipse at its greatest eclipse, a solar one by name, a lunar one only where the
// Moon is up; a supermoon at its Full Moon. Each once.
TEST_F(AnnouncementTest, EclipsesWhereTheyAreSeenAndSupermoons) {
    options.NotifyMoonrise = 0;
    options.NotifyEclipses = 1;
    options.NotifySupermoons = 1;
    Eclipse& eclipse = sky.Ephemeris.NextEclipse;
    eclipse = {EclipseBody::Lunar, EclipseKind::Total, June22Midnight + Hours(3), 0, 1.2, 0.3};
    sky.Ephemeris.NextEclipseMoonUp = false;
    EXPECT_TRUE(DueAt(Hours(3, 1)).empty());
    sky.Ephemeris.NextEclipseMoonUp = true;
    std::vector<Announcement> due = DueAt(Hours(3, 1));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].Event, SkyEvent::Eclipse);
    EXPECT_STREQ(due[0].Summary, "Total lunar eclipse now");
    EXPECT_STREQ(due[0].Body, "Greatest eclipse at 3:00am");
    EXPECT_EQ(due[0].OrbitPosition, 180);
    RememberAnnouncement(due[0], announced);
    EXPECT_TRUE(DueAt(Hours(3, 2)).empty());

    eclipse = {EclipseBody::Solar, EclipseKind::Annular, June22Midnight + Hours(15), 0, 0.9, 0.4};
    sky.Ephemeris.NextEclipseMoonUp = false;
    due = DueAt(Hours(15));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_STREQ(due[0].Summary, "Annular solar eclipse now");
    options.NotifyEclipses = 0;
    EXPECT_TRUE(DueAt(Hours(15)).empty());

    sky.Ephemeris.NextPhaseKind = static_cast<int16_t>(PhaseKind::FullMoon);
    sky.Ephemeris.NextPhaseJulianDay = June22Midnight + Hours(1, 8);
    sky.Ephemeris.NextPhaseDistanceKm = 361000;
    EXPECT_TRUE(DueAt(Hours(1, 9)).empty());
    sky.Ephemeris.NextPhaseDistanceKm = 357371.4;
    due = DueAt(Hours(1, 9));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].Event, SkyEvent::Supermoon);
    EXPECT_STREQ(due[0].Summary, "Supermoon now");
    EXPECT_STREQ(due[0].Body, "Full Moon 357,371 km away at 1:08am");
    RememberAnnouncement(due[0], announced);
    EXPECT_TRUE(DueAt(Hours(1, 10)).empty());
}

TEST_F(AnnouncementTest, MemoryOfAnOlderFileIsEmpty) {
    TemporaryDirectory directory;
    const std::string path = directory.File("TIDEWELL.INI");
    WriteFileBytes(path, "[Tidewell]\r\nVersionMajor=1\r\n");
    announced.Last[0] = 5;
    LoadAnnouncedEvents(announced, path.c_str());
    for (const int64_t last : announced.Last) {
        EXPECT_EQ(last, 0);
    }
}

} // namespace
