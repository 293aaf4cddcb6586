// Ecliptic to equatorial and equatorial to horizontal coordinates (Meeus, Astronomical
// Formulae for Calculators, the chapter on transformation of coordinates), and refraction
// by Saemundsson's formula (Meeus, Astronomical Algorithms, ch. 16).
#include "astro/horizon.h"

#include "astro/angles.h"
#include "astro/sun_position.h"

namespace {

// Obliquity for apparent positions: mean obliquity plus this amplitude times cos Omega.
constexpr double ObliquityNutationAmplitude = 0.00256; // degrees

// Saemundsson's refraction in arcminutes: A / tan(h + B / (h + C)) + Zero, with h in
// degrees; Zero makes it vanish at the zenith. The formula has a pole at h = -C.
constexpr double RefractionScale = 1.02;             // arcminutes
constexpr double RefractionNumerator = 10.3;         // degrees squared
constexpr double RefractionPoleOffset = 5.11;        // degrees
constexpr double RefractionZenithOffset = 0.0019279; // arcminutes
constexpr double ArcminutesPerDegree = 60.0;

} // namespace

void EclipticToEquatorial(JulianDay jd, double eclipticLongitude, double eclipticLatitude,
                          double& rightAscension, double& declination) {
    const double t = CenturiesSince1900(jd);
    const double obliquity =
        MeanObliquity(t) + ObliquityNutationAmplitude * CosDeg(MeanAngle(MoonNodeTerms, t));
    const CosSin epsilon = CosSinDeg(obliquity);
    const CosSin lambda = CosSinDeg(eclipticLongitude);
    const CosSin beta = CosSinDeg(eclipticLatitude);
    const double y = lambda.Sin * epsilon.Cos - TanDeg(eclipticLatitude) * epsilon.Sin;
    const double x = lambda.Cos;
    rightAscension = AtanDeg(y / x);
    if (x < 0) {
        rightAscension += 180;
    } else if (y < 0) {
        rightAscension += 360;
    }
    declination = AsinDeg(beta.Sin * epsilon.Cos + beta.Cos * epsilon.Sin * lambda.Sin);
}

double AltitudeFromSines(const HorizonSines& s) {
    return AsinDeg(s.SinLatitude * s.SinDeclination +
                   s.CosLatitude * s.CosDeclination * s.CosHourAngle);
}

double AzimuthFromSines(const HorizonSines& s) {
    // Counted from the south toward the west, then turned to count from the north.
    const double fromSouth =
        Atan2Deg(s.SinHourAngle, s.CosHourAngle * s.SinLatitude -
                                     s.SinDeclination / s.CosDeclination * s.CosLatitude);
    return Normalize(360, fromSouth + 180);
}

namespace {

HorizonSines SinesOf(double hourAngle, double declination, double latitude) {
    return {SinDeg(hourAngle),   CosDeg(hourAngle), SinDeg(declination),
            CosDeg(declination), SinDeg(latitude),  CosDeg(latitude)};
}

} // namespace

double AltitudeFromHourAngle(double hourAngle, double declination, double latitude) {
    return AltitudeFromSines(SinesOf(hourAngle, declination, latitude));
}

double AzimuthFromHourAngle(double hourAngle, double declination, double latitude) {
    return AzimuthFromSines(SinesOf(hourAngle, declination, latitude));
}

void EquatorialToHorizon(double rightAscension, double declination, double siderealDegrees,
                         double longitude, double latitude, double& altitude, double& azimuth) {
    const double hourAngle = siderealDegrees - longitude - rightAscension;
    altitude = AltitudeFromHourAngle(hourAngle, declination, latitude);
    azimuth = AzimuthFromHourAngle(hourAngle, declination, latitude);
}

double ApplyRefraction(double altitude, bool correctForRefraction) {
    if (!correctForRefraction || altitude + RefractionPoleOffset == 0) {
        return altitude;
    }
    const double refraction = // (16.4)
        RefractionScale /
            TanDeg(altitude + RefractionNumerator / (altitude + RefractionPoleOffset)) +
        RefractionZenithOffset;
    return altitude + refraction / ArcminutesPerDegree;
}
