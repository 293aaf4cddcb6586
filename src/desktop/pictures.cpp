#include "desktop/pictures.h"

#include <cmath>

#include "platform/qt/paint_context.h"
#include "window/drawing_objects.h"
#include "window/info_page_painter.h"
#include "window/moon_icon_painter.h"

namespace {

// Paints the client area of size (logical pixels) into picture, as the icon or the page.
void PaintScene(QImage& picture, QSize size, bool icon, const AppletRecords& records,
                const DailyEphemeris& ephemeris) {
    DrawingObjects objects{};
    objects.SkyLevel = FullSkyLevel;
    CreateDrawingObjects(records.UserSettings, objects);
    WindowState state{};
    const HDC context = OpenPaintContext(picture);
    PaintClientArea(context, RECT{0, 0, size.width(), size.height()}, icon, records.UserSettings,
                    records.Location, SeesSouthernMoon(records), records.Clock, ephemeris,
                    records.Texts, objects, state);
    DeleteDrawingObjects(context, objects);
    ClosePaintContext(context);
}

QImage BlankPicture(QSize size, qreal devicePixelRatio) {
    QImage picture(std::lround(size.width() * devicePixelRatio),
                   std::lround(size.height() * devicePixelRatio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QImage IconPicture(const AppletRecords& records, qreal devicePixelRatio) {
    QImage picture = BlankPicture(QSize(IconSide, IconSide), devicePixelRatio);
    PaintScene(picture, QSize(IconSide, IconSide), true, records, records.Ephemeris);
    return picture;
}

QImage PhasePicture(const AppletRecords& records, double orbitPosition, int side) {
    DailyEphemeris ephemeris = records.Ephemeris;
    ephemeris.OrbitPosition = orbitPosition;
    QImage picture = BlankPicture(QSize(IconSide, IconSide), double(side) / IconSide);
    PaintScene(picture, QSize(IconSide, IconSide), true, records, ephemeris);
    picture.setDevicePixelRatio(1);
    return picture;
}

QSize PageSize(const AppletRecords& records) {
    QImage scratch = BlankPicture(QSize(1, 1), 1);
    const HDC context = OpenPaintContext(scratch);
    const SIZE needed = MeasureInfoPage(context, records.UserSettings, records.Location,
                                        records.Clock, records.Ephemeris, records.Texts);
    ClosePaintContext(context);
    return QSize(needed.cx, needed.cy);
}

void PaintPage(QPainter& painter, QSize size, const AppletRecords& records) {
    QImage picture = BlankPicture(size, painter.device()->devicePixelRatioF());
    PaintScene(picture, size, false, records, records.Ephemeris);
    painter.drawImage(0, 0, picture);
}
