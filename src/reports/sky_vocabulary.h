// Plain words for where a body stands: a compass word for an azimuth, a height word for an
// altitude, and the position and coordinate phrases built from them. Azimuths are degrees
// from north through east (0 north, 90 east, 180 south, 270 west); altitudes are degrees
// above the horizon.
#pragma once

#include <cstddef>
#include <cstdint>

// Travel words: the body is climbing toward its transit or sinking after it.
inline constexpr const char* AscendingText = "Ascending";
inline constexpr const char* DescendingText = "Descending";

// Row 0..15 of the sixteen compass words for an azimuth in degrees: North below 11.25 and
// from 348.75 on, each boundary belonging to the row clockwise of it. Negative azimuths
// (the solver's -1 for a missing event) give North.
uint8_t CompassIndex(double azimuth);

// An azimuth in degrees [0, 360) as it is shown to one decimal: one that would round to
// 360.0 is shown as 0.0, the same direction.
double AzimuthShown(double azimuth);

// The compass word of an azimuth in degrees ("North", "NNE", "Northeast", ...).
const char* CompassWord(double azimuth);

// Row 0..6 of the height lists for an altitude in degrees: up to 10, 20, 30, 50, 65, 80,
// and above 80 (limits inclusive). Altitudes above 90 are folded back (95 counts as 85).
uint8_t HeightIndex(double altitude);

// The height word of a body at an azimuth and altitude in degrees: east list ("Rising" in
// row 0) below azimuth 180, west list ("Setting" in row 0) from 180 on.
const char* HeightWord(double azimuth, double altitude);

// The height word of a transit altitude in degrees: always the east list.
const char* TransitHeightWord(double altitude);

// "Low in the Southwest": the height word and the compass word of an azimuth and altitude in
// degrees.
void SkyPositionText(double azimuth, double altitude, char* text, size_t capacity);

// "Azi: 231.0°, Alt: 18.4°" (degree sign 0xB0) for an azimuth and altitude in degrees.
void SkyCoordinatesText(double azimuth, double altitude, char* text, size_t capacity);
