#include "desktop/applet_records.h"

#include <cstring>
#include <unistd.h>

#include "reports/moon_age.h"
#include "reports/moon_status.h"
#include "reports/recompute.h"
#include "reports/sun_report.h"
#include "settings/first_run_defaults.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "timekeeping/clock_hands.h"
#include "timekeeping/date_names.h"
#include "timekeeping/day_segment.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"
#include "timekeeping/zone_names.h"

namespace {

// The first five minutes after local midnight, in seconds: every tick in them recomputes
// the day, so that the new date is taken up whatever the tick interval.
constexpr int32_t kNewDaySeconds = 300;

// The second of the minute at whose tick the page's "now" texts are written again.
constexpr int kPageRefreshSecond = 59;

// Expands the icon title; whether its text changed.
bool RetitleIcon(AppletRecords& records) {
    char before[IconTitleTextLength + 1];
    std::memcpy(before, records.Title.IconTitleText, sizeof before);
    UpdateIconTitle(records.UserSettings, records.Clock, records.Texts, nullptr, records.Title);
    return std::strcmp(before, records.Title.IconTitleText) != 0;
}

} // namespace

int LoadRecords(AppletRecords& records) {
    ReadClock(records.Clock);
    const char* iniPath = records.IniPath.c_str();
    const int readError = LoadSettings(records.UserSettings, records.Location, iniPath);
    if (access(iniPath, F_OK) != 0 &&
        ApplyComputerZoneDefaults(records.UserSettings, records.Clock.Now)) {
        records.Location = ObserverLocationOf(DecodeOptions(records.UserSettings).Place);
    }
    LoadDesktopOptions(records.Desktop, iniPath);
    LoadAnnouncedEvents(records.Announced, iniPath);
    ApplyZoneAndSummerTime(records.UserSettings, records.Clock);
    ScanIconTitle(records.UserSettings, records.Title);
    // The first tick then finds a new day segment.
    records.Clock.ShownDaySegment = 0;
    records.Clock.DaySegment = 1;
    return readError;
}

void RefreshRecords(AppletRecords& records) {
    records.Location = ObserverLocationOf(DecodeOptions(records.UserSettings).Place);
    ReadClock(records.Clock);
    ApplyZoneAndSummerTime(records.UserSettings, records.Clock);
    ScanIconTitle(records.UserSettings, records.Title);
    RecomputeDay(records.UserSettings, records.Clock, records.Location, records.Ephemeris,
                 records.Texts);
    DescribeNow(records);
    TickRecords(records, false);
}

void DescribeNow(AppletRecords& records) {
    DescribeSkyNow(records.UserSettings, records.Clock, records.Location, records.Ephemeris,
                   records.Texts);
    FormatMoonAge(records.Ephemeris, records.Texts);
}

TickOutcome TickRecords(AppletRecords& records, bool pageShown) {
    Settings& settings = records.UserSettings;
    ClockState& clock = records.Clock;
    TickOutcome outcome;

    DescribeMoonNow(settings, clock, records.Location, records.Ephemeris, records.Texts);
    const int16_t shownDay = clock.Day;
    const double shownOffset = clock.UtOffsetHours;
    ReadClock(clock);
    // The offset from UT follows the clocks' change at its hour, whatever the hour. The
    // zone's name, which may look into the tz database, is written again only when the date
    // or the offset has changed.
    const std::time_t now = ApplyZoneOffsets(settings, clock);
    BuildDateNames(clock);
    if (clock.Day != shownDay || clock.UtOffsetHours != shownOffset) {
        DescribeZoneInForce(settings, now, clock.ZoneText);
    }
    if (clock.SecondsOfDay < kNewDaySeconds) {
        RecomputeDay(settings, clock, records.Location, records.Ephemeris, records.Texts);
        outcome.PictureChanged = true;
    }
    outcome.TitleChanged = RetitleIcon(records);
    if (settings.ClkNoClock == 0) {
        ComputeHandPoints(settings, clock);
        outcome.PictureChanged = true;
    }
    ComputeDaySegment(clock);
    if (clock.DaySegment != clock.ShownDaySegment) {
        clock.ShownDaySegment = clock.DaySegment;
        outcome.PictureChanged = true;
    }
    if (pageShown && clock.LocalTime.tm_sec == kPageRefreshSecond) {
        DescribeNow(records);
        outcome.PageTextsChanged = true;
    }
    return outcome;
}

bool SeesSouthernMoon(const AppletRecords& records) {
    return SeesSouthernMoon(records.Desktop, records.Location);
}

std::vector<Announcement> TakeDueAnnouncements(AppletRecords& records) {
    std::vector<Announcement> due = DueAnnouncements(
        records.Desktop, records.UserSettings, records.Clock, records.Ephemeris, records.Announced);
    for (const Announcement& announcement : due) {
        RememberAnnouncement(announcement, records.Announced);
    }
    if (!due.empty()) {
        // A file that cannot be written keeps the memory for this run only.
        SaveAnnouncedEvents(records.Announced, records.IniPath.c_str());
    }
    return due;
}
