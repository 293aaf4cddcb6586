// The location dialog "SUNMOON": the ids of its controls and its template.
#pragma once

#include "platform/dialog_template.h"

inline constexpr int CityEdit = 501;                // place name
inline constexpr int LongitudeDegreesEdit = 502;    // longitude, whole degrees
inline constexpr int LongitudeMinutesEdit = 503;    // longitude, minutes of arc
inline constexpr int LongitudeHemisphereList = 504; // "W" / "E"
inline constexpr int LatitudeDegreesEdit = 505;     // latitude, whole degrees
inline constexpr int LatitudeMinutesEdit = 506;     // latitude, minutes of arc
inline constexpr int LatitudeHemisphereList = 507;  // "N" / "S"
inline constexpr int AltitudeEdit = 508;            // altitude above sea level, metres or feet
inline constexpr int MetersRadio = 512;             // "meters"
inline constexpr int FeetRadio = 513;               // "feet"
inline constexpr int EastObstructionEdit = 509;     // eastern horizon obstruction, seconds
inline constexpr int WestObstructionEdit = 510;     // western horizon obstruction, seconds
inline constexpr int RefractionCheck = 511;         // "Adjust altitude for atmospheric refraction"
inline constexpr int CivilRadio = 520;              // twilight "Civil"
inline constexpr int NauticalRadio = 521;           // twilight "Nautical"
inline constexpr int AstronomicalRadio = 522;       // twilight "Astronomical"
inline constexpr int TwentyFourHourCheck = 515;     // "24-hour format"
inline constexpr int NoEffectRadio = 525;           // background effect "None"
inline constexpr int TwilightEffectRadio = 526;     // background effect "Twilight"
inline constexpr int InSkyEffectRadio = 527;        // background effect "In-the-sky"

extern const DialogTemplate SunMoonTemplate;
