// The pens and brushes every painting uses, made together from the settings and released
// together. Every pen is solid and one pixel wide. Colours come from the colour table of the
// option lists (index 0, "Transparent", makes black objects).
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/handles.h"
#include "settings/settings.h"

// The sky level of the day sky: full blue. Start-up makes the first set with it.
inline constexpr uint8_t FullSkyLevel = 255;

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

// The colour of a colour-table index (Settings' colour fields); black for an index outside
// the table.
COLORREF ColorOfIndex(int16_t index);

// Creates every pen and brush from the colour, hatch, Moon colour and clock colour settings
// and from objects.SkyLevel, replacing the handles (the old ones must have been deleted).
void CreateDrawingObjects(const Settings& settings, DrawingObjects& objects);

// Releases every pen and brush and nulls the handles. context is the paint context in use,
// whose brush and pen are first replaced by the null stock ones so that none of the objects
// is deleted while selected there; null when no painting is going on.
void DeleteDrawingObjects(HDC context, DrawingObjects& objects);
