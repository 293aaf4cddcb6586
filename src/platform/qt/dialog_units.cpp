// Implements dialog_units.h.
#include "platform/qt/dialog_units.h"

#include <QFontMetrics>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// sizeof counts the terminating null, so subtracting one gives the 52 letters.
constexpr int kAlphabetLength = sizeof kAlphabet - 1;
constexpr int kQuartersPerBaseX = 4; // x dialog units per average character width
constexpr int kEighthsPerBaseY = 8;  // y dialog units per line height

// value * numerator / denominator, rounded to the nearest integer, halves away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
    // Widened to long before multiplying, so a large value times a base unit does not overflow
    // int.
    const long product = static_cast<long>(value) * numerator;
    const long half = denominator / 2;
    // 35/4 = 8.75 gives (35+2)/4 = 9; -35 gives -9; 6/4 = 1.5 gives 2.
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return {
        ScaleRounded(metrics.horizontalAdvance(QString::fromLatin1(kAlphabet)), 1, kAlphabetLength),
        metrics.height()};
}

int HorizontalPixels(int dialogUnits, const DialogBaseUnits& units) {
    // With X = 7, 10 quarters are 70/4 = 17.5, which rounds to 18 pixels.
    return ScaleRounded(dialogUnits, units.X, kQuartersPerBaseX);
}

int VerticalPixels(int dialogUnits, const DialogBaseUnits& units) {
    return ScaleRounded(dialogUnits, units.Y, kEighthsPerBaseY);
}

QRect PixelBox(int x, int y, int width, int height, const DialogBaseUnits& units) {
    const QPoint topLeft(HorizontalPixels(x, units), VerticalPixels(y, units));
    const QPoint bottomRight(HorizontalPixels(x + width, units), VerticalPixels(y + height, units));
    // Widths come from scaled edges: with X = 6, boxes at x 0 and 1, each 1 wide, become pixels 0
    // to 2 and 2 to 3.
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}
