// The picture of the Moon's phase in the icon box: a lit disc, a dark half-disc chord and an
// inner ellipse that widens the lit or the dark part. As seen from the northern hemisphere
// the waxing Moon is lit on the right and the waning Moon on the left; from the southern
// hemisphere the Moon stands upside down, and the picture is turned half a turn.
#pragma once

#include <QColor>

class QPainter;

struct MoonLook {
    QColor Light;      // the lit part
    QColor Dark;       // the dark part
    bool Big;          // the whole 36 x 36 box, else the box two pixels in
    bool SouthernView; // turned half a turn about the box's centre
};

// Draws the Moon at orbitPosition (the Moon's elongation from the Sun in degrees, 0..360:
// 0 new, 90 first quarter, 180 full, 270 last quarter) in the icon box at the painter's
// origin.
void DrawMoonPicture(QPainter& painter, const MoonLook& look, double orbitPosition);
