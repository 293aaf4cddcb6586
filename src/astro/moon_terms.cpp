// The periodic terms of the lunar series (Meeus, Astronomical Formulae for Calculators,
// ch. 30), as listed there, and their summation.
#include "astro/moon_terms.h"

#include "astro/angles.h"

// clang-format off
// Each row: coefficient (degrees), multiples of D, M, M', F, power of E.
constexpr LunarTerm LongitudeTerms[LongitudeTermCount] = {
    {+6.288750,  0,  0,  1,  0, 0},
    {+1.274018,  2,  0, -1,  0, 0},
    {+0.658309,  2,  0,  0,  0, 0},
    {+0.213616,  0,  0,  2,  0, 0},
    {-0.185596,  0,  1,  0,  0, 1},
    {-0.114336,  0,  0,  0,  2, 0},
    {+0.058793,  2,  0, -2,  0, 0},
    {+0.057212,  2, -1, -1,  0, 1},
    {+0.053320,  2,  0,  1,  0, 0},
    {+0.045874,  2, -1,  0,  0, 1},
    {+0.041024,  0, -1,  1,  0, 1},
    {-0.034718,  1,  0,  0,  0, 0},
    {-0.030465,  0,  1,  1,  0, 1},
    {+0.015326,  2,  0,  0, -2, 0},
    {-0.012528,  0,  0,  1,  2, 0},
    {-0.010980,  0,  0, -1,  2, 0},
    {+0.010674,  4,  0, -1,  0, 0},
    {+0.010034,  0,  0,  3,  0, 0},
    {+0.008548,  4,  0, -2,  0, 0},
    {-0.007910,  2,  1, -1,  0, 1},
    {-0.006783,  2,  1,  0,  0, 1},
    {+0.005162, -1,  0,  1,  0, 0},
    {+0.005000,  1,  1,  0,  0, 1},
    {+0.004049,  2, -1,  1,  0, 1},
    {+0.003996,  2,  0,  2,  0, 0},
    {+0.003862,  4,  0,  0,  0, 0},
    {+0.003665,  2,  0, -3,  0, 0},
    {+0.002695,  0, -1,  2,  0, 1},
    {+0.002602, -2,  0,  1, -2, 0},
    {+0.002396,  2, -1, -2,  0, 1},
    {-0.002349,  1,  0,  1,  0, 0},
    {+0.002249,  2, -2,  0,  0, 2},
    {-0.002125,  0,  1,  2,  0, 1},
    {-0.002079,  0,  2,  0,  0, 2},
    {+0.002059,  2, -2, -1,  0, 2},
    {-0.001773,  2,  0,  1, -2, 0},
    {-0.001595,  2,  0,  0,  2, 0},
    {+0.001220,  4, -1, -1,  0, 1},
    {-0.001110,  0,  0,  2,  2, 0},
    {+0.000892, -3,  0,  1,  0, 0},
    {-0.000811,  2,  1,  1,  0, 1},
    {+0.000761,  4, -1, -2,  0, 1},
    {+0.000717,  0, -2,  1,  0, 2},
    {+0.000704, -2, -2,  1,  0, 2},
    {+0.000693,  2,  1, -2,  0, 1},
    {+0.000598,  2, -1,  0, -2, 1},
    {+0.000550,  4,  0,  1,  0, 0},
    {+0.000538,  0,  0,  4,  0, 0},
    {+0.000521,  4, -1,  0,  0, 1},
    {+0.000486, -1,  0,  2,  0, 0},
};

