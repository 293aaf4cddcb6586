// The application icon as an image at its own 32 x 32 pixels, each pixel its palette colour.
// Inline, so that the build's icon tool uses it without the platform library.
#pragma once

#include <QImage>

#include "resources/app_icon.h"

inline QImage AppIconImage() {
    QImage image(AppIconSize, AppIconSize, QImage::Format_RGB32);
    for (int y = 0; y < AppIconSize; ++y) {
        for (int x = 0; x < AppIconSize; ++x) {
            const PaletteColor& color = AppIconPalette[AppIconPixel(x, y)];
            image.setPixel(x, y, qRgb(color.Red, color.Green, color.Blue));
        }
    }
    return image;
}
