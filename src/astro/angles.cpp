// Degree trigonometry and period reduction (Meeus, Astronomical Formulae for Calculators).
#include "astro/angles.h"

#include <algorithm>
#include <cmath>

// Converts to radians with DegreesToRadians before the library call: 30 degrees becomes about
// 0.5236 radians, giving 0.5.
double SinDeg(double degrees) {
    return std::sin(degrees * DegreesToRadians);
}
double CosDeg(double degrees) {
    return std::cos(degrees * DegreesToRadians);
}
CosSin CosSinDeg(double degrees) {
    const double radians = degrees * DegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}
double TanDeg(double degrees) {
    return std::tan(degrees * DegreesToRadians);
}

// An input such as 1.0000000001 is clamped to 1 and gives 90, where std::asin alone would give
// NaN.
double AsinDeg(double x) {
    return std::asin(std::clamp(x, -1.0, 1.0)) * RadiansToDegrees;
}
double AcosDeg(double x) {
    return std::acos(std::clamp(x, -1.0, 1.0)) * RadiansToDegrees;
}
double AtanDeg(double x) {
    return std::atan(x) * RadiansToDegrees;
}

// The signs of both arguments fix the quadrant: y = 1, x = -1 gives 135, where AtanDeg(-1) gives
// -45.
double Atan2Deg(double y, double x) {
    return std::atan2(y, x) * RadiansToDegrees;
}