// Rows keep decreasing size of coefficient, as in the longitude table, so a leading part of either
// table is a truncated series; MoonIllumination sums only the first 5 latitude and 7 longitude
// rows. Every latitude row has an odd multiple of F, and callers scale this table's sum by
// LatitudeNodeFactor.
constexpr LunarTerm LatitudeTerms[LatitudeTermCount] = {
    {+5.128189,  0,  0,  0,  1, 0},
    {+0.280606,  0,  0,  1,  1, 0},
    {+0.277693,  0,  0,  1, -1, 0},
    {+0.173238,  2,  0,  0, -1, 0},
    {+0.055413,  2,  0, -1,  1, 0},
    {+0.046272,  2,  0, -1, -1, 0},
    {+0.032573,  2,  0,  0,  1, 0},
    {+0.017198,  0,  0,  2,  1, 0},
    {+0.009267,  2,  0,  1, -1, 0},
    {+0.008823,  0,  0,  2, -1, 0},
    {+0.008247,  2, -1,  0, -1, 1},
    {+0.004323,  2,  0, -2, -1, 0},
    {+0.004200,  2,  0,  1,  1, 0},
    {+0.003372, -2, -1,  0,  1, 1},
    {+0.002472,  2, -1, -1,  1, 1},
    {+0.002222,  2, -1,  0,  1, 1},
    {+0.002072,  2, -1, -1, -1, 1},
    {+0.001877,  0, -1,  1,  1, 1},
    {+0.001828,  4,  0, -1, -1, 0},
    {-0.001803,  0,  1,  0,  1, 1},
    {-0.001750,  0,  0,  0,  3, 0},
    {+0.001570,  0, -1,  1, -1, 1},
    {-0.001487,  1,  0,  0,  1, 0},
    {-0.001481,  0,  1,  1,  1, 1},
    {+0.001417,  0, -1, -1,  1, 1},
    {+0.001350,  0, -1,  0,  1, 1},
    {+0.001330, -1,  0,  0,  1, 0},
    {+0.001106,  0,  0,  3,  1, 0},
    {+0.001020,  4,  0,  0, -1, 0},
    {+0.000833,  4,  0, -1,  1, 0},
    {+0.000781,  0,  0,  1, -3, 0},
    {+0.000670,  4,  0, -2,  1, 0},
    {+0.000606,  2,  0,  0, -3, 0},
    {+0.000597,  2,  0,  2, -1, 0},
    {+0.000492,  2, -1,  1, -1, 1},
    {+0.000450, -2,  0,  2, -1, 0},
    {+0.000439,  0,  0,  3, -1, 0},
    {+0.000423,  2,  0,  2,  1, 0},
    {+0.000422,  2,  0, -3, -1, 0},
    {-0.000367,  2,  1, -1,  1, 1},
    {-0.000353,  2,  1,  0,  1, 1},
    {+0.000331,  4,  0,  0,  1, 0},
    {+0.000317,  2, -1,  1,  1, 1},
    {+0.000306,  2, -2,  0, -1, 2},
    {-0.000283,  0,  0,  1,  3, 0},
};

// The argument 2M' - 2D appears twice, the second time with the factor E.
constexpr LunarTerm ParallaxTerms[ParallaxTermCount] = {
    {+0.051818,  0,  0,  1,  0, 0},
    {+0.009531,  2,  0, -1,  0, 0},
    {+0.007843,  2,  0,  0,  0, 0},
    {+0.002824,  0,  0,  2,  0, 0},
    {+0.000857,  2,  0,  1,  0, 0},
    {+0.000533,  2, -1,  0,  0, 1},
    {+0.000401,  2, -1, -1,  0, 1},
    {+0.000320,  0, -1,  1,  0, 1},
    {-0.000271,  1,  0,  0,  0, 0},
    {-0.000264,  0,  1,  1,  0, 1},
    {-0.000198,  0,  0, -1,  2, 0},
    {+0.000173,  0,  0,  3,  0, 0},
    {+0.000167,  4,  0, -1,  0, 0},
    {-0.000111,  0,  1,  0,  0, 1},
    {+0.000103,  4,  0, -2,  0, 0},
    {-0.000084, -2,  0,  2,  0, 0},
    {-0.000083,  2,  1,  0,  0, 1},
    {+0.000079,  2,  0,  2,  0, 0},
    {+0.000072,  4,  0,  0,  0, 0},
    {+0.000064,  2, -1,  1,  0, 1},
    {-0.000063,  2,  1, -1,  0, 1},
    {+0.000041,  1,  1,  0,  0, 1},
    {+0.000035,  0, -1,  2,  0, 1},
    {-0.000033, -2,  0,  3,  0, 0},
    {-0.000030,  1,  0,  1,  0, 0},
    {-0.000029, -2,  0,  0,  2, 0},
    {-0.000029, -2,  0,  2,  0, 1},
    {+0.000026,  2, -2,  0,  0, 2},
    {-0.000023, -2,  0,  1,  2, 0},
    {+0.000019,  4, -1, -1,  0, 1},
};
// clang-format on

