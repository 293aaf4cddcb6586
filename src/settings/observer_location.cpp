/*
 * Turns the location settings into the astronomy's signed position: minutes add as sixtieths of a
 * degree, the hemisphere letters set the sign, and metres become feet. For 40 degrees 30 minutes
 * "S", the latitude is -40.5.
 */
#include "settings/observer_location.h"

#include <cstring>

namespace {

constexpr double FeetPerMetre = 3.2808398;
constexpr double MinutesPerDegree = 60;

} // namespace

void DeriveObserverLocation(const Settings& settings, ObserverLocation& location) {
    location.Longitude = settings.LLLongDeg + settings.LLLongMin / MinutesPerDegree;
    if (std::strcmp(settings.LongHemiLetter, "E") == 0) {
        location.Longitude = -location.Longitude;
    }
    location.Latitude = settings.LLLatDeg + settings.LLLatMin / MinutesPerDegree;
    if (std::strcmp(settings.LatHemiLetter, "S") == 0) {
        location.Latitude = -location.Latitude;
    }
    location.AltitudeFeet = settings.LLAltitudeNum;
    location.AltitudeUnit = '\'';
    if (settings.LLMeters != 0) {
        location.AltitudeFeet = settings.LLAltitudeNum * FeetPerMetre;
        location.AltitudeUnit = 'm';
    }
}
