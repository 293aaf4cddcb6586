// The analogue clock of the icon: its face, its two hands and its hour marks, in the
// 36 x 36 icon box.
#pragma once

#include "platform/handles.h"
#include "settings/settings.h"
#include "timekeeping/clock_state.h"
#include "window/drawing_objects.h"

// The face: a disc of the face colour over the whole box with ClkFaceFull on, else the box
// two pixels in; nothing when FaceColor is 0 ("No Face").
void DrawClockFace(HDC context, const Settings& settings, const DrawingObjects& objects);

// The hour hand, then the minute hand over it, as outlines through the hand points of
// `clock` (icon pixels), with a centre line and a cross line when ClkFilledHands is on; then
// a dot for every hour with ClkAllMark, and two-pixel ticks pointing inwards at 12, 3, 6 and
// 9 with Clk3Mark or ClkAllMark.
void DrawHandsAndMarks(HDC context, const Settings& settings, const ClockState& clock,
                       const DrawingObjects& objects);
