// Consecutive days over places from pole to pole: every time the reports show belongs to its
// own day, and the Moon's order code lists the day's events in the order they happen.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "reports/moon_report.h"
#include "reports/recompute.h"

namespace {

constexpr double PolarCircle = 66.5;

bool IsShownTime(double time) {
    return HappensInDay(time) || time == NoEventTodayMarker || time == NeverRisesMarker ||
           time == NeverSetsMarker;
}

// The Moon's events in the order the code lists them.
void ListedTimes(const DailyEphemeris& e, double (&listed)[3]) {
    const double rise = e.MoonRise;
    const double transit = e.MoonTransit;
    const double set = e.MoonSet;
    switch (e.MoonEventOrder) {
    case TransitSetRiseOrder:
        listed[0] = transit, listed[1] = set, listed[2] = rise;
        return;
    case SetRiseTransitOrder:
        listed[0] = set, listed[1] = rise, listed[2] = transit;
        return;
    default:
        listed[0] = rise, listed[1] = transit, listed[2] = set;
    }
}

// The events that happen are listed in the order they happen, starting with the earliest;
// where the rotations allow it (always below the polar circles, where a day misses at most one
// Moon event and it then falls between the set and the rise, or after them), the events that
// do not happen are listed after them.
bool ListedInOrder(const DailyEphemeris& e, bool absentLast) {
    double listed[3];
    ListedTimes(e, listed);
    bool absentSeen = false;
    double previous = -1;
    for (const double time : listed) {
        if (!HappensInDay(time)) {
            absentSeen = true;
            continue;
        }
        if ((absentLast && absentSeen) || time < previous) {
            return false;
        }
        previous = time;
    }
    return true;
}

} // namespace

TEST(DayRuleSweep, TimesStayWithinTheirDayAndTheOrderCodeFollowsThem) {
    Settings settings{};
    settings.LLTwiCiv = 1;
    constexpr int Days = 2 * 366;
    int checkedOrders = 0;
    for (double latitude = -89; latitude <= 89; latitude += 178.0 / 8) {
        for (const double longitude : {-151.2, 76.49}) {
            const ObserverLocation location{longitude, latitude, 0, '\''};
            ClockState clock{};
            clock.UtOffsetHours = std::round(longitude / 15);
            clock.DayFraction = 0.5;
            DailyEphemeris e{};
            SkyTexts texts{};
            const JulianDay first = JulianDayFromDate(2024, 1, 1, 0);
            for (int day = 0; day < Days; ++day) {
                double hours = 0;
                DateFromJulianDay(first + day, clock.Year, clock.Month, clock.Day, hours);
                RecomputeDay(settings, clock, location, e, texts);
                const double shown[] = {e.SunRise,     e.SunTransit, e.SunSet,      e.TwilightStart,
                                        e.TwilightEnd, e.MoonRise,   e.MoonTransit, e.MoonSet};
                for (const double time : shown) {
                    EXPECT_TRUE(IsShownTime(time))
                        << latitude << " " << longitude << " " << clock.Year << "-" << clock.Month
                        << "-" << clock.Day << ": " << time;
                }
                EXPECT_TRUE(ListedInOrder(e, std::fabs(latitude) < PolarCircle))
                    << latitude << " " << longitude << " " << clock.Year << "-" << clock.Month
                    << "-" << clock.Day << ": order " << int{e.MoonEventOrder} << ", rise "
                    << e.MoonRise << ", transit " << e.MoonTransit << ", set " << e.MoonSet;
                ++checkedOrders;
            }
        }
    }
    EXPECT_EQ(checkedOrders, 9 * 2 * Days);
}
