// Illuminated fraction and principal phases of the Moon (Meeus, Astronomical Formulae for
// Calculators): the fraction from a truncated lunar theory and the Sun's true longitude, the
// phases from the mean lunation with its periodic corrections.
#include "astro/moon_phase.h"

#include <cmath>
#include <span>

#include "astro/angles.h"
#include "astro/dynamical_time.h"
#include "astro/moon_position.h"
#include "astro/sun_position.h"

namespace {

// The illuminated fraction uses the first terms of the full lunar series.
constexpr int16_t IlluminationLongitudeTerms = 7;
constexpr int16_t IlluminationLatitudeTerms = 5;

constexpr JulianDay LunationCountBase = 2415020;      // 1900 January 0.5
constexpr JulianDay FirstMeanNewMoon = 2415020.75933; // the mean New Moon of lunation 0
constexpr double LunationsPerCentury = 1236.853095;   // turns k into centuries
// The first candidate's mean instant lies less than 4.8 days before jd, so the second
// candidate is always late enough; the bound only keeps the search finite for any input.
constexpr int MaxPhasePasses = 4;

// One periodic correction of a phase instant: (Coefficient + PerCentury x t) days times the
// sine of M x M + MPrime x M' + F x F, with the phase's own mean anomalies and argument of
// latitude (degrees).
struct PhaseTerm {
    double Coefficient; // days
    double PerCentury;  // days per century of t
    int8_t M, MPrime, F;
};

// clang-format off
// Each row: coefficient (days), its change per century, multiples of M, M', F.
constexpr PhaseTerm NewAndFullMoonTerms[] = {
    {+0.1734, -0.000393,  1,  0,  0},
    {+0.0021,  0,         2,  0,  0},
    {-0.4068,  0,         0,  1,  0},
    {+0.0161,  0,         0,  2,  0},
    {-0.0004,  0,         0,  3,  0},
    {+0.0104,  0,         0,  0,  2},
    {-0.0051,  0,         1,  1,  0},
    {-0.0074,  0,         1, -1,  0},
    {+0.0004,  0,         1,  0,  2},
    {-0.0004,  0,        -1,  0,  2},
    {-0.0006,  0,         0,  1,  2},
    {+0.0010,  0,         0, -1,  2},
    {+0.0005,  0,         1,  2,  0},
};

constexpr PhaseTerm QuarterTerms[] = {
    {+0.1721, -0.0004,    1,  0,  0},
    {+0.0021,  0,         2,  0,  0},
    {-0.6280,  0,         0,  1,  0},
    {+0.0089,  0,         0,  2,  0},
    {-0.0004,  0,         0,  3,  0},
    {+0.0079,  0,         0,  0,  2},
    {-0.0119,  0,         1,  1,  0},
    {-0.0047,  0,         1, -1,  0},
    {+0.0003,  0,         1,  0,  2},
    {-0.0004,  0,        -1,  0,  2},
    {-0.0006,  0,         0,  1,  2},
    {+0.0021,  0,         0, -1,  2},
    {+0.0003,  0,         1,  2,  0},
    {+0.0004,  0,         1, -2,  0},
    {-0.0003,  0,         2,  1,  0},
};
// clang-format on

// Phase angle of the Moon (degrees, the angle Sun-Moon-Earth) from the geocentric elongation
// psi and the mean anomalies of the Moon and the Sun (degrees).
double PhaseAngle(double psi, double moonAnomaly, double sunAnomaly) {
    return 180 - psi -
           0.1468 * (1 - 0.0549 * SinDeg(moonAnomaly)) / (1 - 0.0167 * SinDeg(sunAnomaly)) *
               SinDeg(psi);
}

// The instant of the principal phase k (quarter lunations since the first mean New Moon) of
// the given kind, as a dynamical-time Julian day.
JulianDay PhaseInstant(double k, PhaseKind kind) {
    const double t = k / LunationsPerCentury; // centuries
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double m = Normalize(360, 359.2242 + 29.10535608 * k - 0.0000333 * t2 - 0.00000347 * t3);
    const double mPrime =
        Normalize(360, 306.0253 + 385.81691806 * k + 0.0107306 * t2 + 0.00001236 * t3);
    const double f = Normalize(360, 21.2964 + 390.67050646 * k - 0.0016528 * t2 - 0.00000239 * t3);
    JulianDay instant = FirstMeanNewMoon + SynodicMonthDays * k + 0.0001178 * t2 -
                        0.000000155 * t3 + 0.00033 * SinDeg(166.56 + 132.87 * t - 0.009173 * t2);

    const bool isQuarter = kind == PhaseKind::FirstQuarter || kind == PhaseKind::LastQuarter;
    const std::span<const PhaseTerm> terms =
        isQuarter ? std::span<const PhaseTerm>(QuarterTerms) : NewAndFullMoonTerms;
    for (const PhaseTerm& term : terms) {
        instant += (term.Coefficient + term.PerCentury * t) *
                   SinDeg(term.M * m + term.MPrime * mPrime + term.F * f);
    }
    const double quarterShift = 0.0028 - 0.0004 * CosDeg(m) + 0.0003 * CosDeg(mPrime); // days
    if (kind == PhaseKind::FirstQuarter) {
        instant += quarterShift;
    } else if (kind == PhaseKind::LastQuarter) {
        instant -= quarterShift;
    }
    return instant;
}

} // namespace

