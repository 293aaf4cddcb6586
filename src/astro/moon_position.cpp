// The Moon's position from the lunar series (Meeus, Astronomical Formulae for Calculators,
// ch. 30): fundamental arguments, their additive corrections, and the sums of the 50
// longitude, 45 latitude and 30 parallax terms.
#include "astro/moon_position.h"

#include "astro/angles.h"
#include "astro/horizon.h"
#include "astro/sun_position.h"

namespace {

constexpr double ParallaxConstant = 0.950724; // degrees, the mean horizontal parallax

// D, the Moon's mean elongation from the Sun, and F, its mean distance from its ascending node.
constexpr AnglePolynomial MoonMeanElongationTerms{350.737486, 445267.1142, -0.001436, 0.0000019};
constexpr AnglePolynomial MoonNodeDistanceTerms{11.250889, 483202.0251, -0.003211, -0.0000003};

// Argument of the long-period term shared by F and the latitude factor, degrees.
double NodeTermArgument(double t, double node) {
    return node + 275.05 - 2.3 * t;
}

} // namespace

LunarArguments MeanLunarArguments(double t) {
    return {MeanAngle(MoonMeanLongitudeTerms, t), MeanAngle(SunMeanAnomalyTerms, t),
            MeanAngle(MoonMeanAnomalyTerms, t),   MeanAngle(MoonMeanElongationTerms, t),
            MeanAngle(MoonNodeDistanceTerms, t),  MeanAngle(MoonNodeTerms, t),
            1 - 0.002495 * t - 0.00000752 * t * t};
}

void CorrectLunarArguments(double t, LunarArguments& arguments) {
    const double a = SinDeg(51.2 + 20.2 * t);
    const double e = 0.003964 * SinDeg(346.56 + 132.87 * t - 0.0091731 * t * t);
    const double s = SinDeg(arguments.Node);
    arguments.MeanLongitude += 0.000233 * a + e + 0.001964 * s;
    arguments.SunAnomaly -= 0.001778 * a;
    arguments.MoonAnomaly += 0.000817 * a + e + 0.002541 * s;
    arguments.Elongation += 0.002011 * a + e + 0.001964 * s;
    arguments.NodeDistance +=
        e - 0.024691 * s - 0.004328 * SinDeg(NodeTermArgument(t, arguments.Node));
}

double LatitudeNodeFactor(double t, double node) {
    return 1 - 0.0004664 * CosDeg(node) - 0.0000754 * CosDeg(NodeTermArgument(t, node));
}

void MoonPosition(JulianDay jd, double& longitude, double& latitude, double& parallax) {
    const double t = CenturiesSince1900(jd);
    LunarArguments arguments = MeanLunarArguments(t);
    CorrectLunarArguments(t, arguments);
    const LunarTermAngles angles = PrepareTermAngles(arguments);
    longitude = arguments.MeanLongitude + SumSineTerms(LongitudeTerms, angles);
    latitude = SumSineTerms(LatitudeTerms, angles) * LatitudeNodeFactor(t, arguments.Node);
    parallax = ParallaxConstant + SumCosineTerms(ParallaxTerms, angles);
}

void MoonEquatorialPosition(JulianDay jd, double& rightAscension, double& declination,
                            double& parallax) {
    double longitude = 0;
    double latitude = 0;
    MoonPosition(jd, longitude, latitude, parallax);
    EclipticToEquatorial(jd, longitude, latitude, rightAscension, declination);
}
