// Eclipses from Meeus, Astronomical Algorithms, ch. 54: the syzygy's mean instant and
// arguments, the test |sin F| <= 0.36 for the nearness of a node, the corrections to the
// instant of greatest eclipse, and P, Q, W, gamma and u of the shadow geometry. Example 54.a
// works the solar eclipse of 1993 May 21, Example 54.b the lunar eclipse of 1997 September 16.
// A lunar eclipse is then measured on the lunar series of moon_position and the Sun's
// longitude of sun_position, both taken in dynamical time.
#include "astro/eclipses.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/day_runs.h"
#include "astro/dynamical_time.h"
#include "astro/horizon.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "astro/sun_position.h"

namespace {

constexpr double LunationsPerYear = 12.3685;    // k = (year - 2000) x 12.3685
constexpr double LunationsPerCentury = 1236.85; // T = k / 1236.85
constexpr double DaysPerJulianYear = 365.25;
constexpr JulianDay J2000 = 2451545.0;
constexpr double NodeLimit = 0.36; // no eclipse when |sin F| exceeds it
// Eclipses of one body follow each other within 6 lunations at most (eclipse seasons are
// 173 days apart); the search stops after twice that many syzygies.
constexpr int MaxSyzygiesSearched = 14;

// Shadow limits in the fundamental plane, Earth radii (the text after (54.1)).
constexpr double CentralLimit = 0.9972;        // the axis meets the Earth (its flattening taken in)
constexpr double PenumbraReach = 1.5433;       // plus u: the penumbra touches the Earth
constexpr double PenumbraRadius = 0.5461;      // plus u: radius of the penumbra
constexpr double HybridFactor = 0.00464;       // times sqrt(1 - gamma^2): the hybrid limit
constexpr double LunarPenumbraRadius = 1.5573; // plus u
constexpr double MoonDiameter = 0.5450;        // Earth radii, with the shadow enlargement

// The mean syzygy and the corrections of ch. 54 that the instant and the geometry share.
struct SyzygyArguments {
    double Jde;       // mean instant, (49.1) as used in ch. 54
    double M, MPrime; // the Sun's and the Moon's mean anomalies, degrees
    double F1;        // argument of latitude corrected for the node, degrees
    double Omega;     // longitude of the ascending node, degrees
    double A1;        // degrees
    double E;         // eccentricity factor of the Earth's orbit
    double F;         // argument of latitude, degrees
};

SyzygyArguments ArgumentsOf(double k) {
    const double t = k / LunationsPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    SyzygyArguments a{};
    a.Jde =
        2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    a.M = Normalize(360, 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    a.MPrime = Normalize(360, 201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 -
                                  0.000000058 * t4);
    a.F = Normalize(360, 160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 +
                             0.000000011 * t4);
    a.Omega = Normalize(360, 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
    a.E = 1 - 0.002516 * t - 0.0000074 * t2;
    a.F1 = a.F - 0.02665 * SinDeg(a.Omega);
    a.A1 = 299.77 + 0.107408 * k - 0.009173 * t2;
    return a;
}

// The corrections to the mean instant, days: the first two terms differ for the New Moon
// (solar) and the Full Moon (lunar).
double GreatestEclipseCorrection(const SyzygyArguments& a, bool solar) {
    const double m = a.M, mp = a.MPrime, f1 = a.F1, e = a.E;
    return (solar ? -0.4075 : -0.4065) * SinDeg(mp) + (solar ? 0.1721 : 0.1727) * e * SinDeg(m) +
           0.0161 * SinDeg(2 * mp) - 0.0097 * SinDeg(2 * f1) + 0.0073 * e * SinDeg(mp - m) -
           0.0050 * e * SinDeg(mp + m) - 0.0023 * SinDeg(mp - 2 * f1) + 0.0021 * e * SinDeg(2 * m) +
           0.0012 * SinDeg(mp + 2 * f1) + 0.0006 * e * SinDeg(2 * mp + m) -
           0.0004 * SinDeg(3 * mp) - 0.0003 * e * SinDeg(m + 2 * f1) + 0.0003 * SinDeg(a.A1) -
           0.0002 * e * SinDeg(m - 2 * f1) - 0.0002 * e * SinDeg(2 * mp - m) -
           0.0002 * SinDeg(a.Omega);
}

// gamma and u of the shadow geometry.
void ShadowGeometry(const SyzygyArguments& a, double& gamma, double& u) {
    const double m = a.M, mp = a.MPrime, f1 = a.F1, e = a.E;
    const double p = 0.2070 * e * SinDeg(m) + 0.0024 * e * SinDeg(2 * m) - 0.0392 * SinDeg(mp) +
                     0.0116 * SinDeg(2 * mp) - 0.0073 * e * SinDeg(mp + m) +
                     0.0067 * e * SinDeg(mp - m) + 0.0118 * SinDeg(2 * f1);
    const double q = 5.2207 - 0.0048 * e * CosDeg(m) + 0.0020 * e * CosDeg(2 * m) -
                     0.3299 * CosDeg(mp) - 0.0060 * e * CosDeg(mp + m) +
                     0.0041 * e * CosDeg(mp - m);
    const double w = std::abs(CosDeg(f1));
    gamma = (p * CosDeg(f1) + q * SinDeg(f1)) * (1 - 0.0048 * w);
    u = 0.0059 + 0.0046 * e * CosDeg(m) - 0.0182 * CosDeg(mp) + 0.0004 * CosDeg(2 * mp) -
        0.0005 * CosDeg(m + mp);
}

// Kind and magnitude of a solar eclipse from gamma and u; false when the penumbra misses
// the Earth.
bool ClassifySolar(Eclipse& eclipse, double u) {
    const double g = std::abs(eclipse.Gamma);
    if (g > PenumbraReach + u) {
        return false;
    }
    if (g < CentralLimit) {
        // On the central line the surface lies sqrt(1 - gamma^2) nearer the Moon than the
        // fundamental plane, where both cones are wider by that times their slope.
        const double nearer = HybridFactor * std::sqrt(1 - g * g);
        const double umbra = u - nearer;
        const double penumbra = PenumbraRadius + u + nearer;
        eclipse.Kind = u < 0       ? EclipseKind::Total
                       : umbra < 0 ? EclipseKind::Hybrid
                                   : EclipseKind::Annular;
        eclipse.Magnitude = (penumbra - umbra) / (penumbra + umbra);
        return true;
    }
    // Not central: the umbra or antumbra may still graze the Earth beyond its limb.
    if (g < CentralLimit + std::abs(u)) {
        eclipse.Kind = u < 0 ? EclipseKind::Total : EclipseKind::Annular;
    } else {
        eclipse.Kind = EclipseKind::Partial;
    }
    eclipse.Magnitude = (PenumbraReach + u - g) / (PenumbraRadius + 2 * u);
    return true;
}

// Lunar shadow constants: the Moon's radius over its parallax (sin s = 0.272481 sin pi, Meeus
// ch. 55), the Sun's semidiameter and parallax at 1 AU, the enlargement of the shadow by the
// atmosphere, and the factor that takes the parallax to the Earth's mean radius at the
// latitudes the shadow's edge crosses.
constexpr double MoonRadiusOverParallax = 0.272481;
constexpr double SunSemidiameterAt1Au = 959.63 / 3600; // degrees
constexpr double SunParallaxAt1Au = 8.794 / 3600;      // degrees
constexpr double ShadowEnlargement = 1.02;
constexpr double ParallaxToMeanRadius = 0.99834;
// Meeus' penumbral magnitude, below which the short formulas see no eclipse, misses the
// faintest penumbral ones; candidates down to this value are measured.
constexpr double LunarCandidateMargin = -0.1;
// The measured instant is sought this far (days) on either side of Meeus' instant, to a
// second.
constexpr double LunarSearchHalfWidth = 0.05;
constexpr double LunarSearchTolerance = 1.0 / 86400;

// The Sun's distance from the Earth in AU for the Sun's mean anomaly in degrees (the
// Astronomical Almanac's low-precision formula).
double SunDistanceAu(double meanAnomaly) {
    return 1.00014 - 0.01671 * CosDeg(meanAnomaly) - 0.00014 * CosDeg(2 * meanAnomaly);
}

// Where the Moon stands against the Earth's shadow at a Julian Ephemeris Day.
struct MoonInShadow {
    double Separation;   // the Moon's centre from the shadow's axis, degrees
    double MoonParallax; // degrees
    double LatitudeSign; // +1 north of the ecliptic, -1 south
};

MoonInShadow MoonInShadowAt(JulianDay jde) {
    double longitude = 0;
    double latitude = 0;
    MoonInShadow m{};
    MoonPosition(jde, longitude, latitude, m.MoonParallax);
    double nutationInLongitude = 0;
    double nutationInObliquity = 0;
    Nutation(jde, nutationInLongitude, nutationInObliquity);
    // The shadow's axis points away from the Sun's apparent place; the Sun's latitude is 0.
    const double fromAxis = longitude + nutationInLongitude - (SunLongitude(jde) + 180);
    m.Separation = AcosDeg(CosDeg(fromAxis) * CosDeg(latitude));
    m.LatitudeSign = latitude < 0 ? -1 : 1;
    return m;
}

// Measures a lunar eclipse near Meeus' instant: false when the Moon misses the penumbra.
bool MeasureLunar(Eclipse& eclipse) {
    // Golden-section search for the least separation.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = eclipse.Dynamical - LunarSearchHalfWidth;
    double b = eclipse.Dynamical + LunarSearchHalfWidth;
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double fc = MoonInShadowAt(c).Separation;
    double fd = MoonInShadowAt(d).Separation;
    while (b - a > LunarSearchTolerance) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = MoonInShadowAt(c).Separation;
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = MoonInShadowAt(d).Separation;
        }
    }
    eclipse.Dynamical = (a + b) / 2;
    const MoonInShadow m = MoonInShadowAt(eclipse.Dynamical);

    const double sunDistance =
        SunDistanceAu(MeanAngle(SunMeanAnomalyTerms, CenturiesSince1900(eclipse.Dynamical)));
    const double sunSemidiameter = SunSemidiameterAt1Au / sunDistance;
    const double sunParallax = SunParallaxAt1Au / sunDistance;
    const double moonSemidiameter = MoonRadiusOverParallax * m.MoonParallax;
    const double earthRadius = ParallaxToMeanRadius * m.MoonParallax + sunParallax;
    const double umbra = ShadowEnlargement * (earthRadius - sunSemidiameter);
    const double penumbra = ShadowEnlargement * (earthRadius + sunSemidiameter);
    const double umbral = (umbra + moonSemidiameter - m.Separation) / (2 * moonSemidiameter);
    const double penumbral = (penumbra + moonSemidiameter - m.Separation) / (2 * moonSemidiameter);
    if (penumbral <= 0) {
        return false;
    }
    eclipse.Kind = umbral >= 1  ? EclipseKind::Total
                   : umbral > 0 ? EclipseKind::Partial
                                : EclipseKind::Penumbral;
    eclipse.Magnitude = umbral > 0 ? umbral : penumbral;
    eclipse.Gamma = m.LatitudeSign * m.Separation / m.MoonParallax;
    return true;
}

double SyzygyNumberBefore(JulianDay jd, EclipseBody body) {
    const double year = 2000 + (jd - J2000) / DaysPerJulianYear;
    const double k = std::floor((year - 2000) * LunationsPerYear) - 1;
    return body == EclipseBody::Lunar ? k + 0.5 : k;
}

} // namespace

