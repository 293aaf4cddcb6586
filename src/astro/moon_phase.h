// The Moon's phase: the illuminated fraction of its disc and its elongation in longitude
// from the Sun at an instant, and the instants of the principal phases (Meeus, Astronomical
// Formulae for Calculators, the chapters on the illuminated fraction and on the phases of
// the Moon).
#pragma once

#include <cstdint>

#include "astro/julian_day.h"

// The mean length of the lunation, New Moon to New Moon, in days.
inline constexpr double SynodicMonthDays = 29.53058868;

// The principal phases, in the order they follow each other.
enum class PhaseKind : int16_t { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

// At a UT Julian day: the illuminated fraction of the Moon's disc (0 new to 1 full) and the
// Moon's elongation in longitude from the Sun (degrees in [0, 360]: 0 at New Moon, 90 at
// First Quarter, 180 at Full Moon, 270 at Last Quarter).
void MoonIllumination(JulianDay jd, double& fraction, double& elongation);

// The first principal phase whose instant is not earlier than the UT Julian day jd: its
// instant (UT Julian day) and kind.
void NextPrincipalPhase(JulianDay jd, JulianDay& phaseJulianDay, PhaseKind& kind);
