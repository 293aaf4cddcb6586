// The day's basic time values and the previous local day's Sun and Moon events, from the
// rise, transit and set solver (Meeus, Astronomical Algorithms, ch. 15) fed with the
// positions of Meeus, Astronomical Formulae for Calculators. Every Julian day here is on
// the universal-time scale that the local date and UtOffsetHours give.
#include "astro/daily_ephemeris.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/horizon.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "astro/sun_position.h"

namespace {

constexpr double EarthRadiusFeet = 20902244;
constexpr double EarthDiameterFeet = 41804488;
constexpr double HoursPerDay = 24.0;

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

DayPositions SunDayPositions(JulianDay firstInstant) {
    DayPositions positions{};
    for (int i = 0; i < 3; ++i) {
        const JulianDay instant = firstInstant + i;
        EclipticToEquatorial(instant, SunLongitude(instant), 0, positions.RightAscension[i],
                             positions.Declination[i]);
    }
    return positions;
}

DayPositions MoonDayPositions(JulianDay firstInstant) {
    DayPositions positions{};
    for (int i = 0; i < 3; ++i) {
        const JulianDay instant = firstInstant + i;
        double longitude = 0;
        double latitude = 0;
        MoonPosition(instant, longitude, latitude, positions.Parallax[i]);
        EclipticToEquatorial(instant, longitude, latitude, positions.RightAscension[i],
                             positions.Declination[i]);
    }
    return positions;
}

double MoonStandardAltitude(double parallax) {
    return MoonParallaxFactor * parallax - HorizonRefraction;
}

double LocalMidnightSiderealDegrees(JulianDay dateJulianDay, double utOffsetHours) {
    return DegreesPerSiderealHour * ApparentSiderealHours(dateJulianDay, utOffsetHours);
}

RiseTransitSet SolveDay(double h0, double siderealDegrees, const ObserverLocation& location,
                        const DayPositions& positions) {
    const double* ra = positions.RightAscension;
    const double* dec = positions.Declination;
    return SolveRiseTransitSet(h0, siderealDegrees, location.Longitude, location.Latitude, ra[0],
                               dec[0], ra[1], dec[1], ra[2], dec[2]);
}

void ComputeDayBasics(const ClockState& clock, const ObserverLocation& location,
                      DailyEphemeris& ephemeris) {
    ephemeris.HorizonDip = HorizonDipDegrees(location.AltitudeFeet);
    ephemeris.DateJulianDay = JulianDayFromDate(clock.Year, clock.Month, clock.Day, 0);
    ephemeris.MidnightJulianDay = ephemeris.DateJulianDay + clock.UtOffsetHours / HoursPerDay;
}

void ComputePreviousDaySun(const Settings& settings, const ClockState& clock,
                           const ObserverLocation& location, DailyEphemeris& ephemeris) {
    const double sidereal =
        LocalMidnightSiderealDegrees(ephemeris.DateJulianDay - 1, clock.UtOffsetHours);
    const RiseTransitSet sun = SolveDay(SunStandardAltitude + ephemeris.HorizonDip, sidereal,
                                        location, SunDayPositions(ephemeris.MidnightJulianDay - 2));
    ephemeris.PrevSunRise = sun.Rise + settings.LLEastOb * SecondInDays;
    ephemeris.PrevSunSet = sun.Set - settings.LLWestOb * SecondInDays;
}

void ComputePreviousDayMoon(const Settings& settings, const ClockState& clock,
                            const ObserverLocation& location, DailyEphemeris& ephemeris) {
    const double sidereal =
        LocalMidnightSiderealDegrees(ephemeris.DateJulianDay - 1, clock.UtOffsetHours);
    const DayPositions moon = MoonDayPositions(ephemeris.MidnightJulianDay - 2);
    const RiseTransitSet events = SolveDay(
        MoonStandardAltitude(moon.Parallax[1]) + ephemeris.HorizonDip, sidereal, location, moon);
    ephemeris.PrevMoonTransit = events.Transit;
    ephemeris.PrevMoonSet = events.Set - settings.LLWestOb * SecondInDays;
}
