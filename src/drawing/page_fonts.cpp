// The system font is DejaVu Sans, bold and semi-condensed: as heavy as the system font of
// the old desktop and as narrow (about 7 pixels a character, so that the page's
// date-and-time line ends before the date beside it begins). The fixed-pitch font is DejaVu
// Sans Mono. Each is found through the desktop's font configuration (which substitutes a
// near font where DejaVu is missing) at the largest pixel size whose line height fits the
// font's line step: 16 pixels for the system font (the old VGA system font's cell) and 15
// for the fixed-pitch font (the information page writes a line every 15 pixels).
#include "drawing/page_fonts.h"

#include <array>

#include <QFontMetrics>

namespace {

struct FontDescription {
    const char* Family;
    QFont::StyleHint Hint; // what the font configuration looks for when Family is missing
    QFont::Weight Weight;
    QFont::Stretch Stretch;
    int LineStep; // pixels from one line to the next that the font must fit
};

// Indexed by PageLineFont.
const std::array<FontDescription, 2> Fonts = {{
    {"DejaVu Sans", QFont::SansSerif, QFont::Bold, QFont::SemiCondensed, 16},
    {"DejaVu Sans Mono", QFont::Monospace, QFont::Normal, QFont::Unstretched, 15},
}};

QFont FontAtPixelSize(const FontDescription& description, int pixelSize) {
    QFont font(description.Family);
    font.setStyleHint(description.Hint);
    font.setFixedPitch(description.Hint == QFont::Monospace);
    font.setWeight(description.Weight);
    font.setStretch(description.Stretch);
    font.setPixelSize(pixelSize);
    return font;
}

int LargestFittingPixelSize(const FontDescription& description) {
    int size = description.LineStep;
    while (size > 1 &&
           QFontMetrics(FontAtPixelSize(description, size)).height() > description.LineStep) {
        --size;
    }
    return size;
}

} // namespace

QFont PageFont(PageLineFont font) {
    const auto index = static_cast<std::size_t>(font);
    // Measured once per run: the installed fonts do not change while the program runs.
    static std::array<int, 2> pixelSizes = {0, 0};
    if (pixelSizes[index] == 0) {
        pixelSizes[index] = LargestFittingPixelSize(Fonts[index]);
    }
    return FontAtPixelSize(Fonts[index], pixelSizes[index]);
}
