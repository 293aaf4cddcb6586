// Rise, transit and set by iterated three-point interpolation of the body's position
// (Meeus, Astronomical Algorithms, ch. 15, interpolation formula (3.3) of ch. 3).
#include "astro/rise_transit_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/horizon.h"

namespace {

constexpr double SiderealDegreesPerDay = 360.985647;
// A pass whose correction is smaller than this (days, 0.864 s) ends an iteration.
constexpr double ConvergenceLimit = 0.00001;

// The body and the observer for one day.
struct DayInput {
    double SiderealDegrees; // apparent sidereal time at local midnight
    double DeltaTDays;      // dynamical minus universal time, days
    double Longitude;       // west-positive
    double Latitude;
    double Ra[3];  // right ascensions at the previous, this and the next local midnight
    double Dec[3]; // declinations at the same instants
    double SinLatitude, CosLatitude;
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

// The body at day fraction m from local midnight, its position interpolated at m + Delta T.
PassState StateAt(const DayInput& in, double m) {
    const double sidereal = Normalize(360, in.SiderealDegrees + SiderealDegreesPerDay * m);
    const double n = m + in.DeltaTDays;
    const double ra = InterpolateAngle(n, in.Ra[0], in.Ra[1], in.Ra[2]);
    const double hourAngle = Normalize(360, 180 + sidereal - in.Longitude - ra) - 180;
    return {hourAngle, Interpolate(n, in.Dec[0], in.Dec[1], in.Dec[2])};
}

HorizonSines SinesOf(const DayInput& in, const PassState& s) {
    const double h = s.HourAngle * DegreesToRadians;
    const double d = s.Declination * DegreesToRadians;
    return {std::sin(h), std::cos(h), std::sin(d), std::cos(d), in.SinLatitude, in.CosLatitude};
}

// A rise or set: its day fraction and azimuth, or a marker and NoAzimuth.
struct Event {
    double Time;
    double Azimuth;
};

// Days the body's hour angle takes to grow by 180 degrees: from the upper to the lower
// culmination (half a day for the Sun, about 0.52 day for the Moon).
double HalfPassDays(const DayInput& in) {
    const double raPerDay =
        (GrowthThrough360(in.Ra[1] - in.Ra[0]) + GrowthThrough360(in.Ra[2] - in.Ra[1])) / 2;
    return 180 / (SiderealDegreesPerDay - raPerDay);
}

// One pass of the body: its transit, and the lower culminations before and after it, with
// the body's geometric altitude at each (from the declination there: 90 - |latitude -
// declination| on the meridian above the pole, |latitude + declination| - 90 below it).
struct Pass {
    double Transit;
    double TransitAltitude;
    CosSin TransitDeclination;
    double Lower[2];         // day fractions, before and after the transit
    double LowerAltitude[2]; // degrees
};

Pass FindPass(const DayInput& in, double longitude, double latitude) {
    // Transit: the hour angle is driven to zero.
    double transit = Normalize(1, (in.Ra[1] + longitude - in.SiderealDegrees) / 360); // (15.2)
    PassState s{};
    for (int pass = 0; pass < MaxSolverPasses; ++pass) {
        s = StateAt(in, transit);
        const double correction = -s.HourAngle / 360;
        transit += correction;
        if (std::fabs(correction) < ConvergenceLimit) {
            break;
        }
    }
    Pass p{};
    p.Transit = transit;
    const HorizonSines atTransit = SinesOf(in, s);
    p.TransitDeclination = {atTransit.CosDeclination, atTransit.SinDeclination};
    p.TransitAltitude = AltitudeFromSines(atTransit);
    const double half = HalfPassDays(in);
    for (int side = 0; side < 2; ++side) {
        p.Lower[side] = transit + (side == 0 ? -half : half);
        const double declination = StateAt(in, p.Lower[side]).Declination;
        p.LowerAltitude[side] = std::fabs(latitude + declination) - 90;
    }
    return p;
}

// The rise (side 0) or the set (side 1) of the pass: the crossing of h0 between the transit
// and the lower culmination on that side. The body never rises there when it culminates
// below h0, never sets when it stays above h0 at the lower culmination. Otherwise the
// crossing is bracketed, and Meeus' correction is iterated from the first estimate inside
// the bracket, a step that would leave it being replaced by halving it, so grazing events
// settle too. The azimuth is that of the last pass.
Event FindCrossing(const DayInput& in, double h0, const Pass& pass, double semiArc, int side) {
    if (pass.TransitAltitude < h0) {
        return {NeverRisesMarker, NoAzimuth};
    }
    if (pass.LowerAltitude[side] > h0) {
        return {NeverSetsMarker, NoAzimuth};
    }
    double above = pass.Transit;     // altitude >= h0
    double below = pass.Lower[side]; // altitude <= h0
    double m = pass.Transit + (side == 0 ? -semiArc : semiArc);
    HorizonSines t{};
    for (int passes = 0; passes < MaxSolverPasses; ++passes) {
        t = SinesOf(in, StateAt(in, m));
        const double altitude = AltitudeFromSines(t);
        (altitude >= h0 ? above : below) = m;
        const double correction =
            (altitude - h0) / (360 * t.CosDeclination * t.CosLatitude * t.SinHourAngle);
        double next = m + correction;
        if (!(next > std::fmin(above, below) && next < std::fmax(above, below))) {
            next = (above + below) / 2;
        }
        const bool settled =
            std::fabs(next - m) < ConvergenceLimit || std::fabs(above - below) < ConvergenceLimit;
        m = next;
        if (settled) {
            break;
        }
    }
    return {m, AzimuthFromSines(t)};
}

// Cosine of the hour angle at which the body crosses h0 at the declination of the transit
// (15.1): above 1 or undefined, it stays below h0 all day; below -1, it stays above.
double RiseSetHourAngleCosine(double h0, const DayInput& in, const Pass& pass) {
    return (SinDeg(h0) - in.SinLatitude * pass.TransitDeclination.Sin) /
           (in.CosLatitude * pass.TransitDeclination.Cos);
}

// The rise and set of the pass for h0, starting from half the diurnal arc at the
// declination of the transit.
RiseTransitSet CrossingsOf(const DayInput& in, const Pass& pass, double h0) {
    const double cosH0 = RiseSetHourAngleCosine(h0, in, pass);
    const double semiArc = cosH0 >= 1 ? 0 : cosH0 <= -1 ? 0.5 : AcosDeg(cosH0) / 360;
    const Event rise = FindCrossing(in, h0, pass, semiArc, 0);
    const Event set = FindCrossing(in, h0, pass, semiArc, 1);
    return {rise.Time, pass.Transit, set.Time, rise.Azimuth, pass.TransitAltitude, set.Azimuth};
}

DayInput InputOf(double siderealDegrees, double deltaTDays, double longitude, double latitude,
                 double ra1, double dec1, double ra2, double dec2, double ra3, double dec3) {
    const CosSin phi = CosSinDeg(latitude);
    return {siderealDegrees, deltaTDays,         longitude, latitude,
            {ra1, ra2, ra3}, {dec1, dec2, dec3}, phi.Sin,   phi.Cos};
}

} // namespace

double Interpolate(double n, double y1, double y2, double y3) {
    return InterpolateDifferences(n, y2, y2 - y1, y3 - y2);
}

double InterpolateAngle(double n, double y1, double y2, double y3) {
    return InterpolateDifferences(n, y2, GrowthThrough360(y2 - y1), GrowthThrough360(y3 - y2));
}

RiseTransitSet SolveRiseTransitSet(double h0, double siderealDegrees, double deltaTDays,
                                   double longitude, double latitude, double ra1, double dec1,
                                   double ra2, double dec2, double ra3, double dec3) {
    const DayInput in =
        InputOf(siderealDegrees, deltaTDays, longitude, latitude, ra1, dec1, ra2, dec2, ra3, dec3);
    return CrossingsOf(in, FindPass(in, longitude, latitude), h0);
}

void SolveRiseTransitSetPair(double h0First, double h0Second, double siderealDegrees,
                             double deltaTDays, double longitude, double latitude, double ra1,
                             double dec1, double ra2, double dec2, double ra3, double dec3,
                             RiseTransitSet& first, RiseTransitSet& second) {
    const DayInput in =
        InputOf(siderealDegrees, deltaTDays, longitude, latitude, ra1, dec1, ra2, dec2, ra3, dec3);
    const Pass pass = FindPass(in, longitude, latitude);
    first = CrossingsOf(in, pass, h0First);
    second = CrossingsOf(in, pass, h0Second);
}
