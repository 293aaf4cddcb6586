// Implements dialog_pictures.h.
#include "platform/qt/dialog_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "platform/qt/app_icon_image.h"

namespace {

// The tick's three corners as fractions of the square's side, left to right.
constexpr QPointF kTickCorners[] = {{0.12, 0.55}, {0.40, 0.82}, {0.88, 0.18}};
constexpr double kTickStroke = 0.2;        // stroke width, fraction of the side
constexpr double kTickOutlineExtra = 0.08; // dark rim on each side, fraction of the side
const QColor kTickGreen(0, 160, 0);
const QColor kTickRim(0, 80, 0);

} // namespace

QPixmap AppIconPixmap() {
    return QPixmap::fromImage(AppIconImage());
}

QPixmap OkTickPixmap(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainterPath tick;
    tick.moveTo(kTickCorners[0] * side);
    tick.lineTo(kTickCorners[1] * side);
    tick.lineTo(kTickCorners[2] * side);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = kTickStroke * side;
    painter.strokePath(tick, QPen(kTickRim, stroke + 2 * kTickOutlineExtra * side, Qt::SolidLine,
                                  Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(tick, QPen(kTickGreen, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return pixmap;
}
