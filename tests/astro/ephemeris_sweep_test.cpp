// Runs the daily computations over a coarse grid of places, dates and altitudes and checks
// that every result is finite, that every time shown lies within its day or is a marker,
// and that every day up to 60 degrees of latitude has its sunrise, transit and sunset.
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

// A time shown for the day: within [0, 1), or one of the markers.
bool IsShownTime(double time) {
    return HappensInDay(time) || time == NoEventTodayMarker || time == NeverRisesMarker ||
           time == NeverSetsMarker;
}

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
    EXPECT_TRUE(AllFinite(
        {e.DateJulianDay, e.MidnightJulianDay, e.HorizonDip, e.PrevSunRise, e.PrevSunSet}))
        << p;
    for (const int twilight : {0, 1}) {
        options.LLTwiCiv = static_cast<int16_t>(twilight);
        for (const RunEvents which : {RunEvents::Sun, RunEvents::Twilight, RunEvents::Moon}) {
            const DayEvents d = ComputeDayEvents(options, clock, location, which, e);
            EXPECT_TRUE(AllFinite({d.Rise, d.Transit, d.Set, d.RiseAzimuth, d.SetAzimuth,
                                   d.TransitAltitude, d.SetAfterRise}))
                << p;
            EXPECT_EQ(HappensInDay(d.Rise), d.RiseAzimuth != NoAzimuth) << p;
            EXPECT_EQ(HappensInDay(d.Set), d.SetAzimuth != NoAzimuth) << p;
            EXPECT_TRUE(IsShownTime(d.Rise) && IsShownTime(d.Transit) && IsShownTime(d.Set))
                << p << ", events " << static_cast<int>(which) << ": " << d.Rise << " " << d.Transit
                << " " << d.Set;
        }
    }
    const DayEvents sun = ComputeDayEvents(options, clock, location, RunEvents::Sun, e);
    if (std::fabs(p.Latitude) <= ConvergedLatitudeLimit) {
        EXPECT_TRUE(HappensInDay(sun.Rise) && HappensInDay(sun.Set) && HappensInDay(sun.Transit))
            << p << ": sunrise " << sun.Rise << ", sunset " << sun.Set;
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
