// The periodic terms of the lunar series (Meeus, Astronomical Formulae for Calculators,
// ch. 30): 50 terms in longitude, 45 in latitude and 30 in horizontal parallax, each a
// coefficient times 1, E or E^2 times the sine (longitude, latitude) or cosine (parallax) of
// an integer combination of the arguments D, M, M' and F.
#pragma once

#include <cstdint>
#include <span>

#include "astro/angles.h"

// The fundamental arguments of the Moon's theory at one instant, in degrees (E is a pure
// number, the factor for the decreasing eccentricity of the Earth's orbit).
struct LunarArguments {
    double MeanLongitude; // L', the Moon's mean longitude
    double SunAnomaly;    // M, the Sun's mean anomaly
    double MoonAnomaly;   // M', the Moon's mean anomaly
    double Elongation;    // D, the Moon's mean elongation from the Sun
    double NodeDistance;  // F, the Moon's mean distance from its ascending node
    double Node;          // Omega, the longitude of the ascending node
    double E;             // eccentricity factor, 1 - 0.002495 T - 0.00000752 T^2
};

// One periodic term: Coefficient x E^EPower x the sine or cosine of the argument
// D x Elongation + M x SunAnomaly + MPrime x MoonAnomaly + F x NodeDistance (degrees).
struct LunarTerm {
    double Coefficient; // degrees
    int8_t D, M, MPrime, F;
    int8_t EPower; // 0, 1 or 2
};

inline constexpr int16_t LongitudeTermCount = 50;
inline constexpr int16_t LatitudeTermCount = 45;
inline constexpr int16_t ParallaxTermCount = 30;

extern const LunarTerm LongitudeTerms[LongitudeTermCount]; // sine terms, degrees
extern const LunarTerm LatitudeTerms[LatitudeTermCount];   // sine terms, degrees
extern const LunarTerm ParallaxTerms[ParallaxTermCount];   // cosine terms, degrees

// The largest multiple of D, M, M' or F in any term.
inline constexpr int16_t MaxTermMultiple = 4;

// Cosines and sines of the multiples -4..4 of the arguments D, M, M' and F (at index
// multiple + MaxTermMultiple), and the powers of E: everything the terms need, so that a sum
// takes the sine and cosine of each fundamental argument once and forms every term's
// argument by the angle-addition formulas.
struct LunarTermAngles {
    CosSin Elongation[2 * MaxTermMultiple + 1];
    CosSin SunAnomaly[2 * MaxTermMultiple + 1];
    CosSin MoonAnomaly[2 * MaxTermMultiple + 1];
    CosSin NodeDistance[2 * MaxTermMultiple + 1];
    double EPowers[3]; // 1, E, E^2
};

// The multiples and the powers of E for the arguments of one instant.
LunarTermAngles PrepareTermAngles(const LunarArguments& arguments);

// Sum of Coefficient x E^EPower x sin(argument) over the terms, in degrees.
double SumSineTerms(std::span<const LunarTerm> terms, const LunarTermAngles& angles);

// Sum of Coefficient x E^EPower x cos(argument) over the terms, in degrees.
double SumCosineTerms(std::span<const LunarTerm> terms, const LunarTermAngles& angles);
