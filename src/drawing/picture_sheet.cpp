// Implements picture_sheet.h with QImage: tiles painted through QPainters, composed with a
// QPainter, enlarged by nearest-neighbour scaling and encoded by Qt's PNG writer.
#include "drawing/picture_sheet.h"

#include <cstdint>
#include <memory>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

namespace {

int RowCount(const PictureGrid& grid) {
    return (grid.Count + grid.Columns - 1) / grid.Columns;
}

// Pixels of `count` tiles of `side` pixels in a line with gaps between them.
std::int64_t LineLength(std::int64_t count, int side, int gap) {
    return count * side + (count - 1) * gap;
}

} // namespace

PictureSize SavedPictureSize(const PictureGrid& grid) {
    const std::int64_t enlarged = std::int64_t{grid.Scale} * grid.DevicePixelRatio;
    return {LineLength(grid.Columns, grid.TileWidth, grid.Gap) * enlarged,
            LineLength(RowCount(grid), grid.TileHeight, grid.Gap) * enlarged};
}

namespace {

bool IsWithin(std::int64_t value, std::int64_t first, std::int64_t last) {
    return value >= first && value <= last;
}

// Tiles and gaps of sensible sizes, and a saved picture no wider or taller than
// MaxPictureSide pixels.
bool IsValid(const PictureGrid& grid) {
    if (!IsWithin(grid.Count, 1, MaxPictureSide) || !IsWithin(grid.Columns, 1, grid.Count) ||
        !IsWithin(grid.TileWidth, 1, MaxPictureSide) ||
        !IsWithin(grid.TileHeight, 1, MaxPictureSide) || !IsWithin(grid.Gap, 0, MaxPictureSide) ||
        !IsWithin(grid.Scale, 1, MaxPictureScale) ||
        !IsWithin(grid.DevicePixelRatio, 1, MaxDevicePixelRatio)) {
        return false;
    }
    const PictureSize size = SavedPictureSize(grid);
    return size.Width <= MaxPictureSide && size.Height <= MaxPictureSide;
}

// A transparent image of width x height pixels at the device pixel ratio.
QImage TransparentImage(int width, int height, int ratio) {
    QImage image(width * ratio, height * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage PaintGrid(const PictureGrid& grid, const std::function<void(QPainter&, int)>& paint) {
    const int columns = grid.Columns;
    const int ratio = grid.DevicePixelRatio;
    QImage sheet = TransparentImage(
        static_cast<int>(LineLength(columns, grid.TileWidth, grid.Gap)),
        static_cast<int>(LineLength(RowCount(grid), grid.TileHeight, grid.Gap)), ratio);
    QPainter composer(&sheet);
    composer.setCompositionMode(QPainter::CompositionMode_Source);
    for (int tile = 0; tile < grid.Count; ++tile) {
        QImage image = TransparentImage(grid.TileWidth, grid.TileHeight, ratio);
        QPainter painter(&image);
        paint(painter, tile);
        painter.end();
        composer.drawImage((tile % columns) * (grid.TileWidth + grid.Gap),
                           (tile / columns) * (grid.TileHeight + grid.Gap), image);
    }
    composer.end();
    if (grid.Scale == 1) {
        return sheet;
    }
    return sheet.scaled(sheet.width() * grid.Scale, sheet.height() * grid.Scale,
                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

bool EncodePaintingsAsPng(const PictureGrid& grid,
                          const std::function<void(QPainter& painter, int tile)>& paint,
                          std::string& png) {
    if (!IsValid(grid)) {
        return false;
    }
    // The fonts need a desktop application; the arguments must outlive it.
    int argumentCount = 1;
    char programName[] = "tidewell-info";
    char* arguments[] = {programName, nullptr};
    std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!PaintGrid(grid, paint).save(&buffer, "PNG")) {
        return false;
    }
    png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}
