// Where the minimized window lies on the desktop: its 36 x 36 picture and the box of its
// title beneath, both kept whole on the screen. The picture stays where the window's
// position says whenever it can: a title box too wide for its side of the screen slides
// sideways under the picture instead, and the picture moves only as far as it must to stay
// on the screen with room for the box below it. Qt-side only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct IconLayout {
    QRect Picture;  // the 36 x 36 picture, screen pixels
    QRect TitleBox; // the title's box beneath the picture, screen pixels; null without a title
};

// Lays out the picture wanted with its top-left corner at `wanted` and a title box of
// `titleBox` (empty for no title) within `screen`; all in pixels.
IconLayout LayOutIcon(QPoint wanted, QSize titleBox, const QRect& screen);
