// The icon made from a window's picture: the picture itself at its own size, shrunk for a
// smaller place (a tray), never enlarged.
#include "platform/qt/picture_icon.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "platform/platform_testing.h"

namespace {

QImage Picture() {
    QImage picture(36, 36, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int i = 0; i < 36; ++i) {
        picture.setPixel(i, i, qRgba(255, 200, 0, 255)); // a diagonal, so rows differ
    }
    return picture;
}

TEST(PictureIcon, GivesThePictureAtItsOwnSizeAndShrinksItForSmallerPlaces) {
    EnsurePlatformApplication();
    const QImage picture = Picture();
    const QIcon icon = PictureIcon(picture);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(36, 36)});
    EXPECT_EQ(icon.pixmap(QSize(36, 36)).toImage().convertToFormat(QImage::Format_ARGB32), picture);
    EXPECT_EQ(icon.actualSize(QSize(64, 64)), QSize(36, 36));
    EXPECT_EQ(icon.pixmap(QSize(64, 64)).size(), QSize(36, 36));
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    EXPECT_EQ(icon.pixmap(QSize(24, 16)).size(), QSize(16, 16));
}

} // namespace
