// On a screen too small for a dialog at its usual size (a laptop screen scaled to 200 %
// gives 640 x 400 pixels to lay out in) the dialog is drawn smaller, so that it and every
// control in it, its confirm button included, stay on the screen.
#include "option_dialog_fixture.h"
#include "window/menu_commands.h"

namespace {

// A 1280 x 800 screen scaled to 200 %.
constexpr int kWidth = 640;
constexpr int kHeight = 400;

class DialogFitTest : public OptionDialogTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(DialogFitTest, ADialogTallerThanTheScreenIsMadeToFit) {
    StartWith([](Settings&) {});
    UseScreenArea(kWidth, kHeight);
    OpenFromMenu(GetParam(), [](HWND dialog) {
        const DialogPlace place = ReadDialogPlace(dialog);
        EXPECT_GE(place.Client.left, 0);
        EXPECT_GT(place.Client.top, 0) << "room for the title bar";
        EXPECT_LE(place.Client.right, kWidth);
        EXPECT_LE(place.Client.bottom, kHeight);
        const int width = place.Client.right - place.Client.left;
        const int height = place.Client.bottom - place.Client.top;
        for (const DialogItemPlace& item : place.Items) {
            EXPECT_LE(item.Box.right, width) << item.Caption;
            EXPECT_LE(item.Box.bottom, height) << item.Caption;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Dialog, DialogFitTest,
                         ::testing::Values(GeneralOptionsCommand, ClockOptionsCommand,
                                           LocationCommand));

} // namespace
