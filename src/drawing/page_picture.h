// The information page of the restored window: a background over the whole page, the icon's
// picture in its top-left corner and the page's lines at their points, each character cell
// filled with the page's colour so that a line drawn again over itself leaves no trace.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include "drawing/icon_picture.h"
#include "reports/info_page_lines.h"

class QPainter;

struct PageLook {
    QColor Background; // the character cells
    QColor Text;
};

// What a paint draws again. The date-and-time line is drawn on every paint; the page's
// other lines only together with the background, and the hands only with the layer.
struct PageParts {
    bool Background = true; // the background over the whole page, and the page's lines
    bool Layer = true;      // the corner's face and Moon, and the clock's hands over the text
};

// Paints the page into client (logical pixels; lines are cut at its edges) in this order:
// the background (picture.Background over the client area), the corner's face and Moon, the
// lines, the hands and marks.
void PaintPage(QPainter& painter, const QRect& client, const IconScene& picture,
               const InfoPageLines& lines, const PageLook& look, PageParts parts = {});

// The client size the page's lines need: each line's cell from its point, with a margin as
// wide as the page's left one beyond the widest and the lowest. Needs a QGuiApplication.
QSize MeasurePage(const InfoPageLines& lines);
