// Greenwich mean and apparent sidereal time (Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 12): the mean time at 0 h UT from the IAU 1982 expression (12.3) in centuries from
// J2000.0, plus the sidereal rate times the UT hours, and the nutation in right ascension.
#include "astro/sidereal_time.h"

#include "astro/angles.h"
#include "astro/sun_position.h"

namespace {

// Sidereal time at 0 h UT in seconds of time: c0 + c1 T + c2 T^2 + c3 T^3 (12.3) p. 87.
constexpr double SiderealAtJ2000Seconds = 24110.54841;
constexpr double SiderealSecondsPerCentury = 8640184.812866;
constexpr double SiderealSecondsPerCenturySquared = 0.093104;
constexpr double SiderealSecondsPerCenturyCubed = -0.0000062;
constexpr double J2000 = 2451545.0; // Julian day of 2000 January 1.5
constexpr double DaysPerJulianCentury = 36525;
constexpr double SecondsPerDay = 86400;
constexpr double HoursPerDay = 24.0;
// Sidereal hours per hour of mean (UT) time.
constexpr double SiderealHoursPerSolarHour = 1.00273790935;

} // namespace

double MeanSiderealHours(JulianDay midnightJd, double hours) {
    const double t = (midnightJd - J2000) / DaysPerJulianCentury;
    const double seconds =
        SiderealAtJ2000Seconds +
        t * (SiderealSecondsPerCentury +
             t * (SiderealSecondsPerCenturySquared + t * SiderealSecondsPerCenturyCubed));
    const double atMidnight = HoursPerDay * FracPart(FracPart(seconds / SecondsPerDay) + 1);
    return atMidnight + SiderealHoursPerSolarHour * hours;
}

double ApparentSiderealHours(JulianDay midnightJd, double hours) {
    double nutationInLongitude = 0;
    double nutationInObliquity = 0;
    Nutation(midnightJd, nutationInLongitude, nutationInObliquity);
    const double obliquity = MeanObliquity(CenturiesSince1900(midnightJd)) + nutationInObliquity;
    return MeanSiderealHours(midnightJd, hours) +
           nutationInLongitude * CosDeg(obliquity) / DegreesPerSiderealHour;
}