void MoonIllumination(JulianDay jd, double& fraction, double& elongation) {
    const double t = CenturiesSince1900(jd);
    const LunarArguments arguments = MeanLunarArguments(t);
    const double sunLongitude = SunTrueLongitude(t, arguments.SunAnomaly);
    const LunarTermAngles angles = PrepareTermAngles(arguments);
    const double moonLongitude =
        arguments.MeanLongitude +
        SumSineTerms(std::span(LongitudeTerms).first(IlluminationLongitudeTerms), angles);
    const double moonLatitude =
        LatitudeNodeFactor(t, arguments.Node) *
        SumSineTerms(std::span(LatitudeTerms).first(IlluminationLatitudeTerms), angles);
    const double delta = moonLongitude - sunLongitude;
    const double psi = AcosDeg(CosDeg(delta) * CosDeg(moonLatitude));
    const double phaseAngle = PhaseAngle(psi, arguments.MoonAnomaly, arguments.SunAnomaly);
    fraction = (1 + CosDeg(phaseAngle)) / 2;
    elongation = Normalize(360, delta);
}

PhaseKind PhaseKindOf(double quarter) {
    return static_cast<PhaseKind>(static_cast<int16_t>(quarter - 4 * std::floor(quarter / 4)));
}

JulianDay PrincipalPhaseAt(double quarter) {
    return UniversalFromDynamical(PhaseInstant(quarter / 4, PhaseKindOf(quarter)));
}

double LastNewMoonQuarter(JulianDay jd) {
    // The mean New Moon of the lunation is within a day of the true one.
    double quarter = 4 * std::floor((jd - FirstMeanNewMoon) / SynodicMonthDays);
    if (PrincipalPhaseAt(quarter) > jd) {
        quarter -= 4;
    } else if (PrincipalPhaseAt(quarter + 4) <= jd) {
        quarter += 4;
    }
    return quarter;
}

void NextPrincipalPhase(JulianDay jd, JulianDay& phaseJulianDay, PhaseKind& kind) {
    // Quarter lunations since the first mean New Moon, starting at the one whose mean instant
    // lies between 4.8 days before and 2.6 days after jd. Rounding down rather than toward
    // zero keeps that true for instants before 1900 January 0, where the count is negative.
    double quarter = std::floor(4 * (jd - LunationCountBase) / SynodicMonthDays + 0.25);
    for (int pass = 0; pass < MaxPhasePasses; ++pass, quarter += 1) {
        kind = PhaseKindOf(quarter);
        phaseJulianDay = PrincipalPhaseAt(quarter);
        if (jd <= phaseJulianDay) {
            return;
        }
    }
}
