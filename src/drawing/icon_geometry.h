// The fixed 36 x 36 pixel box the icon is drawn in (origin top-left, y downwards; a box's
// right and bottom edges lie just outside it). The page draws the same picture in its
// top-left corner.
#pragma once

#include "drawing/pixel_canvas.h"

inline constexpr int IconSize = 36;   // pixels per side
inline constexpr int IconCentre = 18; // x and y of the centre, pixels

// The whole box: the big Moon and the full clock face.
inline constexpr PixelBox FullIconBox{0, 0, IconSize, IconSize};
// The box two pixels in from each edge: the small Moon and the inset clock face.
inline constexpr PixelBox InsetIconBox{2, 2, IconSize - 2, IconSize - 2};
