// Rectangles, ellipses, chords and lines drawn pixel by pixel with Windows' conventions.
#include "gdi_canvas.h"

namespace {

using ShapesTest = GdiCanvas;

// The box (0, 0, 36, 36) covers columns and rows 0 to 35: the pen draws the outline on 0 and 35,
// and the right and bottom coordinates (36) themselves stay untouched.
TEST_F(ShapesTest, RectangleExcludesRightAndBottomEdges) {
    Rectangle(Context, 0, 0, 36, 36);
    // Each i from 0 to 35 checks one pixel on each of the four sides, plus the pixel just beyond
    // the right and bottom edges.
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(At(i, 0), PenPixel) << i;
        EXPECT_EQ(At(i, 35), PenPixel) << i;
        EXPECT_EQ(At(0, i), PenPixel) << i;
        EXPECT_EQ(At(35, i), PenPixel) << i;
        EXPECT_EQ(At(36, i), Untouched) << i;
        EXPECT_EQ(At(i, 36), Untouched) << i;
    }
    ExpectPixels({{1, 1, BrushPixel}, {34, 34, BrushPixel}, {17, 20, BrushPixel}});
}

TEST_F(ShapesTest, RectangleCornersMayComeInEitherOrder) {
    // The corners (10, 12) and (4, 5) are taken as the box (4, 5, 10, 12), so the outline runs
    // from column 4 to 9 and row 5 to 11, and (10, 11) and (9, 12) lie just past the excluded
    // edges.
    Rectangle(Context, 10, 12, 4, 5);
    ExpectPixels({{4, 5, PenPixel}, {9, 11, PenPixel}, {10, 11, Untouched}, {9, 12, Untouched}});
}

// The circle of a 36 x 36 box: touches the box's first and last column and row, is
// symmetric, and its outline is one pixel wide around a filled interior.
TEST_F(ShapesTest, EllipseFitsItsBoxWithAOnePixelOutline) {
    // For the 36 x 36 box, the leftmost and rightmost pen pixels are at (0, 17) and (35, 18), and
    // the top and bottom ones at (17, 0) and (18, 35); the box's corners (0, 0) and (35, 35) lie
    // outside the circle.
    Ellipse(Context, 0, 0, 36, 36);
    ExpectPixels({{0, 17, PenPixel},
                  {35, 18, PenPixel},
                  {17, 0, PenPixel},
                  {18, 35, PenPixel},
                  {1, 17, BrushPixel},
                  {17, 17, BrushPixel},
                  {0, 0, Untouched},
                  {35, 35, Untouched}});
    // Column 36 and row 36 stay unpainted along the whole image, not only inside the box.
    for (int i = 0; i < Size; ++i) {
        EXPECT_FALSE(IsPainted(36, i));
        EXPECT_FALSE(IsPainted(i, 36));
    }
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 36; ++x) {
            // Mirroring x to 35 - x or y to 35 - y must give the same pixel; ASSERT stops at the
            // first mismatch instead of reporting hundreds.
            ASSERT_EQ(At(x, y), At(35 - x, y)) << x << "," << y;
            ASSERT_EQ(At(x, y), At(x, 35 - y)) << x << "," << y;
            // A painted pixel with any unpainted 4-neighbour is on the rim, so a one-pixel outline
            // means rim pixels are pen and every other painted pixel is brush.
            const bool onEdge = !IsPainted(x - 1, y) || !IsPainted(x + 1, y) ||
                                !IsPainted(x, y - 1) || !IsPainted(x, y + 1);
            if (IsPainted(x, y)) {
                EXPECT_EQ(At(x, y), onEdge ? PenPixel : BrushPixel) << x << "," << y;
            }
        }
    }
}

