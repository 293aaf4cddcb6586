// The pens and brushes every painting uses, made together from the settings and released
// together. Every pen is solid and one pixel wide.
#pragma once

#include <cstdint>

#include "platform/handles.h"

struct DrawingObjects {
    HBRUSH BackgroundBrush; // background colour, hatched with the hatch style when both are set
    HBRUSH FaceBrush;       // clock face
    HPEN FacePen;
    HBRUSH LightBrush; // lit part of the Moon
    HPEN LightPen;
    HBRUSH DarkBrush; // dark part of the Moon
    HPEN DarkPen;
    HBRUSH SkyBrush; // blue of intensity SkyLevel
    HPEN SkyPen;
    HBRUSH NightBrush; // black
    HPEN NightPen;
    HPEN TextPen;
    HPEN BackgroundPen;
    HPEN MinuteHandPen;
    HPEN HourHandPen;
    HPEN ThreeHourMarkPen;
    HPEN OtherMarkPen;
    uint8_t SkyLevel; // blue intensity of the twilight sky, 0..255
};
