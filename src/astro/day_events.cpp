// The day rule: an event shown for a local day is an event that happens within that day.
#include "astro/day_events.h"

#include <cmath>

namespace {

constexpr double HoursPerDay = 24;
// The runs from the previous local midnight, the day's own, one from a day before its end
// (the same run on a day of 24 hours; on a day of 25 hours it covers the last hour) and the
// next local midnight's.
constexpr int RunsPerDay = 4;

// An event one run found, as a UT instant.
struct Candidate {
    bool Found;
    JulianDay Instant;
    double Azimuth;
    double Altitude;
};

bool IsSolverTime(double time) {
    return time > NeverRisesMarker && time < NeverSetsMarker;
}

const RiseTransitSet& SolutionOf(const DayRun& run, RunEvents events) {
    switch (events) {
    case RunEvents::Sun:
        return run.Sun;
    case RunEvents::Twilight:
        return run.Twilight;
    case RunEvents::Moon:
        break;
    }
    return run.Moon;
}

// The altitude h0 the run solved the events for.
double EventAltitude(const DayRun& run, const DayRunKey& key, RunEvents events) {
    switch (events) {
    case RunEvents::Sun:
        return SunStandardAltitude + key.HorizonDip;
    case RunEvents::Twilight:
        return key.TwilightAltitude;
    case RunEvents::Moon:
        break;
    }
    return run.MoonAltitude;
}

Candidate CandidateOf(const DayRun& run, double time, double azimuth, double altitude) {
    if (!IsSolverTime(time)) {
        return {false, 0, NoAzimuth, 0};
    }
    return {true, run.Midnight + time, azimuth, altitude};
}

// The candidate of a kind that happens within [start, end). Runs of neighbouring days may
// find the same event a fraction of a second apart: of two candidates closer than
// SameEventDays the later run's stands, whichever day asks, so that an event at midnight is
// shown on exactly one day. Of different events within the day, the earliest.
Candidate PickWithin(const Candidate (&candidates)[RunsPerDay], JulianDay start, JulianDay end) {
    Candidate picked{};
    for (int i = 0; i < RunsPerDay; ++i) {
        const Candidate& c = candidates[i];
        if (!c.Found || c.Instant < start || c.Instant >= end) {
            continue;
        }
        bool foundAgainLater = false;
        for (int j = i + 1; j < RunsPerDay; ++j) {
            foundAgainLater =
                foundAgainLater || (candidates[j].Found &&
                                    std::fabs(candidates[j].Instant - c.Instant) < SameEventDays);
        }
        if (!foundAgainLater && (!picked.Found || c.Instant < picked.Instant)) {
            picked = c;
        }
    }
    return picked;
}

// The first candidate after an instant.
Candidate FirstAfter(const Candidate (&candidates)[RunsPerDay], JulianDay instant) {
    Candidate first{};
    for (const Candidate& c : candidates) {
        if (c.Found && c.Instant > instant && (!first.Found || c.Instant < first.Instant)) {
            first = c;
        }
    }
    return first;
}

} // namespace

double LocalDayFraction(JulianDay instant, JulianDay date, double utOffsetHours) {
    return instant - date - utOffsetHours / HoursPerDay;
}

DayEvents DayEventsOf(DayRunCache& cache, const DayRunKey& key, RunEvents events,
                      const LocalDay& day, double riseShiftDays, double setShiftDays) {
    const JulianDay midnights[RunsPerDay] = {day.Start - 1, day.Start, day.End - 1, day.End};
    Candidate rises[RunsPerDay];
    Candidate transits[RunsPerDay];
    Candidate sets[RunsPerDay];
    double sameTransitAltitude = 0;
    double sameEventAltitude = 0;
    for (int i = 0; i < RunsPerDay; ++i) {
        const DayRun& run = DayRunAt(cache, key, midnights[i]);
        const RiseTransitSet& r = SolutionOf(run, events);
        rises[i] = CandidateOf(run, r.Rise + riseShiftDays, r.RiseAzimuth, 0);
        transits[i] = CandidateOf(run, r.Transit, 0, r.TransitAltitude);
        sets[i] = CandidateOf(run, r.Set - setShiftDays, r.SetAzimuth, 0);
        if (midnights[i] == day.Start) {
            sameTransitAltitude = r.TransitAltitude;
            sameEventAltitude = EventAltitude(run, key, events);
        }
    }
    const auto fraction = [&](JulianDay instant) {
        return LocalDayFraction(instant, day.Date, UtOffsetHoursIn(day, instant));
    };

    DayEvents result{};
    const Candidate rise = PickWithin(rises, day.Start, day.End);
    const Candidate transit = PickWithin(transits, day.Start, day.End);
    const Candidate set = PickWithin(sets, day.Start, day.End);
    result.Transit = transit.Found ? fraction(transit.Instant) : NoEventTodayMarker;
    result.TransitAltitude = transit.Found ? transit.Altitude : sameTransitAltitude;
    result.RiseAzimuth = rise.Found ? rise.Azimuth : NoAzimuth;
    result.SetAzimuth = set.Found ? set.Azimuth : NoAzimuth;
    if (!rise.Found && !set.Found) {
        // No crossing all day: the body stays on the side it is on at the transit.
        result.Rise = result.Set = result.SetAfterRise =
            sameTransitAltitude >= sameEventAltitude ? NeverSetsMarker : NeverRisesMarker;
        return result;
    }
    result.Rise = rise.Found ? fraction(rise.Instant) : NoEventTodayMarker;
    result.Set = set.Found ? fraction(set.Instant) : NoEventTodayMarker;
    const Candidate after = rise.Found ? FirstAfter(sets, rise.Instant) : Candidate{};
    result.SetAfterRise = after.Found ? fraction(after.Instant) : NoEventTodayMarker;
    return result;
}
