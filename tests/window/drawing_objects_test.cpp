// The pens and brushes made from the settings: colours, the background's hatch, the Moon's
// light and dark colours with their fall-throughs, the sky level, and release as a set.
#include <gtest/gtest.h>

#include "platform/qt/paint_context.h"
#include "settings/settings_file.h"
#include "window/drawing_objects.h"

namespace {

// Each test starts from the settings LoadSettings gives for a folder with no file, then sets only
// the fields it checks before calling Create.
class DrawingObjectsTest : public testing::Test {
  protected:
    void SetUp() override {
        LoadSettings(UserSettings, Location, "/nonexistent-tidewell-folder/TIDEWELL.INI");
        // CreateDrawingObjects reads the sky level from the set itself, so it must be set before
        // Create; 255 here gives the full blue sky unless a test lowers it.
        Objects.SkyLevel = 255;
    }
    // A null context means nothing is selected anywhere, so whatever the last Create made is
    // simply released.
    void TearDown() override { DeleteDrawingObjects(nullptr, Objects); }

    // Deleting first lets a test call Create repeatedly, as the loops do, without leaking the
    // previous set; the first call runs on the value-initialised set, so deletion must accept
    // empty handles.
    void Create() {
        DeleteDrawingObjects(nullptr, Objects);
        CreateDrawingObjects(UserSettings, Objects);
    }

