// The observer's position in the form the astronomy uses, derived from the location settings.
#pragma once

#include "settings/settings.h"

// Longitude (degrees, positive west) = LLLongDeg + LLLongMin / 60, negated for "E";
// latitude (degrees, positive north) = LLLatDeg + LLLatMin / 60, negated for "S"; the
// altitude in feet from LLAltitudeNum, converted from metres when LLMeters is set, and the
// unit the user entered it in ('m' for metres, '\'' for feet).
void DeriveObserverLocation(const Settings& settings, ObserverLocation& location);