SyzygyShadow ShadowAtSyzygy(double k) {
    const SyzygyArguments a = ArgumentsOf(k);
    const bool solar = FracPart(std::abs(k)) < 0.25;
    SyzygyShadow shadow{};
    shadow.Dynamical = a.Jde + GreatestEclipseCorrection(a, solar);
    ShadowGeometry(a, shadow.Gamma, shadow.U);
    shadow.NearNode = std::abs(SinDeg(a.F)) <= NodeLimit;
    return shadow;
}

bool EclipseAtSyzygy(double k, Eclipse& eclipse) {
    const SyzygyShadow shadow = ShadowAtSyzygy(k);
    if (!shadow.NearNode) {
        return false;
    }
    Eclipse found{};
    found.Dynamical = shadow.Dynamical;
    found.Gamma = shadow.Gamma;
    if (FracPart(std::abs(k)) < 0.25) {
        found.Body = EclipseBody::Solar;
        if (!ClassifySolar(found, shadow.U)) {
            return false;
        }
    } else {
        found.Body = EclipseBody::Lunar;
        const double meeusPenumbral =
            (LunarPenumbraRadius + shadow.U - std::abs(shadow.Gamma)) / MoonDiameter;
        if (meeusPenumbral < LunarCandidateMargin || !MeasureLunar(found)) {
            return false;
        }
    }
    found.Greatest = UniversalFromDynamical(found.Dynamical);
    eclipse = found;
    return true;
}

