// Greenwich mean and apparent sidereal time (Meeus, Astronomical Formulae for Calculators,
// the chapter on sidereal time): a polynomial in revolutions at 0 h UT plus the sidereal
// rate times the UT hours, and the nutation in right ascension.
#include "astro/sidereal_time.h"

#include "astro/angles.h"
#include "astro/sun_position.h"

namespace {

// Sidereal time at 0 h UT in revolutions: c0 + c1 T + c2 T^2.
constexpr double SiderealAtEpoch = 0.2769194;
constexpr double SiderealPerCentury = 100.0021359;
constexpr double SiderealPerCenturySquared = 0.000001075;
constexpr double HoursPerDay = 24.0;
// Sidereal hours per hour of mean (UT) time.
constexpr double SiderealHoursPerSolarHour = 1.002737908;

} // namespace

double MeanSiderealHours(JulianDay midnightJd, double hours) {
    const double t = CenturiesSince1900(midnightJd);
    const double atMidnight = HoursPerDay * FracPart(SiderealAtEpoch + SiderealPerCentury * t +
                                                     SiderealPerCenturySquared * t * t);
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
