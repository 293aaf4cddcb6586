// Implements picture_icon.h with an icon engine that holds one pixmap.
#include "platform/qt/picture_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace {

// Holds one pixmap and hands out either that pixmap itself or a smoothly scaled-down copy. It
// never enlarges the picture, and it ignores mode and state, so every mode and state shows the
// same picture.
class PictureIconEngine final : public QIconEngine {
  public:
    explicit PictureIconEngine(QPixmap picture) : picture_(std::move(picture)) {}

    // The picture's size, shrunk to fit within size (pixels) keeping its proportions.
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QSize fitted = picture_.size();
        if (fitted.width() > size.width() || fitted.height() > size.height()) {
            // The picture only shrinks, keeping its proportions: a 36 x 36 picture asked for at 16
            // x 24 becomes 16 x 16. A size at least as large as the picture in both directions
            // returns the picture's own size.
            fitted.scale(size, Qt::KeepAspectRatio);
        }
        return fitted;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize fitted = actualSize(size, mode, state);
        // At its own size the stored pixmap is returned unscaled.
        if (fitted == picture_.size()) {
            return picture_;
        }
        return picture_.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override {
        // Stretches the picture to fill rect without keeping its proportions.
        painter->drawPixmap(rect, picture_);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {picture_.size()};
    }

    bool isNull() override { return picture_.isNull(); }

    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }

  private:
    QPixmap picture_;
};

} // namespace

QIcon PictureIcon(const QImage& picture) {
    return QIcon(new PictureIconEngine(QPixmap::fromImage(picture)));
}
