// Pens, brushes and stock objects: hatch patterns, selection and deletion.
#include <ostream>
#include <vector>

#include "gdi_canvas.h"

namespace {

// Each row names a hatch style with sample pixels that must lie on its lines and between them.
// Name labels the instance in failure messages and in test names.
struct HatchCase {
    const char* Name;
    int Style;
    std::vector<QPoint> Lines; // pixels on the pattern's lines
    std::vector<QPoint> Gaps;  // pixels between them
};

// Lines repeat every 8 pixels. Horizontal lines lie where y mod 8 is 4 (4, 12, 36), and falling
// diagonals where x − y is a multiple of 8, as with (10, 2). Rising diagonals lie where x + y mod
// 8 is 7, as with (15, 0), and the crosses combine both rules of their pair.
const HatchCase HatchCases[] = {
    {"Horizontal", HS_HORIZONTAL, {{0, 4}, {7, 4}, {3, 12}, {20, 36}}, {{0, 3}, {4, 5}, {4, 0}}},
    {"Vertical", HS_VERTICAL, {{4, 0}, {4, 7}, {12, 3}, {36, 20}}, {{3, 0}, {5, 4}, {0, 4}}},
    {"FallingDiagonal",
     HS_FDIAGONAL,
     {{0, 0}, {1, 1}, {7, 7}, {10, 2}, {3, 11}},
     {{1, 0}, {0, 1}, {7, 0}}},
    {"RisingDiagonal",
     HS_BDIAGONAL,
     {{7, 0}, {0, 7}, {6, 1}, {15, 0}, {8, 7}},
     {{0, 0}, {1, 1}, {7, 7}}},
    {"Cross", HS_CROSS, {{4, 0}, {0, 4}, {12, 9}, {9, 12}}, {{0, 0}, {3, 3}, {5, 5}}},
    {"DiagonalCross",
     HS_DIAGCROSS,
     {{0, 0}, {7, 0}, {3, 3}, {4, 3}, {9, 9}, {14, 9}},
     {{1, 0}, {4, 0}, {0, 3}}},
};

// Googletest calls PrintTo to print the parameter, so failure messages show only the name and not
// the point lists.
void PrintTo(const HatchCase& row, std::ostream* out) {
    *out << row.Name;
}

class HatchTest : public GdiCanvas, public testing::WithParamInterface<HatchCase> {};

// A hatched brush over the whole canvas (null pen): lines in the brush colour repeating
// every 8 pixels from the image's origin, gaps in the background colour when OPAQUE and
// untouched when TRANSPARENT.
TEST_P(HatchTest, PatternRepeatsFromTheImageOrigin) {
    HBRUSH hatch = CreateHatchBrush(GetParam().Style, BrushColor);
    SelectObject(Context, hatch);
    // The null pen leaves only the brush's fill on the canvas.
    SelectObject(Context, GetStockObject(NULL_PEN));
    for (int mode : {OPAQUE, TRANSPARENT}) {
        // The canvas is cleared before each mode, so that gaps filled in the OPAQUE pass cannot
        // pass the TRANSPARENT check.
        Image.fill(Qt::transparent);
        SetBkMode(Context, mode);
        Rectangle(Context, 0, 0, Size, Size);
        for (const QPoint& line : GetParam().Lines) {
            EXPECT_EQ(At(line.x(), line.y()), BrushPixel) << line.x() << "," << line.y();
        }
        for (const QPoint& gap : GetParam().Gaps) {
            EXPECT_EQ(At(gap.x(), gap.y()), mode == OPAQUE ? GapPixel : Untouched)
                << gap.x() << "," << gap.y() << " mode " << mode;
        }
    }
    // The hatch is deselected before it is deleted, so the deletion releases it at once.
    SelectObject(Context, Brush);
    EXPECT_TRUE(DeleteObject(hatch));
}

// The name generator turns each row's Name into the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(AllStyles, HatchTest, testing::ValuesIn(HatchCases),
                         [](const auto& info) { return info.param.Name; });

using ObjectsTest = GdiCanvas;

TEST_F(ObjectsTest, SelectObjectReturnsThePreviousObjectOfTheSameKind) {
    HPEN second = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(Context, second), Pen);
    EXPECT_EQ(SelectObject(Context, GetStockObject(WHITE_BRUSH)), Brush);
    // The previous font is SYSTEM_FONT, the default of a fresh context.
    EXPECT_EQ(SelectObject(Context, GetStockObject(ANSI_FIXED_FONT)), GetStockObject(SYSTEM_FONT));
    // Selecting Pen again hands back second and leaves the context as SetUp made it.
    EXPECT_EQ(SelectObject(Context, Pen), second);
    EXPECT_TRUE(DeleteObject(second));
}

