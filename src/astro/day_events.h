// A local day's own events: the rises, transits and sets that happen within the day, picked
// from the solver's runs of the previous, the same and the next local day. Every event is
// handled as a UT instant until one function turns it into a fraction of the local day.
#pragma once

#include "astro/day_runs.h"
#include "astro/julian_day.h"

// A rise, transit or set that does not happen within the local day while the body does cross
// the event altitude that day (the rise or set of a pass that culminates on a neighbouring
// day, or a transit that falls on the day before or after).
inline constexpr double NoEventTodayMarker = -1;

// True for the time of an event within the day, false for the markers.
inline bool HappensInDay(double dayFraction) {
    return dayFraction >= 0 && dayFraction < 1;
}

// Candidates of two runs less than this many days apart are one event found twice.
inline constexpr double SameEventDays = 0.1;

// One local day: its date, the UT instants at which it begins and ends, and the offsets of
// its local clock: UtOffsetHours until the instant Change, UtOffsetHoursAfterChange from
// then on (a day on which the clocks change lasts 23 or 25 hours; on other days Change is
// End and the two offsets are equal).
struct LocalDay {
    JulianDay Date;       // the local date at 0 h taken as a UT date (ends in .5)
    JulianDay Start;      // UT of the day's local midnight
    JulianDay End;        // UT of the next local midnight
    double UtOffsetHours; // hours to add to local clock time to obtain UT, from Start
    JulianDay Change;     // UT of the clocks' change within the day; End when none
    double UtOffsetHoursAfterChange;
};

// The offset of the day's local clock in force at a UT instant.
inline double UtOffsetHoursIn(const LocalDay& day, JulianDay instant) {
    return instant < day.Change ? day.UtOffsetHours : day.UtOffsetHoursAfterChange;
}

// The clock time of a UT instant as a fraction of the local day of `date` (the date at 0 h
// as a UT date), utOffsetHours being the offset in force at that instant: clock hours / 24,
// below 0 before the day and 1 or more after it.
double LocalDayFraction(JulianDay instant, JulianDay date, double utOffsetHours);

// Which of a run's three solutions.
enum class RunEvents { Sun, Twilight, Moon };

// One body's rise, transit and set within a local day, as fractions of the day in [0, 1).
// Rise and Set are NoEventTodayMarker when that event falls on other days; when neither
// happens the body stays on one side of the event altitude all day and both are
// NeverRisesMarker (below) or NeverSetsMarker (above). Transit is NoEventTodayMarker on a day
// without one. Where a run finds two different events of a kind within the day (near the
// polar circles), the earliest is taken.
struct DayEvents {
    double Rise, Transit, Set;
    double RiseAzimuth, SetAzimuth; // degrees from north through east, NoAzimuth when absent
    double TransitAltitude; // geometric, of the day's transit (of the same day's run if none)
    // The set that ends the pass rising at Rise: the day's set when it comes after the rise,
    // otherwise the next day's (a fraction of 1 or more); NoEventTodayMarker without a rise or
    // without such a set; the marker of Rise and Set when neither happens.
    double SetAfterRise;
};

// The events of one body for `day` from the runs of the days around it (fetched from, or
// computed into, the cache). riseShiftDays is added to every rise and setShiftDays taken off
// every set before they are assigned to a day (the horizon obstructions).
DayEvents DayEventsOf(DayRunCache& cache, const DayRunKey& key, RunEvents events,
                      const LocalDay& day, double riseShiftDays, double setShiftDays);
