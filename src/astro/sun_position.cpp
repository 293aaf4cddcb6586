// Fundamental angles, nutation, obliquity and the Sun's apparent longitude (Meeus,
// Astronomical Formulae for Calculators, the chapters on nutation and on solar
// coordinates), epoch 1900 January 0.5.
#include "astro/sun_position.h"

#include "astro/angles.h"

namespace {

// The mean anomaly as the solar-longitude chapter rounds it.
constexpr AnglePolynomial SunLongitudeAnomalyTerms{358.47583, 35999.04975, -0.00015, -0.0000033};
constexpr AnglePolynomial MeanObliquityTerms{23.452294, -0.0130125, -0.00000164, 0.000000503};

// Equation of the centre: coefficient polynomials in T of sin M, sin 2M and sin 3M.
constexpr AnglePolynomial CentreTerms[] = {
    {1.91946, -0.004789, -0.000014, 0}, {0.020094, -0.0001, 0, 0}, {0.000293, 0, 0, 0}};

// Planetary and lunar perturbations of the Sun's longitude: Amplitude (degrees) times the
// sine or cosine of an argument polynomial in T (degrees, used unreduced).
struct Perturbation {
    double Amplitude;
    bool IsSine;
    AnglePolynomial Argument;
};
constexpr Perturbation Perturbations[] = {
    {0.00134, false, {153.23, 22518.7541, 0, 0}},        // Venus
    {0.00154, false, {216.57, 45037.5082, 0, 0}},        // Venus
    {0.002, false, {312.69, 32964.3577, 0, 0}},          // Jupiter
    {0.00179, true, {350.74, 445267.1142, -0.00144, 0}}, // the Moon
    {0.00178, true, {231.19, 20.2, 0, 0}},               // long-period term
};

constexpr double Aberration = -0.00569;          // degrees
constexpr double NutationInLongitude = -0.00479; // degrees, times sin Omega

// Nutation series, in arcseconds: (Coefficient + PerCentury T) times the sine (longitude) or
// the cosine (obliquity) of an integer combination of L, L', M, M' and Omega. The terms
// of the obliquity share their arguments with terms of the longitude, in the same order, so
// one table holds both and each argument's sine and cosine are taken together.
struct NutationCoefficients {
    double Coefficient;
    double PerCentury;
};
struct NutationTerm {
    int L, MoonL, M, MoonM, Node;
    NutationCoefficients Longitude;
    bool HasObliquity;
    NutationCoefficients Obliquity;
};
constexpr NutationTerm NutationTerms[] = {
    {0, 0, 0, 0, 1, {-17.2327, -0.01737}, true, {9.21, 0.00091}},
    {2, 0, 0, 0, 0, {-1.2729, -0.00013}, true, {0.5522, -0.00029}},
    {0, 0, 0, 0, 2, {0.2088, 0}, true, {-0.0904, 0}},
    {0, 2, 0, 0, 0, {-0.2037, 0}, true, {0.0884, 0}},
    {0, 0, 1, 0, 0, {0.1261, -0.00031}, false, {}},
    {0, 0, 0, 1, 0, {0.0675, 0}, false, {}},
    {2, 0, 1, 0, 0, {-0.0497, 0.00012}, true, {0.0216, 0}},
    {0, 2, 0, 0, -1, {-0.0342, 0}, true, {0.0183, 0}},
    {0, 2, 0, 1, 0, {-0.0261, 0}, true, {0.0113, 0}},
    {2, 0, -1, 0, 0, {0.0214, 0}, true, {-0.0093, 0}},
    {2, -2, 0, 1, 0, {-0.0149, 0}, false, {}},
    {2, 0, 0, 0, -1, {0.0124, 0}, true, {-0.0066, 0}},
    {0, 2, 0, -1, 0, {0.0114, 0}, false, {}},
};
constexpr double ArcsecondsPerDegree = 3600.0;

} // namespace

double EvaluateAngle(const AnglePolynomial& angle, double t) {
    return angle.C0 + angle.C1 * t + angle.C2 * t * t + angle.C3 * t * t * t;
}

double MeanAngle(const AnglePolynomial& angle, double t) {
    return Normalize(360, EvaluateAngle(angle, t));
}

double MeanObliquity(double t) {
    return EvaluateAngle(MeanObliquityTerms, t);
}

void Nutation(JulianDay jd, double& longitudeDegrees, double& obliquityDegrees) {
    const double t = CenturiesSince1900(jd);
    const double l = MeanAngle(SunMeanLongitudeTerms, t);
    const double moonL = MeanAngle(MoonMeanLongitudeTerms, t);
    const double m = MeanAngle(SunMeanAnomalyTerms, t);
    const double moonM = MeanAngle(MoonMeanAnomalyTerms, t);
    const double node = MeanAngle(MoonNodeTerms, t);
    const auto argument = [&](const NutationTerm& term) {
        return term.L * l + term.MoonL * moonL + term.M * m + term.MoonM * moonM + term.Node * node;
    };
    const auto amplitude = [t](const NutationCoefficients& c) {
        return c.Coefficient + c.PerCentury * t;
    };
    double longitude = 0;
    double obliquity = 0;
    for (const NutationTerm& term : NutationTerms) {
        if (!term.HasObliquity) {
            longitude += amplitude(term.Longitude) * SinDeg(argument(term));
            continue;
        }
        const CosSin angle = CosSinDeg(argument(term));
        longitude += amplitude(term.Longitude) * angle.Sin;
        obliquity += amplitude(term.Obliquity) * angle.Cos;
    }
    longitudeDegrees = longitude / ArcsecondsPerDegree;
    obliquityDegrees = obliquity / ArcsecondsPerDegree;
}

double SunTrueLongitude(double t, double meanAnomaly) {
    double longitude = MeanAngle(SunMeanLongitudeTerms, t);
    for (int multiple = 1; multiple <= 3; ++multiple) {
        longitude += EvaluateAngle(CentreTerms[multiple - 1], t) * SinDeg(multiple * meanAnomaly);
    }
    for (const Perturbation& p : Perturbations) {
        const double argument = EvaluateAngle(p.Argument, t);
        longitude += p.Amplitude * (p.IsSine ? SinDeg(argument) : CosDeg(argument));
    }
    return longitude;
}

double SunLongitude(JulianDay jd) {
    const double t = CenturiesSince1900(jd);
    const double meanAnomaly = MeanAngle(SunLongitudeAnomalyTerms, t);
    return SunTrueLongitude(t, meanAnomaly) + Aberration +
           NutationInLongitude * SinDeg(MeanAngle(MoonNodeTerms, t));
}
