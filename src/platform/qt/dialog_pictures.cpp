// Implements dialog_pictures.h.
#include "platform/qt/dialog_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "platform/qt/app_icon_image.h"

namespace {

// The tick's three corners as fractions of the square's side, left to right.
constexpr QPointF kTickCorners[] = {{0.12, 0.55}, {0.40, 0.82}, {0.88, 0.18}};
const QColor kTickGreen(0, 160, 0);
const QColor kTickRim(0, 80, 0);
// The cross's two strokes run between opposite corners, this far in from the square's edges
// (a fraction of the side).
constexpr double kCrossInset = 0.2;
const QColor kCrossRed(200, 0, 0);
const QColor kCrossRim(100, 0, 0);
constexpr double kMarkStroke = 0.2;        // stroke width, fraction of the side
constexpr double kMarkOutlineExtra = 0.08; // dark rim on each side, fraction of the side

// The path drawn as a thick coloured stroke with a darker rim, in a transparent square of side
// pixels.
QPixmap StrokedMark(const QPainterPath& mark, int side, const QColor& color, const QColor& rim) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = kMarkStroke * side;
    painter.strokePath(mark, QPen(rim, stroke + 2 * kMarkOutlineExtra * side, Qt::SolidLine,
                                  Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(mark, QPen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return pixmap;
}

} // namespace

QPixmap AppIconPixmap() {
    return QPixmap::fromImage(AppIconImage());
}

QPixmap OkTickPixmap(int side) {
    QPainterPath tick;
    tick.moveTo(kTickCorners[0] * side);
    tick.lineTo(kTickCorners[1] * side);
    tick.lineTo(kTickCorners[2] * side);
    return StrokedMark(tick, side, kTickGreen, kTickRim);
}

QPixmap CancelCrossPixmap(int side) {
    const double near = kCrossInset * side;
    const double far = side - near;
    QPainterPath cross;
    cross.moveTo(near, near);
    cross.lineTo(far, far);
    cross.moveTo(far, near);
    cross.lineTo(near, far);
    return StrokedMark(cross, side, kCrossRed, kCrossRim);
}
