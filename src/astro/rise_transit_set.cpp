// Rise, transit and set by iterated three-point interpolation of the body's position
// (Meeus, Astronomical Algorithms, ch. 15, interpolation formula (3.3) of ch. 3).
#include "astro/rise_transit_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/horizon.h"
#include "astro/julian_day.h"

namespace {

constexpr double SiderealDegreesPerDay = 360.985647;
// A pass whose correction is smaller than this (days, 0.864 s) ends an iteration.
constexpr double ConvergenceLimit = 0.00001;
// A corrected rise or set time outside this range of day fractions marks the event absent.
constexpr double EarliestEventTime = -1;
constexpr double LatestEventTime = 2;

// The body and the observer for one day.
struct DayInput {
    double SiderealDegrees; // apparent sidereal time at local midnight
    double Longitude;       // west-positive
    double Latitude;
    double Ra[3];  // right ascensions at the previous, this and the next local midnight
    double Dec[3]; // declinations at the same instants
};

// Where the body stands at day fraction m: local hour angle in [-180, 180] and declination.
struct PassState {
    double HourAngle;
    double Declination;
};

// Three-point interpolation at n days from the middle value y2, with the first
// differences a = y2 - y1 and b = y3 - y2.
double InterpolateDifferences(double n, double y2, double a, double b) {
    return y2 + (n / 2) * (a + b + n * (b - a)); // (3.3)
}

// A difference of right ascensions, a decrease read as growth through 360 degrees.
double GrowthThrough360(double difference) {
    return difference < 0 ? difference + 360 : difference;
}

// The body at day fraction m from local midnight, its position interpolated at m + DeltaT.
PassState StateAt(const DayInput& in, double m) {
    const double sidereal = Normalize(360, in.SiderealDegrees + SiderealDegreesPerDay * m);
    const double n = m + DeltaTDays;
    const double ra = InterpolateAngle(n, in.Ra[0], in.Ra[1], in.Ra[2]);
    const double hourAngle = Normalize(360, 180 + sidereal - in.Longitude - ra) - 180;
    return {hourAngle, Interpolate(n, in.Dec[0], in.Dec[1], in.Dec[2])};
}

// A rise or set: its day fraction and azimuth, or a marker and NoAzimuth.
struct Event {
    double Time;
    double Azimuth;
};

// Iterates a rise or set from the starting day fraction m until the altitude h0 is reached
// within ConvergenceLimit; an event carried before -1 or beyond 2 days, one whose time
// became undefined or one still unsettled after MaxSolverPasses is absent.
Event IterateEvent(const DayInput& in, double h0, double m) {
    for (int pass = 0; pass < MaxSolverPasses; ++pass) {
        const PassState s = StateAt(in, m);
        const double altitude = AltitudeFromHourAngle(s.HourAngle, s.Declination, in.Latitude);
        const double correction = (altitude - h0) / (360 * CosDeg(s.Declination) *
                                                     CosDeg(in.Latitude) * SinDeg(s.HourAngle));
        m += correction;
        if (m < EarliestEventTime) {
            return {NeverRisesMarker, NoAzimuth};
        }
        if (m < 0) {
            // Before local midnight: search again one day later.
            m = m - correction + 1;
        }
        if (m > LatestEventTime) {
            return {NeverSetsMarker, NoAzimuth};
        }
        if (std::isnan(m)) {
            return {NeverRisesMarker, NoAzimuth};
        }
        if (std::fabs(correction) < ConvergenceLimit) {
            return {m, AzimuthFromHourAngle(s.HourAngle, s.Declination, in.Latitude)};
        }
    }
    return {NeverRisesMarker, NoAzimuth};
}

} // namespace

double Interpolate(double n, double y1, double y2, double y3) {
    return InterpolateDifferences(n, y2, y2 - y1, y3 - y2);
}

double InterpolateAngle(double n, double y1, double y2, double y3) {
    return InterpolateDifferences(n, y2, GrowthThrough360(y2 - y1), GrowthThrough360(y3 - y2));
}

double RiseSetHourAngleCosine(double h0, double latitude, double declination) {
    return (SinDeg(h0) - SinDeg(latitude) * SinDeg(declination)) /
           (CosDeg(latitude) * CosDeg(declination)); // (15.1)
}

RiseTransitSet SolveRiseTransitSet(double h0, double siderealDegrees, double longitude,
                                   double latitude, double ra1, double dec1, double ra2,
                                   double dec2, double ra3, double dec3) {
    const DayInput in{siderealDegrees, longitude, latitude, {ra1, ra2, ra3}, {dec1, dec2, dec3}};
    RiseTransitSet result{};

    // Transit: the hour angle is driven to zero.
    double transit = Normalize(1, (ra2 + longitude - siderealDegrees) / 360); // (15.2)
    PassState s{};
    for (int pass = 0; pass < MaxSolverPasses; ++pass) {
        s = StateAt(in, transit);
        const double correction = -s.HourAngle / 360;
        transit += correction;
        if (std::fabs(correction) < ConvergenceLimit) {
            break;
        }
    }
    result.Transit = transit;
    result.TransitAltitude = AltitudeFromHourAngle(s.HourAngle, s.Declination, latitude);

    const double cosH0 = RiseSetHourAngleCosine(h0, latitude, dec2);
    if (!(cosH0 <= 1)) {
        result.Rise = result.Set = NeverRisesMarker;
        result.RiseAzimuth = result.SetAzimuth = NoAzimuth;
        return result;
    }
    if (cosH0 < -1) {
        result.Rise = result.Set = NeverSetsMarker;
        result.RiseAzimuth = result.SetAzimuth = NoAzimuth;
        return result;
    }
    const double semiArc = AcosDeg(cosH0) / 360; // H0 in days of 360 degrees
    const Event rise = IterateEvent(in, h0, Normalize(1, transit - semiArc));
    const Event set = IterateEvent(in, h0, Normalize(1, transit + semiArc));
    result.Rise = rise.Time;
    result.RiseAzimuth = rise.Azimuth;
    result.Set = set.Time;
    result.SetAzimuth = set.Azimuth;
    return result;
}
