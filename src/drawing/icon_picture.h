// The whole 36 x 36 icon: a background, an optional clock face, the Moon picture and the
// clock's hands and marks over it. The page shows the same picture in its top-left corner.
#pragma once

#include <optional>

#include "drawing/clock_picture.h"
#include "drawing/moon_picture.h"
#include "drawing/pixel_canvas.h"

class QPainter;

struct IconScene {
    ShapePaint Background;             // over the whole box; nothing drawn without outline or fill
    std::optional<ClockPicture> Clock; // none: no clock
    std::optional<MoonLook> Moon;      // none: the clock alone
    double OrbitPosition;              // degrees, 0..360 (0 new Moon, 180 full)
};

// Paints the icon in the 36 x 36 box at the painter's origin: the background, the face, the
// Moon, the hands and the marks. Where nothing is drawn the device keeps what it held (a
// transparent image stays transparent there).
void PaintIcon(QPainter& painter, const IconScene& picture);

// The icon's face and Moon, without background and hands.
void PaintIconLayer(QPainter& painter, const IconScene& picture);

// The icon's hands and marks, when it has a clock.
void PaintIconHands(QPainter& painter, const IconScene& picture);