TEST_F(ObjectsTest, FreshContextHasTheDefaultObjects) {
    QImage other(4, 4, QImage::Format_ARGB32_Premultiplied);
    HDC fresh = OpenPaintContext(other);
    EXPECT_EQ(fresh->Pen, GetStockObject(BLACK_PEN));
    EXPECT_EQ(fresh->Brush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(fresh->Font, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(fresh->BackgroundMode, OPAQUE);
    ClosePaintContext(fresh);
}

// Deleting a selected object is allowed: it keeps drawing until it is no longer selected,
// then it is released and its handle is refused from then on.
TEST_F(ObjectsTest, DeletingASelectedObjectIsSafe) {
    HBRUSH doomed = CreateSolidBrush(RGB(9, 9, 9));
    SelectObject(Context, doomed);
    // Deletion succeeds while the brush is selected, and the brush still fills the next rectangle.
    EXPECT_TRUE(DeleteObject(doomed));
    Rectangle(Context, 0, 0, 4, 4);
    EXPECT_EQ(At(1, 1), OpaquePixel(RGB(9, 9, 9)));
    // Once replaced, the deleted brush is released, so nullptr comes back instead of its handle.
    EXPECT_EQ(SelectObject(Context, Brush), nullptr); // released, so not handed back
    EXPECT_FALSE(DeleteObject(doomed));
    // The released handle is refused, and the context keeps Brush.
    EXPECT_EQ(SelectObject(Context, doomed), nullptr);
    EXPECT_EQ(Context->Brush, Brush);
}

TEST_F(ObjectsTest, ClosingAContextReleasesTheObjectsDeletedWhileSelected) {
    QImage other(4, 4, QImage::Format_ARGB32_Premultiplied);
    HDC second = OpenPaintContext(other);
    HPEN doomed = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    SelectObject(second, doomed);
    SelectObject(Context, doomed);
    EXPECT_TRUE(DeleteObject(doomed));
    // After this close, replacing doomed in Context hands back nullptr, the same answer a released
    // object gives.
    ClosePaintContext(second);
    EXPECT_EQ(SelectObject(Context, Pen), nullptr);
}

TEST_F(ObjectsTest, StockObjectsSurviveDeleteObject) {
    for (int index : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN,
                      ANSI_FIXED_FONT, SYSTEM_FONT}) {
        // DeleteObject reports success for stock objects, yet they stay usable, as the drawing
        // below shows.
        EXPECT_TRUE(DeleteObject(GetStockObject(index))) << index;
    }
    SelectObject(Context, GetStockObject(WHITE_PEN));
    SelectObject(Context, GetStockObject(BLACK_BRUSH));
    Rectangle(Context, 0, 0, 4, 4);
    // The white pen draws the border pixel (0,0), and the black brush fills the inside pixel
    // (1,1).
    ExpectPixels({{0, 0, OpaquePixel(RGB(255, 255, 255))}, {1, 1, OpaquePixel(RGB(0, 0, 0))}});
}

TEST_F(ObjectsTest, UnknownStylesAndIndexesGiveNoObject) {
    EXPECT_EQ(CreatePen(2, 1, 0), nullptr);
    // Both hatch indexes lie outside the six styles tested above.
    EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
    EXPECT_EQ(CreateHatchBrush(-1, 0), nullptr);
    const LOGBRUSH unknown{7, 0, 0};
    EXPECT_EQ(CreateBrushIndirect(&unknown), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(SelectObject(Context, nullptr), nullptr);
}

TEST_F(ObjectsTest, BrushDescriptionsMakeSolidNullAndHatchedBrushes) {
    const LOGBRUSH solid{BS_SOLID, RGB(1, 2, 3), HS_CROSS};
    const LOGBRUSH hatched{BS_HATCHED, RGB(4, 5, 6), HS_CROSS};
    const LOGBRUSH none{BS_NULL, RGB(7, 8, 9), 0};
    SelectObject(Context, GetStockObject(NULL_PEN));
    for (const LOGBRUSH& description : {solid, hatched, none}) {
        Image.fill(Qt::transparent);
        HBRUSH brush = CreateBrushIndirect(&description);
        SelectObject(Context, brush);
        Rectangle(Context, 0, 0, 8, 8);
        // Taking HS_CROSS as the example: (4,4) lies on a line (x is 4), so it shows the brush
        // colour. The null brush leaves it untouched.
        const QRgb onLine =
            description.lbStyle == BS_NULL ? Untouched : OpaquePixel(description.lbColor);
        // (1,1) lies between the cross's lines, so only the hatched brush shows the background
        // colour there; the mode is OPAQUE by default. Solid and null brushes give the same value
        // as at (4,4).
        const QRgb offLine = description.lbStyle == BS_HATCHED ? GapPixel : onLine;
        EXPECT_EQ(At(4, 4), onLine) << description.lbStyle;
        EXPECT_EQ(At(1, 1), offLine) << description.lbStyle;
        SelectObject(Context, Brush);
        EXPECT_TRUE(DeleteObject(brush));
    }
}

TEST_F(ObjectsTest, ColourComponentsPackAsRedGreenBlue) {
    // Red is the low byte, so 1 + 2·256 + 3·65536 = 197121.
    EXPECT_EQ(RGB(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);
    EXPECT_EQ(OpaquePixel(RGB(0, 128, 255)), qRgb(0, 128, 255));
}

} // namespace
