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

// Principal phases are numbered by quarter lunations from the New Moon of 1900 January 0
// (number 0); number q is of kind q mod 4 (New Moon, First Quarter, Full Moon, Last Quarter).
PhaseKind PhaseKindOf(double quarter);

// The UT Julian day of the principal phase with the given number.
JulianDay PrincipalPhaseAt(double quarter);

// The number (a multiple of 4) of the last New Moon at or before the UT Julian day jd.
double LastNewMoonQuarter(JulianDay jd);
