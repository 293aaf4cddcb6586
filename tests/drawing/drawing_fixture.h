// Pictures for drawing tests: a transparent image of logical pixels at a device pixel ratio,
// a painter on it, and its pixels read back per logical pixel. Text needs a running
// QGuiApplication (the drawing tests make one for the whole run).
#pragma once

#include <cstdint>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// A pixel as the pictures give it: 0xAARRGGBB.
constexpr uint32_t Pixel(uint8_t red, uint8_t green, uint8_t blue) {
    return 0xFF000000u | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}
inline constexpr uint32_t WhitePixel = Pixel(255, 255, 255);
inline constexpr uint32_t BlackPixel = Pixel(0, 0, 0);
inline constexpr uint32_t Untouched = 0; // transparent, as a picture starts

inline bool IsTransparent(uint32_t pixel) {
    return pixel >> 24 == 0;
}

// A transparent picture of width x height logical pixels at a device pixel ratio.
class Picture {
  public:
    Picture(int width, int height, double ratio = 1)
        : image_(static_cast<int>(width * ratio), static_cast<int>(height * ratio),
                 QImage::Format_ARGB32_Premultiplied) {
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
    }

    // Paints with draw(QPainter&) on the picture.
    template <class Draw> Picture& Paint(Draw draw) {
        QPainter painter(&image_);
        draw(painter);
        return *this;
    }

    // The pixel at the top-left device pixel of logical pixel (x, y).
    uint32_t At(int x, int y) const {
        const double ratio = image_.devicePixelRatio();
        return image_.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    }
    // The device pixel (x, y).
    uint32_t AtDevice(int x, int y) const { return image_.pixel(x, y); }

    // Whether logical pixel (x, y) lies in the picture and is painted.
    bool IsPainted(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width() && y < Height() && !IsTransparent(At(x, y));
    }

    int Width() const { return static_cast<int>(image_.width() / image_.devicePixelRatio()); }
    int Height() const { return static_cast<int>(image_.height() / image_.devicePixelRatio()); }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

  private:
    QImage image_;
};

// Counts the pixels of two pictures of one size that differ.
inline int CountDifferences(const QImage& one, const QImage& other) {
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            count += one.pixel(x, y) != other.pixel(x, y);
        }
    }
    return count;
}