Eclipse NextEclipse(JulianDay jd, EclipseBody body) {
    double k = SyzygyNumberBefore(jd, body);
    Eclipse eclipse{};
    for (int searched = 0; searched < MaxSyzygiesSearched; ++searched, k += 1) {
        if (EclipseAtSyzygy(k, eclipse) && eclipse.Greatest >= jd) {
            return eclipse;
        }
    }
    return eclipse;
}

Eclipse NextEclipse(JulianDay jd) {
    const Eclipse solar = NextEclipse(jd, EclipseBody::Solar);
    const Eclipse lunar = NextEclipse(jd, EclipseBody::Lunar);
    return solar.Greatest <= lunar.Greatest ? solar : lunar;
}

MoonAltitude MoonAltitudeAt(JulianDay jd, double longitude, double latitude) {
    constexpr double HoursPerDay = 24;
    double rightAscension = 0;
    double declination = 0;
    double parallax = 0;
    MoonEquatorialPosition(jd, rightAscension, declination, parallax);
    const JulianDay midnight = std::floor(jd - 0.5) + 0.5;
    const double sidereal =
        DegreesPerSiderealHour * ApparentSiderealHours(midnight, (jd - midnight) * HoursPerDay);
    double geocentric = 0;
    double azimuth = 0;
    EquatorialToHorizon(rightAscension, declination, sidereal, longitude, latitude, geocentric,
                        azimuth);
    // Seen from the Earth's surface the Moon stands lower by its parallax in altitude.
    return {geocentric - parallax * CosDeg(geocentric),
            geocentric > MoonStandardAltitude(parallax)};
}
