// The day's basic time values, and the way to a day's own events through the solver runs
// the ephemeris keeps. Every Julian day here is on the universal-time scale that the local
// date and UtOffsetHours give.
#include "astro/daily_ephemeris.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/lunar_apsides.h"
#include "astro/moon_phase.h"

namespace {

constexpr double EarthRadiusFeet = 20902244;
constexpr double EarthDiameterFeet = 41804488;
constexpr double HoursPerDay = 24.0;

// Altitudes of the Sun's centre at the start and end of twilight, degrees.
constexpr double CivilTwilightAltitude = -6;
constexpr double NauticalTwilightAltitude = -12;
constexpr double AstronomicalTwilightAltitude = -18;

// Dip of the horizon in degrees (<= 0) for an observer altitude in feet. Below sea level
// deeper than the formula allows, the dip is 0.
double HorizonDipDegrees(double altitudeFeet) {
    const double radicand = EarthDiameterFeet * altitudeFeet + altitudeFeet * altitudeFeet;
    if (radicand < 0) {
        return 0;
    }
    return -AsinDeg(std::sqrt(radicand) / (altitudeFeet + EarthRadiusFeet));
}

} // namespace

double TwilightAltitude(const Settings& settings) {
    if (settings.LLTwiCiv != 0) {
        return CivilTwilightAltitude;
    }
    return settings.LLTwiNau != 0 ? NauticalTwilightAltitude : AstronomicalTwilightAltitude;
}

DayRunKey DayRunKeyOf(const Settings& settings, const ObserverLocation& location,
                      const DailyEphemeris& ephemeris) {
    return {location.Longitude, location.Latitude, ephemeris.HorizonDip,
            TwilightAltitude(settings)};
}

LocalDay LocalDayOf(const ClockState& clock, const DailyEphemeris& ephemeris, int daysLater) {
    const JulianDay date = ephemeris.DateJulianDay + daysLater;
    if (!clock.ClocksChangeToday) {
        const JulianDay start = ephemeris.MidnightJulianDay + daysLater;
        return {date, start, start + 1, clock.UtOffsetHours, start + 1, clock.UtOffsetHours};
    }
    // The days before keep the offset the day starts with, the days after the new one.
    const double before = daysLater <= 0 ? clock.DayStartUtOffsetHours : clock.DayEndUtOffsetHours;
    const double after = daysLater < 0 ? clock.DayStartUtOffsetHours : clock.DayEndUtOffsetHours;
    const JulianDay start = date + before / HoursPerDay;
    const JulianDay end = date + 1 + after / HoursPerDay;
    const JulianDay change = daysLater == 0 ? date + clock.ChangeUtHours / HoursPerDay : end;
    return {date, start, end, before, change, after};
}

DayEvents ComputeDayEvents(const Settings& settings, const ClockState& clock,
                           const ObserverLocation& location, RunEvents events,
                           DailyEphemeris& ephemeris, int daysLater) {
    return DayEventsOf(ephemeris.Runs, DayRunKeyOf(settings, location, ephemeris), events,
                       LocalDayOf(clock, ephemeris, daysLater), settings.LLEastOb * SecondInDays,
                       settings.LLWestOb * SecondInDays);
}

void ComputeDayBasics(const ClockState& clock, const ObserverLocation& location,
                      DailyEphemeris& ephemeris) {
    ephemeris.HorizonDip = HorizonDipDegrees(location.AltitudeFeet);
    ephemeris.DateJulianDay = JulianDayFromCivilDate(clock.Year, clock.Month, clock.Day);
    ephemeris.MidnightJulianDay =
        ephemeris.DateJulianDay + MidnightUtOffsetHours(clock) / HoursPerDay;
}

void ComputePreviousDaySun(const Settings& settings, const ClockState& clock,
                           const ObserverLocation& location, DailyEphemeris& ephemeris) {
    const DayEvents sun =
        ComputeDayEvents(settings, clock, location, RunEvents::Sun, ephemeris, -1);
    ephemeris.PrevSunRise = sun.Rise;
    ephemeris.PrevSunSet = sun.SetAfterRise;
}

void UpdateLunation(DailyEphemeris& ephemeris) {
    const JulianDay midnight = ephemeris.MidnightJulianDay;
    const JulianDay* phases = ephemeris.LunationPhases;
    if (phases[0] <= midnight && midnight < phases[LunationPhaseCount - 1]) {
        return;
    }
    ephemeris.LunationQuarter = LastNewMoonQuarter(midnight);
    for (int i = 0; i < LunationPhaseCount; ++i) {
        ephemeris.LunationPhases[i] = PrincipalPhaseAt(ephemeris.LunationQuarter + i);
    }
}

void FindNextPhase(DailyEphemeris& ephemeris) {
    int i = 0;
    while (i < LunationPhaseCount - 1 &&
           ephemeris.LunationPhases[i] < ephemeris.MidnightJulianDay) {
        ++i;
    }
    if (ephemeris.NextPhaseJulianDay == ephemeris.LunationPhases[i]) {
        return; // the same phase as the day before, with its distance
    }
    ephemeris.NextPhaseJulianDay = ephemeris.LunationPhases[i];
    const PhaseKind kind = PhaseKindOf(ephemeris.LunationQuarter + i);
    ephemeris.NextPhaseKind = static_cast<int16_t>(kind);
    const bool syzygy = kind == PhaseKind::NewMoon || kind == PhaseKind::FullMoon;
    ephemeris.NextPhaseDistanceKm = syzygy ? MoonDistanceKm(ephemeris.NextPhaseJulianDay) : 0;
}

void FindNextEclipse(const ObserverLocation& location, DailyEphemeris& ephemeris) {
    const JulianDay midnight = ephemeris.MidnightJulianDay;
    if (!(ephemeris.NextEclipseSoughtFrom <= midnight &&
          midnight <= ephemeris.NextEclipse.Greatest)) {
        ephemeris.NextEclipse = NextEclipse(midnight);
        ephemeris.NextEclipseSoughtFrom = midnight;
    } else if (ephemeris.NextEclipseSeenFrom.Longitude == location.Longitude &&
               ephemeris.NextEclipseSeenFrom.Latitude == location.Latitude) {
        return; // the same eclipse seen from the same place
    }
    const Eclipse& eclipse = ephemeris.NextEclipse;
    ephemeris.NextEclipseSeenFrom = location;
    ephemeris.NextEclipseMoonUp =
        eclipse.Body == EclipseBody::Lunar &&
        MoonAltitudeAt(eclipse.Greatest, location.Longitude, location.Latitude).Up;
}
