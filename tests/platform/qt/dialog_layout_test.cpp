// Where the dialog manager puts a dialog and its controls: template places in dialog units
// scaled by the base units of the system font, the dialog placed from its owner, and the
// program's three dialogs laid out with nothing overlapping or cut, and saved as pictures.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>

#include "dialog_test_template.h"
#include "drawing/page_fonts.h"
#include "platform/temporary_directory.h"
#include "resources/app_icon.h"

namespace {

// Dialog units to pixels, rounded to the nearest pixel.
int Scaled(int units, int baseUnit, int unitsPerBase) {
    // Adding half the divisor rounds to the nearest pixel: 10 units at base 7 over 4 gives (70 +
    // 2) / 4 = 18, where plain division of 17.5 would give 17.
    return (units * baseUnit + unitsPerBase / 2) / unitsPerBase;
}

// The control's edges scaled; a list's closed box is one framed line (12 units) high, an
// icon has its picture's size.
RECT ExpectedBox(const DialogControl& control, const DialogPlace& place) {
    // Horizontal units are quarters of BaseUnitX and vertical units are eighths of BaseUnitY.
    const int left = Scaled(control.X, place.BaseUnitX, 4);
    const int top = Scaled(control.Y, place.BaseUnitY, 8);
    if (control.Kind == ControlKind::Icon) {
        // An icon is 32 by 32 pixels whatever its template size.
        return {left, top, left + 32, top + 32};
    }
    // A drop-down list's template height covers its opened list, while the closed box is 12 units.
    const int height = control.Kind == ControlKind::DropDownList ? 12 : control.Height;
    // Right and bottom are scaled from the far edge rather than from the width, so each edge
    // rounds on its own.
    return {left, top, Scaled(control.X + control.Width, place.BaseUnitX, 4),
            Scaled(control.Y + height, place.BaseUnitY, 8)};
}

bool Overlap(const RECT& a, const RECT& b) {
    // The comparisons are strict, so boxes that only share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const DialogItemPlace& item) {
    return std::to_string(item.Id) + " \"" + item.Caption + "\" at " +
           std::to_string(item.Box.left) + "," + std::to_string(item.Box.top) + "-" +
           std::to_string(item.Box.right) + "," + std::to_string(item.Box.bottom);
}

TEST_F(DialogTest, ControlsLieAtTheirTemplatePlacesInDialogUnitsOfTheSystemFont) {
    DialogPlace place;
    // Run shows the test dialog and passes its handle to the callback while the dialog is open.
    Run([&](HWND dialog) { place = ReadDialogPlace(dialog); });

    const QFontMetrics system(PageFont(PageLineFont::System));
    // The vertical base unit is the system font's line height.
    EXPECT_EQ(place.BaseUnitY, system.height());
    const DialogItemPlace& alphabet = place.Items[13];
    ASSERT_EQ(alphabet.Caption, Alphabet);
    // The width of the 52 letters divided by 52 and rounded: a width of 364 gives (364 + 26) / 52
    // = 7.
    EXPECT_EQ((alphabet.TextWidth + 26) / 52, place.BaseUnitX)
        << "the average width of the 52 letters in the controls' own font";

    EXPECT_EQ(place.Client.right - place.Client.left, Scaled(TestDialog.Width, place.BaseUnitX, 4));
    EXPECT_EQ(place.Client.bottom - place.Client.top,
              Scaled(TestDialog.Height, place.BaseUnitY, 8));
    ASSERT_EQ(place.Items.size(), TestDialog.Controls.size());
    // Items come in the template's control order, so one index pairs each item with its control.
    for (std::size_t index = 0; index < place.Items.size(); ++index) {
        const DialogControl& control = TestDialog.Controls[index];
        const RECT expected = ExpectedBox(control, place);
        const RECT& box = place.Items[index].Box;
        EXPECT_EQ(place.Items[index].Id, control.Id);
        EXPECT_TRUE(box.left == expected.left && box.top == expected.top &&
                    box.right == expected.right && box.bottom == expected.bottom)
            << "control " << index << ": " << Describe(place.Items[index]);
    }
}

TEST_F(DialogTest, TheIconControlShowsTheApplicationIconPixelForPixel) {
    const TemporaryDirectory folder;
    DialogPlace place;
    Run([&](HWND dialog) {
        place = ReadDialogPlace(dialog);
        ASSERT_TRUE(SaveDialogPicture(dialog, folder.File("dialog.png")));
    });
    const QImage picture(QString::fromStdString(folder.File("dialog.png")));
    // The last item is the icon, as the next assertion checks.
    const RECT& icon = place.Items.back().Box;
    ASSERT_EQ(TestDialogControls[std::size(TestDialogControls) - 1].Kind, ControlKind::Icon);
    int differing = 0;
    for (int y = 0; y < AppIconSize; ++y) {
        for (int x = 0; x < AppIconSize; ++x) {
            const PaletteColor& color = AppIconPalette[AppIconPixel(x, y)];
            // Counts each pixel whose colour differs from the palette entry of the icon's pixel;
            // any difference fails the test.
            differing += picture.pixel(icon.left + x, icon.top + y) !=
                         qRgb(color.Red, color.Green, color.Blue);
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(DialogTest, TheOpenedListIsAsHighAsTheTemplateSays) {
    DialogPlace place;
    int rows = 0;
    Run([&](HWND dialog) {
        place = ReadDialogPlace(dialog);
        rows = DroppedListRows(dialog, ChoiceList);
    });
    // 60 units high, less the closed box, in rows of one line.
    EXPECT_EQ(rows, Scaled(60 - 12, place.BaseUnitY, 8) / place.BaseUnitY);
    // With BaseUnitY 16, 48 units scale to 96 pixels, which is 6 rows; requiring more than one row
    // rules out a list that opens to a single line.
    EXPECT_GT(rows, 1);
}

TEST_F(DialogTest, TheDialogStandsAtItsPlaceFromTheOwnersClientArea) {
    // The owner stands at 40,60 and is 300 by 200 pixels.
    const HWND owner = CreateTestWindow(WS_SYSMENU | WS_VISIBLE, 40, 60, 300, 200);
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    DialogPlace owned;
    DialogPlace free;
    Run([&](HWND dialog) { owned = ReadDialogPlace(dialog); }, owner);
    Run([&](HWND dialog) { free = ReadDialogPlace(dialog); });

    // The owned dialog's client area is offset from the owner's window rectangle by the template's
    // scaled X and Y.
    EXPECT_EQ(owned.Client.left, ownerRect.left + Scaled(TestDialog.X, owned.BaseUnitX, 4));
    EXPECT_EQ(owned.Client.top, ownerRect.top + Scaled(TestDialog.Y, owned.BaseUnitY, 8));
    // Without an owner, the offset is from the screen's origin.
    EXPECT_EQ(free.Client.left, Scaled(TestDialog.X, free.BaseUnitX, 4));
    // Without an owner near the screen's top edge, the dialog leaves room for its title bar.
    constexpr int kTitleBarRoom = 32;
    // For example, Y of 5 units at base 16 scales to 10 pixels, which is raised to 32.
    EXPECT_EQ(free.Client.top, std::max(Scaled(TestDialog.Y, free.BaseUnitY, 8), kTitleBarRoom));
}

struct ProgramDialog {
    const char* Name;
    const char* PictureFile;
};

// Lets failure messages print the dialog's name instead of the struct's bytes.
void PrintTo(const ProgramDialog& dialog, std::ostream* out) {
    *out << dialog.Name;
}

class ProgramDialogTest : public DialogTest, public testing::WithParamInterface<ProgramDialog> {
  protected:
    // Not a TemporaryDirectory, so the pictures stay after the run.
    static std::filesystem::path PictureFolder() { return std::filesystem::temp_directory_path(); }
};

// Opened with a procedure that only ends the dialog on its confirm button.
TEST_P(ProgramDialogTest, IsLaidOutWithNothingOverlappingOrCut) {
    RespondInDialog = [](HWND dialog, unsigned message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
            // Result 0 is the value that Run is expected to return.
            EndDialog(dialog, 0);
        }
        return 1;
    };
    const std::filesystem::path picture = PictureFolder() / GetParam().PictureFile;
    DialogPlace place;
    bool saved = false;
    // The third argument names the program's template to open.
    EXPECT_EQ(Run(
                  [&](HWND dialog) {
                      place = ReadDialogPlace(dialog);
                      saved = SaveDialogPicture(dialog, picture.string());
                      // Clicked last, after the layout and the picture have been taken.
                      ClickDialogItem(dialog, IDOK);
                  },
                  nullptr, GetParam().Name),
              0)
        << "the confirm button ends it";

    const int width = place.Client.right - place.Client.left;
    const int height = place.Client.bottom - place.Client.top;
    ASSERT_FALSE(place.Items.empty());
    for (const DialogItemPlace& item : place.Items) {
        // Every box must lie inside the client area.
        EXPECT_TRUE(item.Box.left >= 0 && item.Box.top >= 0 && item.Box.right <= width &&
                    item.Box.bottom <= height)
            << Describe(item) << " sticks out of the dialog";
        // A caption wider than its control's text room would be cut.
        EXPECT_LE(item.TextWidth, item.TextRoom) << Describe(item) << " cuts its caption";
    }
    for (std::size_t first = 0; first < place.Items.size(); ++first) {
        for (std::size_t second = first + 1; second < place.Items.size(); ++second) {
            const DialogItemPlace& a = place.Items[first];
            const DialogItemPlace& b = place.Items[second];
            // Frames are skipped, since they enclose other controls.
            EXPECT_FALSE(!a.Frame && !b.Frame && Overlap(a.Box, b.Box))
                << Describe(a) << " overlaps " << Describe(b);
        }
    }

    ASSERT_TRUE(saved) << picture;
    const QImage image(QString::fromStdString(picture.string()));
    // The saved picture must be the size of the client area.
    EXPECT_EQ(image.width(), width);
    EXPECT_EQ(image.height(), height);
}

INSTANTIATE_TEST_SUITE_P(Templates, ProgramDialogTest,
                         testing::Values(ProgramDialog{"AboutBox", "dialog-aboutbox.png"},
                                         ProgramDialog{"CLOCK", "dialog-clock.png"},
                                         ProgramDialog{"SUNMOON", "dialog-sunmoon.png"}),
                         [](const testing::TestParamInfo<ProgramDialog>& info) {
                             // Each test's name is taken from its template's name.
                             return std::string(info.param.Name);
                         });

} // namespace
