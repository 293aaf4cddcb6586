// Degree trigonometry, integer and fractional parts, and the reduction of an angle or a
// day fraction into one period. Pure functions without state.
#pragma once

#include <cmath>
#include <cstdint>

inline constexpr double DegreesToRadians = 0.017453292519943295;
inline constexpr double RadiansToDegrees = 57.29577951308232;

// Sine, cosine and tangent of an angle in degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);
double TanDeg(double degrees);

// The cosine and sine of one angle.
struct CosSin {
    double Cos, Sin;
};

// Cosine and sine of an angle in degrees, computed together (the same values as CosDeg and
// SinDeg give, at about the cost of one of them).
CosSin CosSinDeg(double degrees);

// Inverse functions returning degrees: arcsine -90..90, arccosine 0..180, arctangent -90..90.
// An argument a rounding step beyond +-1 is clamped to +-1, so the result stays finite.
double AsinDeg(double x);
double AcosDeg(double x);
double AtanDeg(double x);

// Arctangent of y / x in degrees, in (-180, 180].
double Atan2Deg(double y, double x);

// Integer part truncated toward zero, as a real: IntPart(-2.7) = -2.
inline double IntPart(double x) {
    return std::trunc(x);
}

// x - IntPart(x), with the sign of x: FracPart(-2.7) = -0.7.
inline double FracPart(double x) {
    return x - IntPart(x);
}

// Reduces x into [0, period]: a negative x lands in (0, period] (-360 gives 360), an x up
// to the period stays as it is (360 gives 360), a larger x lands in [0, period) (720 gives 0).
// Inline: the solver reduces angles at every step, most of them already in the period.
inline double Normalize(int16_t period, double x) {
    if (x < 0) {
        return x + period * (1 - IntPart(x / period));
    }
    if (x <= period) {
        return x;
    }
    return x - period * IntPart(x / period);
}
