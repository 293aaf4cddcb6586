/*
 * Paints the icon in three layers that the page can also use separately: the background, then the
 * face and the Moon, then the hands and marks on top. PaintIcon calls them in that order, and the
 * page draws its text between the last two.
 */
#include "drawing/icon_picture.h"

#include "drawing/icon_geometry.h"

void PaintIconLayer(QPainter& painter, const IconScene& picture) {
    if (picture.Clock) {
        DrawClockFace(painter, *picture.Clock);
    }
    if (picture.Moon) {
        DrawMoonPicture(painter, *picture.Moon, picture.OrbitPosition);
    }
}

void PaintIconHands(QPainter& painter, const IconScene& picture) {
    if (picture.Clock) {
        DrawHandsAndMarks(painter, *picture.Clock);
    }
}

void PaintIcon(QPainter& painter, const IconScene& picture) {
    PixelCanvas(painter).Rectangle(FullIconBox, picture.Background);
    PaintIconLayer(painter, picture);
    PaintIconHands(painter, picture);
}
