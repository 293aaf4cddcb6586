// The picture of the Moon's phase in the icon box: a lit disc, a dark half-disc chord and an
// inner ellipse that widens the lit or the dark part. As seen from the northern hemisphere
// the waxing Moon is lit on the right and the waning Moon on the left; from the southern
// hemisphere the Moon stands upside down, and the picture is turned half a turn.
#pragma once

#include "platform/handles.h"
#include "settings/settings.h"
#include "window/drawing_objects.h"

// Draws the Moon for orbitPosition (the Moon's elongation from the Sun in degrees, 0..360:
// 0 new, 90 first quarter, 180 full, 270 last quarter) with the light and dark brushes and
// pens: the whole 36 x 36 box with BigMoon on, else the box two pixels in; with
// southernView, turned half a turn about the box's centre.
void DrawMoonPicture(HDC context, const Settings& settings, double orbitPosition, bool southernView,
                     const DrawingObjects& objects);
