#include "window/heartbeat.h"

#include "platform/painting.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "reports/moon_age.h"
#include "reports/moon_status.h"
#include "reports/recompute.h"
#include "reports/sun_report.h"
#include "timekeeping/clock_hands.h"
#include "timekeeping/date_names.h"
#include "timekeeping/day_segment.h"
#include "timekeeping/local_clock.h"
#include "timekeeping/zone_and_summer_time.h"
#include "timekeeping/zone_names.h"
#include "window/announcer.h"

namespace {

// The first five minutes after local midnight, in seconds: every tick in them recomputes
// the day, so that the new date is taken up whatever the tick interval.
constexpr int32_t kNewDaySeconds = 300;

// The second of the minute after whose tick the restored page is redrawn whole.
constexpr int kPageRefreshSecond = 59;

constexpr unsigned kMillisecondsPerSecond = 1000;

} // namespace

void RefreshTickInterval(WindowState& window) {
    window.TickSeconds = IsIconic(window.MainWindow) ? MinimizedTickSeconds : RestoredTickSeconds;
}

bool StartTickTimer(const WindowState& window) {
    const unsigned milliseconds =
        static_cast<unsigned>(window.TickSeconds) * kMillisecondsPerSecond;
    return SetTimer(window.MainWindow, TickTimerId, milliseconds, nullptr) != 0;
}

void RepaintIfPending(WindowState& window) {
    if (!window.RepaintPending) {
        return;
    }
    window.RepaintPending = false;
    InvalidateRect(window.MainWindow, nullptr, true);
    UpdateWindow(window.MainWindow);
}

void ForgetDrawnPage(WindowState& window) {
    window.PageDrawn = false;
    window.LayerDrawn = false;
}

void ClockTick(Application& app) {
    Settings& settings = app.UserSettings;
    ClockState& clock = app.Clock;
    WindowState& window = app.Window;

    DescribeMoonNow(settings, clock, app.Location, app.Ephemeris, app.Texts);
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
        RecomputeDay(settings, clock, app.Location, app.Ephemeris, app.Texts);
    }
    UpdateIconTitle(settings, clock, app.Texts, window.MainWindow, app.Title);
    if (settings.ClkNoClock == 0) {
        ComputeHandPoints(settings, clock);
        window.RepaintPending = true;
    }
    const bool minimized = IsIconic(window.MainWindow);
    if (!minimized) {
        window.RepaintPending = true;
    }
    ComputeDaySegment(clock);
    if (clock.DaySegment != clock.ShownDaySegment) {
        clock.ShownDaySegment = clock.DaySegment;
        window.RepaintPending = true;
        window.LayerDrawn = false;
    }
    RepaintIfPending(window);
    if (!minimized && clock.LocalTime.tm_sec == kPageRefreshSecond) {
        DescribeSunNow(settings, clock, app.Location, app.Ephemeris, app.Texts);
        FormatMoonAge(app.Ephemeris, app.Texts);
        ForgetDrawnPage(window);
    }
    AnnounceDueEvents(app);
}

void RefreshEverything(Application& app) {
    Settings& settings = app.UserSettings;
    ClockState& clock = app.Clock;
    ReadClock(clock);
    ApplyZoneAndSummerTime(settings, clock);
    RecomputeDay(settings, clock, app.Location, app.Ephemeris, app.Texts);
    DescribeSkyNow(settings, clock, app.Location, app.Ephemeris, app.Texts);
    FormatMoonAge(app.Ephemeris, app.Texts);
    ForgetDrawnPage(app.Window);
    app.Window.RepaintPending = true;
    ClockTick(app);
}
