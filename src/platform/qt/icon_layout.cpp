// Implements icon_layout.h.
#include "platform/qt/icon_layout.h"

#include <algorithm>

#include "platform/qt/platform_window.h"

namespace {

constexpr int kTitleGap = 2; // pixels between the picture and the title's box

// value brought into [low, high]; low wins when the range is empty (something larger than
// the screen starts at the screen's top or left edge).
int Within(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

} // namespace

IconLayout LayOutIcon(QPoint wanted, QSize titleBox, const QRect& screen) {
    const bool titled = !titleBox.isEmpty();
    const int roomBelow = titled ? kTitleGap + titleBox.height() : 0;
    const QPoint corner(
        Within(wanted.x(), screen.left(), screen.right() + 1 - kIconPictureSize),
        Within(wanted.y(), screen.top(), screen.bottom() + 1 - kIconPictureSize - roomBelow));
    IconLayout layout{QRect(corner, QSize(kIconPictureSize, kIconPictureSize)), QRect()};
    if (titled) {
        const int centred = corner.x() - (titleBox.width() - kIconPictureSize) / 2;
        const int left = Within(centred, screen.left(), screen.right() + 1 - titleBox.width());
        layout.TitleBox = QRect(QPoint(left, layout.Picture.bottom() + 1 + kTitleGap), titleBox);
    }
    return layout;
}
