// The pictures the windows show, painted from the applet's records: the 36 x 36 icon with
// its Moon, clock and background, the Moon of a phase for a notification, and the page of
// Sun and Moon information.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include "desktop/applet_records.h"

// The icon's side, logical pixels.
inline constexpr int IconSide = 36;

// The icon at devicePixelRatio device pixels per logical one, transparent where nothing is
// drawn.
QImage IconPicture(const AppletRecords& records, qreal devicePixelRatio);

// The Moon at orbitPosition (degrees) in the icon's view, side x side pixels, transparent
// around it.
QImage PhasePicture(const AppletRecords& records, double orbitPosition, int side);

// The size the page's lines need, logical pixels.
QSize PageSize(const AppletRecords& records);

// The whole page into painter's device of size logical pixels.
void PaintPage(QPainter& painter, QSize size, const AppletRecords& records);
