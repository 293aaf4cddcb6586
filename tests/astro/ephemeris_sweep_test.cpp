// Runs the daily computations over a coarse grid of places, dates and altitudes and checks
// that every result is finite and that the solver finds every sunrise and sunset that
// exists at latitudes up to 60 degrees.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "astro/daily_ephemeris.h"

namespace {

struct GridPoint {
    double Latitude;
    double Longitude; // west-positive
    int16_t Year, Month, Day;
    double AltitudeFeet;
};

std::ostream& operator<<(std::ostream& out, const GridPoint& p) {
    return out << "latitude " << p.Latitude << ", longitude " << p.Longitude << ", " << p.Year
               << "-" << p.Month << "-" << p.Day << ", " << p.AltitudeFeet << " ft";
}

bool AllFinite(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

bool AllFinite(const RiseTransitSet& r) {
    return AllFinite({r.Rise, r.Transit, r.Set, r.RiseAzimuth, r.TransitAltitude, r.SetAzimuth});
}

bool IsFoundEvent(double time) {
    return time >= 0 && time <= 2;
}

// Standard altitudes (degrees) of sunrise and the three twilights; the dip is added to the
// first.
constexpr double SunAltitudes[] = {SunStandardAltitude, -6, -12, -18};
constexpr double ConvergedLatitudeLimit = 60;

void CheckPoint(const GridPoint& p) {
    Settings options{};
    options.LLEastOb = 30;
    options.LLWestOb = 60;
    ClockState clock{};
    clock.Year = p.Year;
    clock.Month = p.Month;
    clock.Day = p.Day;
    clock.UtOffsetHours = std::round(p.Longitude / 15);
    const ObserverLocation location{p.Longitude, p.Latitude, p.AltitudeFeet, '\''};
    DailyEphemeris e{};

    ComputeDayBasics(clock, location, e);
    ComputePreviousDaySun(options, clock, location, e);
    ComputePreviousDayMoon(options, clock, location, e);
    EXPECT_TRUE(AllFinite({e.DateJulianDay, e.MidnightJulianDay, e.HorizonDip, e.PrevSunRise,
                           e.PrevSunSet, e.PrevMoonTransit, e.PrevMoonSet}))
        << p;

    // The day's own events, as the reports compute them.
    const double sidereal = LocalMidnightSiderealDegrees(e.DateJulianDay, clock.UtOffsetHours);
    const DayPositions sun = SunDayPositions(e.MidnightJulianDay - 1);
    for (const double altitude : SunAltitudes) {
        const double h0 = altitude == SunStandardAltitude ? altitude + e.HorizonDip : altitude;
        const RiseTransitSet r = SolveDay(h0, sidereal, location, sun);
        EXPECT_TRUE(AllFinite(r)) << p << ", Sun at " << h0;
        const double cosH0 = RiseSetHourAngleCosine(h0, p.Latitude, sun.Declination[1]);
        if (std::fabs(p.Latitude) <= ConvergedLatitudeLimit && std::fabs(cosH0) <= 1) {
            EXPECT_TRUE(IsFoundEvent(r.Rise) && IsFoundEvent(r.Set))
                << p << ", Sun at " << h0 << ": rise " << r.Rise << ", set " << r.Set;
        }
    }
    const DayPositions moon = MoonDayPositions(e.MidnightJulianDay - 1);
    const double moonH0 = MoonStandardAltitude(moon.Parallax[1]) + e.HorizonDip;
    const RiseTransitSet r = SolveDay(moonH0, sidereal, location, moon);
    EXPECT_TRUE(AllFinite(r)) << p << ", Moon";
    const double cosH0 = RiseSetHourAngleCosine(moonH0, p.Latitude, moon.Declination[1]);
    if (std::fabs(p.Latitude) <= ConvergedLatitudeLimit && std::fabs(cosH0) <= 1) {
        EXPECT_TRUE(IsFoundEvent(r.Rise) && IsFoundEvent(r.Set))
            << p << ", Moon: rise " << r.Rise << ", set " << r.Set;
    }
}

} // namespace

TEST(EphemerisSweep, FiniteEverywhereAndEverySunriseFoundUpTo60Degrees) {
    constexpr int LatitudeSteps = 16;
    constexpr int Dates = 13;
    for (int i = 0; i <= LatitudeSteps; ++i) {
        const double latitude = -89 + 178.0 * i / LatitudeSteps;
        for (double longitude = -180; longitude <= 180; longitude += 45) {
            for (int k = 0; k < Dates; ++k) {
                // 1950 to 2099, spread over the months and days of the month.
                const auto year = static_cast<int16_t>(k + 1 < Dates ? 1950 + 12 * k : 2099);
                const auto month = static_cast<int16_t>(1 + (5 * k) % 12);
                const auto day = static_cast<int16_t>(1 + (11 * k) % 31);
                for (const double altitude : {-1000.0, 0.0, 30000.0}) {
                    CheckPoint({latitude, longitude, year, month, day, altitude});
                }
            }
        }
    }
}