    Settings UserSettings{};
    ObserverLocation Location{};
    DrawingObjects Objects{};
};

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Red = RGB(255, 0, 0);

// Index 0 is the transparent choice: the brush is solid black and not null, and the hatch setting
// is ignored entirely.
TEST_F(DrawingObjectsTest, TransparentBackgroundMakesASolidBlackBrushWhateverTheHatch) {
    UserSettings.BackgroundSelection = 0;
    UserSettings.Hatch = 1;
    Create();
    EXPECT_EQ(Objects.BackgroundBrush->Color, Black);
    EXPECT_EQ(Objects.BackgroundBrush->Hatch, SolidBrush);
    EXPECT_FALSE(Objects.BackgroundBrush->Null);
    EXPECT_EQ(Objects.BackgroundPen->Color, Black);
}

// Index 6 is red, as the table check in ClockAndTextPensTakeTheirColours also shows; hatch 0 means
// no pattern.
TEST_F(DrawingObjectsTest, HatchZeroMakesASolidBackground) {
    UserSettings.BackgroundSelection = 6;
    UserSettings.Hatch = 0;
    Create();
    EXPECT_EQ(Objects.BackgroundBrush->Color, Red);
    EXPECT_EQ(Objects.BackgroundBrush->Hatch, SolidBrush);
}

// Hatch settings 1 to 6 map in order to the six hatch styles, and the brush keeps the background
// colour for each of them.
TEST_F(DrawingObjectsTest, EachHatchNameGivesItsPattern) {
    struct HatchRow {
        int16_t Hatch;
        int Style;
    };
    UserSettings.BackgroundSelection = 6;
    for (const HatchRow row : {HatchRow{1, HS_CROSS},
                               {2, HS_DIAGCROSS},
                               {3, HS_BDIAGONAL},
                               {4, HS_FDIAGONAL},
                               {5, HS_HORIZONTAL},
                               {6, HS_VERTICAL}}) {
        UserSettings.Hatch = row.Hatch;
        Create();
        EXPECT_EQ(Objects.BackgroundBrush->Hatch, row.Style) << row.Hatch;
        EXPECT_EQ(Objects.BackgroundBrush->Color, Red) << row.Hatch;
    }
}

// Light is white when its first choice is set, otherwise light grey; dark is black, else grey
// (128), else RGB(0, 128, 128), which is also what all-zero choices give.
TEST_F(DrawingObjectsTest, MoonColoursFallThroughToTheLastChoiceOfTheirGroup) {
    struct MoonColourRow {
        int16_t LtWhite, LtLtGray, DkBlack, DkDkGray, DkGray;
        COLORREF Light, Dark;
    };
    for (const MoonColourRow& row : {
             MoonColourRow{1, 0, 1, 0, 0, RGB(255, 255, 255), RGB(0, 0, 0)},
             MoonColourRow{0, 1, 0, 1, 0, RGB(192, 192, 192), RGB(128, 128, 128)},
             MoonColourRow{0, 0, 0, 0, 1, RGB(192, 192, 192), RGB(0, 128, 128)},
             MoonColourRow{0, 0, 0, 0, 0, RGB(192, 192, 192), RGB(0, 128, 128)},
         }) {
        UserSettings.RBLtWhite = row.LtWhite;
        UserSettings.RBLtLtGray = row.LtLtGray;
        UserSettings.RBDkBlack = row.DkBlack;
        UserSettings.RBDkDkGray = row.DkDkGray;
        UserSettings.RBDkGray = row.DkGray;
        Create();
        EXPECT_EQ(Objects.LightBrush->Color, row.Light);
        EXPECT_EQ(Objects.LightPen->Color, row.Light);
        EXPECT_EQ(Objects.DarkBrush->Color, row.Dark);
        EXPECT_EQ(Objects.DarkPen->Color, row.Dark);
    }
}

// The sky level becomes the blue component alone, so level 0 is black, while night is black
// whatever the level.
TEST_F(DrawingObjectsTest, SkyFollowsTheSkyLevelAndNightIsBlack) {
    Objects.SkyLevel = 0;
    Create();
    EXPECT_EQ(Objects.SkyBrush->Color, Black);
    EXPECT_EQ(Objects.SkyPen->Color, Black);
    Objects.SkyLevel = 255;
    Create();
    EXPECT_EQ(Objects.SkyBrush->Color, RGB(0, 0, 255));
    EXPECT_EQ(Objects.SkyPen->Color, RGB(0, 0, 255));
    EXPECT_EQ(Objects.NightBrush->Color, Black);
    EXPECT_EQ(Objects.NightPen->Color, Black);
}

TEST_F(DrawingObjectsTest, ClockAndTextPensTakeTheirColours) {
    UserSettings.FaceColor = 8;       // Yellow
    UserSettings.TextSelection = 13;  // Cyan
    UserSettings.MinHandColor = 6;    // Red
    UserSettings.HourHandColor = 11;  // Blue
    UserSettings.Mark3Color = 9;      // Lime Green
    UserSettings.OtherMarkColor = 16; // Brown
    Create();
    EXPECT_EQ(Objects.FaceBrush->Color, RGB(255, 255, 0));
    EXPECT_EQ(Objects.FacePen->Color, RGB(255, 255, 0));
    EXPECT_EQ(Objects.TextPen->Color, RGB(0, 255, 255));
    EXPECT_EQ(Objects.MinuteHandPen->Color, Red);
    EXPECT_EQ(Objects.HourHandPen->Color, RGB(0, 0, 255));
    EXPECT_EQ(Objects.ThreeHourMarkPen->Color, RGB(0, 255, 0));
    EXPECT_EQ(Objects.OtherMarkPen->Color, RGB(128, 128, 0));
}

// The table covers indexes 0 to 16; anything outside, such as -1 or 17, gives black instead of
// reading past the table.
TEST_F(DrawingObjectsTest, AColourIndexOutsideTheTableGivesBlack) {
    EXPECT_EQ(ColorOfIndex(-1), Black);
    EXPECT_EQ(ColorOfIndex(17), Black);
    EXPECT_EQ(ColorOfIndex(16), RGB(128, 128, 0));
}

// Deleting the set while some of it is selected into an open context first selects the
// null brush and pen there, so the objects are released at once and every handle is null.
TEST_F(DrawingObjectsTest, DeletionSelectsTheNullObjectsAndReleasesTheWholeSet) {
    Create();
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    HDC context = OpenPaintContext(image);
    // Selecting both a brush and a pen from the set makes deletion deal with each kind of selected
    // object.
    SelectObject(context, Objects.LightBrush);
    SelectObject(context, Objects.LightPen);
    const HBRUSH lightBrush = Objects.LightBrush;
    const HPEN hourPen = Objects.HourHandPen;
    DeleteDrawingObjects(context, Objects);
    EXPECT_EQ(context->Brush, GetStockObject(NULL_BRUSH));
    EXPECT_EQ(context->Pen, GetStockObject(NULL_PEN));
    // DeleteObject returns false for a handle that is already released, proving deletion was
    // immediate, not deferred until the context closes.
    EXPECT_FALSE(DeleteObject(lightBrush)); // released already
    EXPECT_FALSE(DeleteObject(hourPen));
    // The first and last handles of the set are checked as null after deletion.
    EXPECT_EQ(Objects.BackgroundBrush, nullptr);
    EXPECT_EQ(Objects.OtherMarkPen, nullptr);
    ClosePaintContext(context);
}

} // namespace
