/*
 * Builds pictures from the applet's records, making the icon scene or the page's lines afresh on
 * every call and passing them to the drawing functions. The icon and the phase picture share one
 * painting path into a transparent image sized in device pixels. The page is measured and painted
 * from the same lines, so its measured size fits what is painted.
 */
#include "desktop/pictures.h"

#include <cmath>

#include "drawing/page_picture.h"
#include "drawing/pictures_from_options.h"
#include "reports/info_page_lines.h"

namespace {

IconScene SceneOf(const AppletRecords& records, IconPlace place) {
    return IconSceneFor(DecodeOptions(records.UserSettings), records.Clock, records.Ephemeris,
                        records.Texts.MoonState, SeesSouthernMoon(records), place);
}

InfoPageLines LinesOf(const AppletRecords& records) {
    InfoPageLines lines;
    BuildInfoPageLines(records.UserSettings, records.Location, records.Clock, records.Ephemeris,
                       records.Texts, lines);
    return lines;
}

// The icon's scene painted on a transparent picture of the icon's side at devicePixelRatio.
QImage PaintedIcon(const IconScene& scene, qreal devicePixelRatio) {
    // Rounded to the nearest device pixel: at a ratio of 1.5 the 36-pixel side gives 54.
    const int side = static_cast<int>(std::lround(IconSide * devicePixelRatio));
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintIcon(painter, scene);
    painter.end();
    return picture;
}

} // namespace

QImage IconPicture(const AppletRecords& records, qreal devicePixelRatio) {
    return PaintedIcon(SceneOf(records, IconPlace::Desktop), devicePixelRatio);
}

QImage PhasePicture(const AppletRecords& records, double orbitPosition, int side) {
    IconScene scene = SceneOf(records, IconPlace::Desktop);
    scene.OrbitPosition = orbitPosition;
    // A ratio of side / 36 makes the image side pixels wide (side 72 gives ratio 2), and resetting
    // the ratio to 1 makes that pixel size its logical size.
    QImage picture = PaintedIcon(scene, static_cast<qreal>(side) / IconSide);
    picture.setDevicePixelRatio(1);
    return picture;
}

QSize PageSize(const AppletRecords& records) {
    return MeasurePage(LinesOf(records));
}

void PaintPage(QPainter& painter, QSize size, const AppletRecords& records) {
    ::PaintPage(painter, QRect(QPoint(0, 0), size), SceneOf(records, IconPlace::PageCorner),
                LinesOf(records), PageLookFor(DecodeOptions(records.UserSettings)));
}
