// Rise, transit and set of the Sun or the Moon for one local day by iterated three-point
// interpolation (Meeus, Astronomical Algorithms, ch. 15 "Rising, Transit, and Setting",
// with the interpolation of ch. 3). Times are fractions of the local day counted from
// local midnight (clock hours = 24 x fraction); angles are degrees; longitude is positive
// west; azimuths are counted from north through east.
#pragma once

// A rise or set absent because the body stays below the event altitude.
inline constexpr double NeverRisesMarker = -99;
// A rise or set absent because the body stays above the event altitude.
inline constexpr double NeverSetsMarker = 99;
// The azimuth of an absent rise or set.
inline constexpr double NoAzimuth = -1;
// Most passes any of the solver's iterations makes. The Sun and Moon need at most six at
// latitudes up to 60 degrees; a grazing rise or set near the polar circles is bracketed and
// halved, which settles it in about twenty. The transit keeps the value of its last pass.
inline constexpr int MaxSolverPasses = 50;

// One pass of the body over the meridian and the rise before it and the set after it.
struct RiseTransitSet {
    double Rise;            // day fraction, up to about half a day before Transit, or a marker
    double Transit;         // day fraction, about [0, 1] (not wrapped)
    double Set;             // day fraction, up to about half a day after Transit, or a marker
    double RiseAzimuth;     // degrees, or NoAzimuth
    double TransitAltitude; // geometric altitude at transit, degrees
    double SetAzimuth;      // degrees, or NoAzimuth
};

// Three-point interpolation at n (days from the middle value) of right ascensions y1, y2,
// y3 in degrees one day apart; a decrease from one value to the next is read as growth
// through 360. The result is not reduced.
double InterpolateAngle(double n, double y1, double y2, double y3);

// Three-point interpolation at n of values one day apart (declinations), as they are.
double Interpolate(double n, double y1, double y2, double y3);

// Solves one local day for a body crossing the altitude h0 (degrees): its transit, searched
// from a first estimate within the day, and the rise and set of that same pass. The rise is marked
// NeverRisesMarker when the body culminates below h0, NeverSetsMarker when it stays above h0
// at its lower culmination before the transit; the set likewise with the lower culmination
// after it. A day's own events are picked from the passes of neighbouring days by the
// caller. siderealDegrees is
// the apparent Greenwich sidereal time at local midnight in degrees; deltaTDays is Delta T
// (TT - UT) in days; longitude (west-positive) and latitude are the observer's; ra1/dec1,
// ra2/dec2, ra3/dec3 are the body's right ascension and declination in degrees at the
// previous, this and the next local midnight read on the dynamical scale (the series
// evaluated at those instants' Julian days as they stand), so the body at UT day fraction m
// is interpolated at m + deltaTDays.
RiseTransitSet SolveRiseTransitSet(double h0, double siderealDegrees, double deltaTDays,
                                   double longitude, double latitude, double ra1, double dec1,
                                   double ra2, double dec2, double ra3, double dec3);

// SolveRiseTransitSet for two altitudes of the same body on the same day (sunrise and
// twilight), the transit found once.
void SolveRiseTransitSetPair(double h0First, double h0Second, double siderealDegrees,
                             double deltaTDays, double longitude, double latitude, double ra1,
                             double dec1, double ra2, double dec2, double ra3, double dec3,
                             RiseTransitSet& first, RiseTransitSet& second);