namespace {

// TermCosSin reads each multiple at index multiple + MaxTermMultiple of a 2 x MaxTermMultiple + 1
// array, so a table row with a multiple of 5 or -5 would index outside it. Running this check in a
// static_assert makes such a row a compile error rather than a wrong sum.
constexpr bool MultiplesWithinRange(std::span<const LunarTerm> terms) {
    for (const LunarTerm& term : terms) {
        for (const int multiple : {term.D, term.M, term.MPrime, term.F}) {
            if (multiple < -MaxTermMultiple || multiple > MaxTermMultiple) {
                return false;
            }
        }
    }
    return true;
}
static_assert(MultiplesWithinRange(LongitudeTerms) && MultiplesWithinRange(LatitudeTerms) &&
              MultiplesWithinRange(ParallaxTerms));

// The angle a + b.
CosSin AddAngles(const CosSin& a, const CosSin& b) {
    // The addition formulas cos(a + b) = cos a cos b - sin a sin b and sin(a + b) = sin a cos b +
    // cos a sin b, built in the {Cos, Sin} order of CosSin.
    return {a.Cos * b.Cos - a.Sin * b.Sin, a.Sin * b.Cos + a.Cos * b.Sin};
}

// Cosines and sines of the multiples -4..4 of an angle in degrees.
void FillMultiples(double degrees, CosSin (&multiples)[2 * MaxTermMultiple + 1]) {
    // One cosine and sine per argument; each higher multiple is the previous one plus the angle,
    // and each negative multiple mirrors its positive one (same cosine, negated sine). For 30
    // degrees: index 5 holds 30, index 6 holds 60, index 3 holds -30 as {cos 30, -sin 30}.
    const CosSin once = CosSinDeg(degrees);
    // Multiple 0 is the zero angle, so a term that leaves out an argument adds nothing to its
    // angle.
    multiples[MaxTermMultiple] = {1, 0};
    for (int16_t n = 1; n <= MaxTermMultiple; ++n) {
        const CosSin& previous = multiples[MaxTermMultiple + n - 1];
        multiples[MaxTermMultiple + n] = AddAngles(previous, once);
        multiples[MaxTermMultiple - n] = {multiples[MaxTermMultiple + n].Cos,
                                          -multiples[MaxTermMultiple + n].Sin};
    }
}

// Cosine and sine of the term's argument.
CosSin TermCosSin(const LunarTerm& term, const LunarTermAngles& angles) {
    // Sums D x Elongation + M x SunAnomaly + M' x MoonAnomaly + F x NodeDistance by three angle
    // additions of table lookups, with no trigonometric call per term. For the row {1.274018, 2,
    // 0, -1, 0} it combines Elongation[6], SunAnomaly[4] (the zero angle), MoonAnomaly[3] and
    // NodeDistance[4].
    return AddAngles(AddAngles(angles.Elongation[term.D + MaxTermMultiple],
                               angles.SunAnomaly[term.M + MaxTermMultiple]),
                     AddAngles(angles.MoonAnomaly[term.MPrime + MaxTermMultiple],
                               angles.NodeDistance[term.F + MaxTermMultiple]));
}

// Coefficient x E^EPower x the chosen part (cosine or sine) of each term's argument, summed.
template <double CosSin::*Part>
double SumTerms(std::span<const LunarTerm> terms, const LunarTermAngles& angles) {
    // Part is a pointer to member picking the cosine or the sine of the combined argument, so one
    // loop serves both kinds of sum. The coefficient is scaled by 1, E or E^2 as the row's EPower
    // gives.
    double sum = 0;
    for (const LunarTerm& term : terms) {
        sum += term.Coefficient * angles.EPowers[term.EPower] * TermCosSin(term, angles).*Part;
    }
    return sum;
}

} // namespace

// Only D, M, M' and F get multiples; L' and Omega are read straight from the arguments by the
// callers. Since only cosines and sines are kept, the angles need no reduction into [0, 360],
// which is why the unreduced output of CorrectLunarArguments works here. One call serves every sum
// of the same instant, as MoonPosition does for longitude, latitude and parallax.
LunarTermAngles PrepareTermAngles(const LunarArguments& arguments) {
    LunarTermAngles angles{};
    FillMultiples(arguments.Elongation, angles.Elongation);
    FillMultiples(arguments.SunAnomaly, angles.SunAnomaly);
    FillMultiples(arguments.MoonAnomaly, angles.MoonAnomaly);
    FillMultiples(arguments.NodeDistance, angles.NodeDistance);
    // EPowers[EPower] is read for each term, so all three powers are filled even when E is 1.
    angles.EPowers[0] = 1;
    angles.EPowers[1] = arguments.E;
    angles.EPowers[2] = arguments.E * arguments.E;
    return angles;
}

// Used for the longitude and latitude tables; passing a leading part of a table, as a span prefix,
// gives the truncated sum.
double SumSineTerms(std::span<const LunarTerm> terms, const LunarTermAngles& angles) {
    return SumTerms<&CosSin::Sin>(terms, angles);
}

// Used for the parallax table, whose terms are cosines; the result is added to the mean parallax
// constant by MoonPosition.
double SumCosineTerms(std::span<const LunarTerm> terms, const LunarTermAngles& angles) {
    return SumTerms<&CosSin::Cos>(terms, angles);
}
