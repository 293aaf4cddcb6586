// Rise, transit and set of the Sun or the Moon for one local day by iterated three-point
// interpolation (Meeus, Astronomical Algorithms, ch. 15 "Rising, Transit, and Setting",
// with the interpolation of ch. 3). Times are fractions of the local day counted from
// local midnight (clock hours = 24 x fraction); angles are degrees; longitude is positive
// west; azimuths are counted from north through east.
#pragma once

// A rise or set absent because the body never reaches the event altitude that day (also
// given to an event the iteration could not settle).
inline constexpr double NeverRisesMarker = -99;
// A rise or set absent because the body never goes below the event altitude that day.
inline constexpr double NeverSetsMarker = 99;
// The azimuth of an absent rise or set.
inline constexpr double NoAzimuth = -1;
// Most passes any of the solver's iterations makes. The Sun and Moon need at most six at
// latitudes up to 60 degrees and a few dozen for grazing events near the polar circles; a
// rise or set still unsettled after this many passes is reported as NeverRisesMarker; the
// transit keeps the value of its last pass.
inline constexpr int MaxSolverPasses = 50;

struct RiseTransitSet {
    double Rise;            // day fraction in [0, 2], or a marker
    double Transit;         // day fraction, about [0, 1] (not wrapped)
    double Set;             // day fraction in [0, 2], or a marker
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

// Cosine of the hour angle at which a body of the given declination crosses the altitude
// h0, for a latitude (all degrees). Above 1 or undefined: the body stays below h0 all day;
// below -1: it stays above.
double RiseSetHourAngleCosine(double h0, double latitude, double declination);

// Solves one local day for a body crossing the altitude h0 (degrees). siderealDegrees is
// the apparent Greenwich sidereal time at local midnight in degrees; longitude (west-
// positive) and latitude are the observer's; ra1/dec1, ra2/dec2, ra3/dec3 are the body's
// right ascension and declination in degrees at the previous, this and the next local
// midnight (as UT instants).
RiseTransitSet SolveRiseTransitSet(double h0, double siderealDegrees, double longitude,
                                   double latitude, double ra1, double dec1, double ra2,
                                   double dec2, double ra3, double dec3);