TEST_F(ShapesTest, EllipseOfAnEmptyBoxDrawsNothing) {
    // The first box has zero width (left = right = 18) and the second zero height (top = bottom =
    // 5).
    Ellipse(Context, 18, 0, 18, 36);
    Ellipse(Context, 0, 5, 36, 5);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            ASSERT_FALSE(IsPainted(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ShapesTest, NullPenLetsTheBrushFillTheWholeShape) {
    // With NULL_PEN the brush covers 2 to 9 in both directions, and the right and bottom edges at
    // 10 are still excluded.
    SelectObject(Context, GetStockObject(NULL_PEN));
    Rectangle(Context, 2, 2, 10, 10);
    ExpectPixels({{2, 2, BrushPixel}, {9, 9, BrushPixel}, {10, 9, Untouched}, {9, 10, Untouched}});
}

TEST_F(ShapesTest, NullBrushDrawsOnlyTheOutline) {
    // With NULL_BRUSH the outline at 2 and 9 stays and the inside, such as (5, 5), is left alone.
    SelectObject(Context, GetStockObject(NULL_BRUSH));
    Rectangle(Context, 2, 2, 10, 10);
    ExpectPixels({{2, 2, PenPixel}, {9, 5, PenPixel}, {5, 5, Untouched}});
}

TEST_F(ShapesTest, NullPenAndNullBrushDrawNothing) {
    SelectObject(Context, GetStockObject(NULL_PEN));
    SelectObject(Context, GetStockObject(NULL_BRUSH));
    Rectangle(Context, 0, 0, Size, Size);
    Ellipse(Context, 0, 0, Size, Size);
    EXPECT_FALSE(IsPainted(0, 0));
    EXPECT_FALSE(IsPainted(20, 20));
    EXPECT_FALSE(IsPainted(20, 0));
}

TEST_F(ShapesTest, ShapesReachingPastTheImageAreCut) {
    // The outline at -5 and Size + 4 lies outside the image, so every visible pixel, the corners
    // included, is interior brush.
    Rectangle(Context, -5, -5, Size + 5, Size + 5);
    EXPECT_EQ(At(0, 0), BrushPixel);
    EXPECT_EQ(At(Size - 1, Size - 1), BrushPixel);
    // Coordinates of ±100000 must still rasterize; the whole image lies deep inside the ellipse,
    // so its corner is brush.
    Ellipse(Context, -100000, -100000, 100000, 100000);
    EXPECT_EQ(At(0, 0), BrushPixel);
}

// The chords of the Moon picture: from the radial through (17, 0) counter-clockwise to the
// one through (17, 36) is the left half of the disc, columns 0 to 17; from (18, 36) to
// (18, 0) the right half, columns 18 to 35. Each half's straight edge is the pen's.
TEST_F(ShapesTest, ChordSweepsCounterClockwise) {
    // Each case gives the two radial points, the range of columns the chord must paint, and the
    // column of its straight pen edge.
    struct Case {
        int X1, Y1, X2, Y2;
        int FirstColumn, LastColumn, EdgeColumn;
    };
    for (const Case& c : {Case{17, 0, 17, 36, 0, 17, 17}, Case{18, 36, 18, 0, 18, 35, 18}}) {
        // Clears the previous case's chord.
        Image.fill(Qt::transparent);
        Chord(Context, 0, 0, 36, 36, c.X1, c.Y1, c.X2, c.Y2);
        // A reference disc drawn with Ellipse on a separate image gives the expected pixels from
        // the same rasterizer.
        QImage disc(Size, Size, QImage::Format_ARGB32_Premultiplied);
        disc.fill(Qt::transparent);
        HDC discContext = OpenPaintContext(disc);
        Ellipse(discContext, 0, 0, 36, 36);
        // The context is closed before the disc image is read.
        ClosePaintContext(discContext);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // A pixel must be painted exactly when the disc covers it and its column lies in
                // the case's half.
                const bool inHalf =
                    disc.pixel(x, y) != Untouched && x >= c.FirstColumn && x <= c.LastColumn;
                ASSERT_EQ(IsPainted(x, y), inHalf) << c.X1 << ": " << x << "," << y;
            }
        }
        // The straight edge is pen in all 36 rows: column 17 for the left half, 18 for the right.
        for (int y = 0; y < 36; ++y) {
            EXPECT_EQ(At(c.EdgeColumn, y), PenPixel) << y;
        }
        // A sample inside the half: (10, 18) on the left, (25, 18) on the right.
        EXPECT_EQ(At(c.EdgeColumn == 17 ? 10 : 25, 18), BrushPixel);
    }
}

