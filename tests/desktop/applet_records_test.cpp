// The clock's tick over the applet's records: the day recomputed only in the first five
// minutes after midnight, the icon title following the clock, the picture changing with the
// clock's hands, and the page's "now" texts written at second 59 only while it is shown.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "desktop/applet_records.h"
#include "platform/clock_source.h"
#include "platform/temporary_directory.h"

namespace {

// 2026-12-13 00:00:00 UT; the tests' zone is UT and the settings follow the computer's.
constexpr std::time_t kMidnight = 1797120000;
constexpr double kUnset = -12345.0;

class AppletRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FixClockAt(kMidnight + 10 * 3600);
        WriteFileBytes(records.IniPath, "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n"
                                        "YourDST=6\r\nIconTitle=~2 ~D ~m\r\n");
        ASSERT_EQ(LoadRecords(records), 0);
        RefreshRecords(records);
    }
    void TearDown() override { UseSystemClock(); }

    // Ticks at the moment `at`; whether the day's figures were computed again.
    bool DayRecomputedAt(std::time_t at) {
        FixClockAt(at);
        records.Ephemeris.SunRise = kUnset;
        TickRecords(records, false);
        return records.Ephemeris.SunRise != kUnset;
    }

    TemporaryDirectory home;
    AppletRecords records{home.File("TIDEWELL.INI")};
};

TEST_F(AppletRecordsTest, OnlyTheFirstFiveMinutesAfterMidnightRecomputeTheDay) {
    EXPECT_FALSE(DayRecomputedAt(kMidnight - 1));
    EXPECT_TRUE(DayRecomputedAt(kMidnight));
    EXPECT_TRUE(DayRecomputedAt(kMidnight + 299));
    EXPECT_FALSE(DayRecomputedAt(kMidnight + 300));
    EXPECT_FALSE(DayRecomputedAt(kMidnight + 12 * 3600));
}

TEST_F(AppletRecordsTest, TheIconTitleFollowsTheClockAndSaysWhenItChanged) {
    FixClockAt(kMidnight + 10 * 3600 + 6 * 60);
    EXPECT_TRUE(TickRecords(records, false).TitleChanged);
    EXPECT_STREQ(records.Title.IconTitleText, "10:06 13 Dec");
    FixClockAt(kMidnight + 10 * 3600 + 6 * 60 + 30);
    EXPECT_FALSE(TickRecords(records, false).TitleChanged);
    FixClockAt(kMidnight + 10 * 3600 + 7 * 60);
    EXPECT_TRUE(TickRecords(records, false).TitleChanged);
    EXPECT_STREQ(records.Title.IconTitleText, "10:07 13 Dec");
}

TEST_F(AppletRecordsTest, WithTheClockShownEveryTickChangesThePicture) {
    FixClockAt(kMidnight + 10 * 3600 + 60);
    EXPECT_TRUE(TickRecords(records, false).PictureChanged);
    records.UserSettings.ClkNoClock = 1;
    FixClockAt(kMidnight + 10 * 3600 + 120);
    EXPECT_FALSE(TickRecords(records, false).PictureChanged) << "same day segment, no clock";
}

TEST_F(AppletRecordsTest, ThePagesNowTextsAreWrittenAtSecondFiftyNineWhileItIsShown) {
    const std::time_t second59 = kMidnight + 10 * 3600 + 59;
    FixClockAt(second59 - 1);
    EXPECT_FALSE(TickRecords(records, true).PageTextsChanged);
    FixClockAt(second59);
    EXPECT_FALSE(TickRecords(records, false).PageTextsChanged) << "only the icon is shown";
    std::strcpy(records.Texts.SunSentenceText, "stale");
    EXPECT_TRUE(TickRecords(records, true).PageTextsChanged);
    EXPECT_STRNE(records.Texts.SunSentenceText, "stale");
}

} // namespace
