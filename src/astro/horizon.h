// Coordinate transforms from the ecliptic to the equator and from the equator to the
// observer's horizon, and the correction of an altitude for atmospheric refraction (Meeus,
// Astronomical Formulae for Calculators, the chapter on transformation of coordinates;
// refraction by Saemundsson's formula). All angles in degrees. Observer longitude is
// positive WEST of Greenwich, latitude positive north; hour angles are positive west of
// the meridian; azimuths are counted from north through east.
#pragma once

#include "astro/julian_day.h"

// Apparent right ascension in [0, 360) and declination of an ecliptic position (longitude
// and latitude in degrees) at a UT instant, with the obliquity corrected for nutation.
void EclipticToEquatorial(JulianDay jd, double eclipticLongitude, double eclipticLatitude,
                          double& rightAscension, double& declination);

// Geometric altitude and azimuth (0..360 from north through east) of a body at right
// ascension and declination, for the apparent Greenwich sidereal time in degrees (not
// reduced) and the observer's west-positive longitude and latitude.
void EquatorialToHorizon(double rightAscension, double declination, double siderealDegrees,
                         double longitude, double latitude, double& altitude, double& azimuth);

// Geometric altitude of a body at a local hour angle (west-positive) and declination, for a
// latitude; all in degrees.
double AltitudeFromHourAngle(double hourAngle, double declination, double latitude);

// Azimuth in [0, 360] from north through east of a body at a local hour angle and
// declination, for a latitude. A body on the meridian north of the zenith gets 360, south
// of it 180.
double AzimuthFromHourAngle(double hourAngle, double declination, double latitude);

// The sines and cosines of the angles of a body's place on the sky and of the observer's
// latitude, for computing several quantities from one set of them.
struct HorizonSines {
    double SinHourAngle, CosHourAngle;
    double SinDeclination, CosDeclination;
    double SinLatitude, CosLatitude;
};

// AltitudeFromHourAngle and AzimuthFromHourAngle from the sines and cosines.
double AltitudeFromSines(const HorizonSines& s);
double AzimuthFromSines(const HorizonSines& s);

// The altitude in degrees plus the atmospheric refraction when correctForRefraction is set
// (the LLAtRefrac setting), otherwise the altitude unchanged. Applied to any altitude,
// negative ones included; at -5.11 degrees, where the formula has a pole, the altitude is
// returned uncorrected.
double ApplyRefraction(double altitude, bool correctForRefraction);
