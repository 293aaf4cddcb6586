// Setting the observer's position keys (degrees, minutes and hemisphere) from decimal
// degrees, as a place from the tz database or the command line gives it.
#pragma once

#include "settings/settings.h"

// LLLatDeg, LLLatMin (rounded to a hundredth of a minute), LLLatHemiSel and LatHemiLetter
// from a latitude in degrees, positive north.
void SetLatitude(Settings& settings, double degreesNorth);

// LLLongDeg, LLLongMin, LLLongHemiSel and LongHemiLetter from a longitude in degrees,
// positive east.
void SetLongitude(Settings& settings, double degreesEast);
