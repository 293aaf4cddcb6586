// The six hatch patterns: 8 x 8 pixels each, repeating from the image's origin. A row is one
// byte, its high bit the leftmost pixel; a set bit is a hatch line, a clear bit a gap.
#include <cstdint>

#include "platform/qt/paint_context.h"

namespace {

inline constexpr int PatternSize = 8; // pixels per side

// Indexed by the HS_ style.
constexpr std::uint8_t HatchPatterns[][PatternSize] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // HS_HORIZONTAL: row 4
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // HS_VERTICAL: column 4
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // HS_FDIAGONAL: x = y
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // HS_BDIAGONAL: x + y = 7
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08}, // HS_CROSS: row 4 and column 4
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // HS_DIAGCROSS: both diagonals
};

int PatternIndex(int coordinate) {
    return ((coordinate % PatternSize) + PatternSize) % PatternSize;
}

} // namespace

bool IsHatchLine(int hatch, int x, int y) {
    const std::uint8_t row = HatchPatterns[hatch][PatternIndex(y)];
    return (row & (0x80 >> PatternIndex(x))) != 0;
}