TEST_F(ShapesTest, ChordOfAQuarterArcIsTheSegmentBeyondItsChord) {
    // From the right (3 o'clock) counter-clockwise to the top (12 o'clock).
    Chord(Context, 0, 0, 36, 36, 36, 18, 18, 0);
    ExpectPixels(
        {{28, 7, BrushPixel}, {17, 17, Untouched}, {7, 28, Untouched}, {28, 28, Untouched}});
    // The other way round the rest of the disc is cut off instead.
    Image.fill(Qt::transparent);
    // The swapped radials give the three-quarter arc from 12 o'clock round to 3 o'clock, so
    // everything except that top-right segment is filled.
    Chord(Context, 0, 0, 36, 36, 18, 0, 36, 18);
    ExpectPixels({{28, 7, Untouched}, {17, 17, BrushPixel}, {7, 28, BrushPixel}});
}

TEST_F(ShapesTest, ChordWithEqualRadialsIsTheWholeEllipse) {
    // When both radial points are the same, the sweep is a full turn and the whole ellipse is
    // drawn, with pen at both sides and brush in the middle.
    Chord(Context, 0, 0, 36, 36, 30, 5, 30, 5);
    ExpectPixels({{0, 17, PenPixel}, {35, 17, PenPixel}, {17, 17, BrushPixel}});
}

TEST_F(ShapesTest, LineToLeavesItsEndPointAndMovesOn) {
    // Each segment paints its start and leaves out its end; (10, 2) is painted only because it is
    // where the second segment starts.
    MoveTo(Context, 2, 2);
    LineTo(Context, 10, 2);
    LineTo(Context, 10, 6);
    for (int x = 2; x < 10; ++x) {
        EXPECT_EQ(At(x, 2), PenPixel) << x;
    }
    for (int y = 2; y < 6; ++y) {
        EXPECT_EQ(At(10, y), PenPixel) << y;
    }
    ExpectPixels({{10, 6, Untouched}, {11, 2, Untouched}});
    // The current position ends at the last end point, (10, 6).
    EXPECT_EQ(Context->CurrentPosition, QPoint(10, 6));
}

TEST_F(ShapesTest, LineOfOneStepSetsOnePixel) {
    // From (26, 3) to (27, 3) only the start pixel is set; the zero-length line at (5, 5) sets
    // none.
    MoveTo(Context, 26, 3);
    LineTo(Context, 27, 3);
    MoveTo(Context, 5, 5);
    LineTo(Context, 5, 5);
    ExpectPixels({{26, 3, PenPixel}, {27, 3, Untouched}, {5, 5, Untouched}});
}

TEST_F(ShapesTest, SlantedLinesTakeOnePixelPerStepOfTheLongerAxis) {
    // The x axis is the longer one, so x runs 0 to 7 with one pixel each, and the expected row is
    // x / 2: for example, x = 5 gives (5, 2) and leaves (5, 3) untouched.
    MoveTo(Context, 0, 0);
    LineTo(Context, 8, 4);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(At(x, x / 2), PenPixel) << x;
        EXPECT_EQ(At(x, x / 2 + 1), Untouched) << x;
    }
    // Going up and left the rule holds too: (30, 30) down to (26, 26) are painted, and the end
    // (25, 25) is not.
    MoveTo(Context, 30, 30);
    LineTo(Context, 25, 25);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(At(30 - i, 30 - i), PenPixel) << i;
    }
    EXPECT_EQ(At(25, 25), Untouched);
}

TEST_F(ShapesTest, NullPenLineOnlyMoves) {
    // With NULL_PEN nothing is painted, but LineTo still moves the current position to (20, 5).
    SelectObject(Context, GetStockObject(NULL_PEN));
    MoveTo(Context, 0, 5);
    LineTo(Context, 20, 5);
    EXPECT_EQ(At(3, 5), Untouched);
    EXPECT_EQ(Context->CurrentPosition, QPoint(20, 5));
}

} // namespace
