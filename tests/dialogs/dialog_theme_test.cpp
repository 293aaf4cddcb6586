// The option dialogs stay readable whatever colours the desktop's theme uses: in a dark
// theme every label's text stands out from the background it is drawn on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "option_dialog_fixture.h"
#include "platform/dialog_template.h"
#include "window/menu_commands.h"

namespace {

// The relative luminance of an sRGB pixel (0xAARRGGBB), as the WCAG contrast rules define it.
double Luminance(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) {
        const double value = ((pixel >> shift) & 0xFF) / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of a label's text against its background in the picture: the background is
// the box's most common pixel, the text the pixel that differs from it most.
double LabelContrast(const WindowPicture& picture, const RECT& box) {
    std::map<std::uint32_t, int> counts;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.Height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, picture.Width); ++x) {
            ++counts[picture.At(x, y)];
        }
    }
    if (counts.empty()) {
        return 0.0;
    }
    const std::uint32_t background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1.0;
    for (const auto& [pixel, count] : counts) {
        best = std::max(best, ContrastRatio(pixel, background));
    }
    return best;
}

class DialogThemeTest : public OptionDialogTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(DialogThemeTest, LabelsReadWellInADarkTheme) {
    StartWith([](Settings&) {});
    UseDesktopTheme(DesktopTheme::Dark);
    int labels = 0;
    OpenFromMenu(GetParam(), [&labels](HWND dialog) {
        if (GetParam() == GeneralOptionsCommand) {
            SavePictureWhenAsked(dialog, "dialog-dark-theme.png");
        }
        const WindowPicture picture = ReadDialogPicture(dialog);
        for (const DialogItemPlace& item : ReadDialogPlace(dialog).Items) {
            if (item.Id != IDC_STATIC || item.Frame || item.Caption.empty()) {
                continue;
            }
            ++labels;
            EXPECT_GE(LabelContrast(picture, item.Box), 4.5) << item.Caption;
        }
    });
    EXPECT_GT(labels, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialog, DialogThemeTest,
                         ::testing::Values(GeneralOptionsCommand, ClockOptionsCommand,
                                           LocationCommand));

} // namespace
