// Rectangles, ellipses, chords, lines and hatches drawn pixel by pixel: right and bottom
// edges excluded, one-pixel outlines, chords swept counter-clockwise, lines without their
// end point; at a device pixel ratio of 2 the same shapes in finer pixels.
#include <ostream>
#include <vector>

#include "drawing/pixel_canvas.h"
#include "drawing_fixture.h"

namespace {

const QColor OutlineColour(255, 0, 0);
const QColor FillColour(0, 0, 255);
const QColor GapColour(0, 255, 0);
constexpr uint32_t OutlinePixel = Pixel(255, 0, 0);
constexpr uint32_t FillPixel = Pixel(0, 0, 255);
constexpr uint32_t GapPixel = Pixel(0, 255, 0);
const ShapePaint OutlinedFill{OutlineColour, FillColour};

constexpr int Size = 40; // pixels per side of the pictures

struct PixelCheck {
    int X, Y;
    uint32_t Value;
};

void ExpectPixels(const Picture& picture, std::initializer_list<PixelCheck> checks) {
    for (const PixelCheck& check : checks) {
        EXPECT_EQ(picture.At(check.X, check.Y), check.Value)
            << "pixel " << check.X << "," << check.Y;
    }
}

template <class Draw> Picture Drawn(Draw draw, double ratio = 1) {
    Picture picture(Size, Size, ratio);
    picture.Paint([&](QPainter& painter) {
        PixelCanvas canvas(painter);
        draw(canvas);
    });
    return picture;
}

TEST(RectangleTest, ExcludesRightAndBottomEdges) {
    const Picture picture = Drawn([](PixelCanvas& c) {
        c.Rectangle({0, 0, 36, 36}, OutlinedFill);
    });
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(picture.At(i, 0), OutlinePixel) << i;
        EXPECT_EQ(picture.At(i, 35), OutlinePixel) << i;
        EXPECT_EQ(picture.At(0, i), OutlinePixel) << i;
        EXPECT_EQ(picture.At(35, i), OutlinePixel) << i;
        EXPECT_EQ(picture.At(36, i), Untouched) << i;
        EXPECT_EQ(picture.At(i, 36), Untouched) << i;
    }
    ExpectPixels(picture, {{1, 1, FillPixel}, {34, 34, FillPixel}, {17, 20, FillPixel}});
}

TEST(RectangleTest, CornersMayComeInEitherOrder) {
    const Picture picture = Drawn([](PixelCanvas& c) {
        c.Rectangle({10, 12, 4, 5}, OutlinedFill);
    });
    ExpectPixels(
        picture,
        {{4, 5, OutlinePixel}, {9, 11, OutlinePixel}, {10, 11, Untouched}, {9, 12, Untouched}});
}

TEST(RectangleTest, WithoutOutlineTheFillCoversItAndWithoutFillOnlyTheOutlineIsDrawn) {
    Picture picture = Drawn([](PixelCanvas& c) {
        c.Rectangle({2, 2, 10, 10}, {std::nullopt, FillColour});
    });
    ExpectPixels(picture,
                 {{2, 2, FillPixel}, {9, 9, FillPixel}, {10, 9, Untouched}, {9, 10, Untouched}});
    picture = Drawn([](PixelCanvas& c) {
        c.Rectangle({2, 2, 10, 10}, {OutlineColour, std::nullopt});
    });
    ExpectPixels(picture, {{2, 2, OutlinePixel}, {9, 5, OutlinePixel}, {5, 5, Untouched}});
    picture = Drawn([](PixelCanvas& c) {
        c.Rectangle({0, 0, Size, Size}, {});
        c.Ellipse({0, 0, Size, Size}, {});
    });
    for (int i = 0; i < Size; ++i) {
        EXPECT_FALSE(picture.IsPainted(i, i)) << i;
    }
}

TEST(RectangleTest, ShapesReachingPastThePictureAreCut) {
    Picture picture = Drawn([](PixelCanvas& c) {
        c.Rectangle({-5, -5, Size + 5, Size + 5}, OutlinedFill);
    });
    EXPECT_EQ(picture.At(0, 0), FillPixel);
    EXPECT_EQ(picture.At(Size - 1, Size - 1), FillPixel);
    picture = Drawn([](PixelCanvas& c) {
        c.Ellipse({-100000, -100000, 100000, 100000}, OutlinedFill);
    });
    EXPECT_EQ(picture.At(0, 0), FillPixel);
}

// The circle of a 36 x 36 box: touches the box's first and last column and row, is
// symmetric, and its outline is one pixel wide around a filled interior.
TEST(EllipseTest, FitsItsBoxWithAOnePixelOutline) {
    const Picture picture = Drawn([](PixelCanvas& c) { c.Ellipse({0, 0, 36, 36}, OutlinedFill); });
    ExpectPixels(picture, {{0, 17, OutlinePixel},
                           {35, 18, OutlinePixel},
                           {17, 0, OutlinePixel},
                           {18, 35, OutlinePixel},
                           {1, 17, FillPixel},
                           {17, 17, FillPixel},
                           {0, 0, Untouched},
                           {35, 35, Untouched}});
    for (int i = 0; i < Size; ++i) {
        EXPECT_FALSE(picture.IsPainted(36, i));
        EXPECT_FALSE(picture.IsPainted(i, 36));
    }
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 36; ++x) {
            ASSERT_EQ(picture.At(x, y), picture.At(35 - x, y)) << x << "," << y;
            ASSERT_EQ(picture.At(x, y), picture.At(x, 35 - y)) << x << "," << y;
            const bool onEdge = !picture.IsPainted(x - 1, y) || !picture.IsPainted(x + 1, y) ||
                                !picture.IsPainted(x, y - 1) || !picture.IsPainted(x, y + 1);
            if (picture.IsPainted(x, y)) {
                EXPECT_EQ(picture.At(x, y), onEdge ? OutlinePixel : FillPixel) << x << "," << y;
            }
        }
    }
}

TEST(EllipseTest, OfAnEmptyBoxDrawsNothing) {
    const Picture picture = Drawn([](PixelCanvas& c) {
        c.Ellipse({18, 0, 18, 36}, OutlinedFill);
        c.Ellipse({0, 5, 36, 5}, OutlinedFill);
    });
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            ASSERT_FALSE(picture.IsPainted(x, y)) << x << "," << y;
        }
    }
}

// The chords of the Moon picture: from the radial through (17, 0) counter-clockwise to the
// one through (17, 36) is the left half of the disc, columns 0 to 17; from (18, 36) to
// (18, 0) the right half, columns 18 to 35. Each half's straight edge is the outline's.
TEST(ChordTest, SweepsCounterClockwise) {
    struct Case {
        QPoint First, Second;
        int FirstColumn, LastColumn, EdgeColumn;
    };
    const Picture disc = Drawn([](PixelCanvas& c) { c.Ellipse({0, 0, 36, 36}, OutlinedFill); });
    for (const Case& half :
         {Case{{17, 0}, {17, 36}, 0, 17, 17}, Case{{18, 36}, {18, 0}, 18, 35, 18}}) {
        const Picture picture = Drawn([&](PixelCanvas& c) {
            c.Chord({0, 0, 36, 36}, half.First, half.Second, OutlinedFill);
        });
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const bool inHalf =
                    disc.IsPainted(x, y) && x >= half.FirstColumn && x <= half.LastColumn;
                ASSERT_EQ(picture.IsPainted(x, y), inHalf)
                    << half.EdgeColumn << ": " << x << "," << y;
            }
        }
        for (int y = 0; y < 36; ++y) {
            EXPECT_EQ(picture.At(half.EdgeColumn, y), OutlinePixel) << y;
        }
        EXPECT_EQ(picture.At(half.EdgeColumn == 17 ? 10 : 25, 18), FillPixel);
    }
}

TEST(ChordTest, OfAQuarterArcIsTheSegmentBeyondItsChord) {
    // From the right (3 o'clock) counter-clockwise to the top (12 o'clock).
    Picture picture = Drawn([](PixelCanvas& c) {
        c.Chord({0, 0, 36, 36}, {36, 18}, {18, 0}, OutlinedFill);
    });
    ExpectPixels(
        picture,
        {{28, 7, FillPixel}, {17, 17, Untouched}, {7, 28, Untouched}, {28, 28, Untouched}});
    // The other way round the rest of the disc is cut off instead.
    picture = Drawn([](PixelCanvas& c) {
        c.Chord({0, 0, 36, 36}, {18, 0}, {36, 18}, OutlinedFill);
    });
    ExpectPixels(picture, {{28, 7, Untouched}, {17, 17, FillPixel}, {7, 28, FillPixel}});
}

TEST(ChordTest, WithEqualRadialsIsTheWholeEllipse) {
    const Picture picture = Drawn([](PixelCanvas& c) {
        c.Chord({0, 0, 36, 36}, {30, 5}, {30, 5}, OutlinedFill);
    });
    ExpectPixels(picture, {{0, 17, OutlinePixel}, {35, 17, OutlinePixel}, {17, 17, FillPixel}});
}

TEST(LineTest, LeavesItsEndPoint) {
    const Picture picture = Drawn([](PixelCanvas& c) {
        c.Line({2, 2}, {10, 2}, OutlineColour);
        c.Line({10, 2}, {10, 6}, OutlineColour);
        c.Line({26, 30}, {27, 30}, OutlineColour); // one step: one pixel
        c.Line({5, 30}, {5, 30}, OutlineColour);   // no step: nothing
    });
    for (int x = 2; x < 10; ++x) {
        EXPECT_EQ(picture.At(x, 2), OutlinePixel) << x;
    }
    for (int y = 2; y < 6; ++y) {
        EXPECT_EQ(picture.At(10, y), OutlinePixel) << y;
    }
    ExpectPixels(picture, {{10, 6, Untouched},
                           {11, 2, Untouched},
                           {26, 30, OutlinePixel},
                           {27, 30, Untouched},
                           {5, 30, Untouched}});
}

TEST(LineTest, SlantedLinesTakeOnePixelPerStepOfTheLongerAxis) {
    const Picture picture = Drawn([](PixelCanvas& c) {
        c.Line({0, 0}, {8, 4}, OutlineColour);
        c.Line({30, 30}, {25, 25}, OutlineColour);
    });
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(picture.At(x, x / 2), OutlinePixel) << x;
        EXPECT_EQ(picture.At(x, x / 2 + 1), Untouched) << x;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(picture.At(30 - i, 30 - i), OutlinePixel) << i;
    }
    EXPECT_EQ(picture.At(25, 25), Untouched);
}

struct HatchCase {
    const char* Name;
    BrushStyle Style;
    std::vector<QPoint> Lines; // pixels on the pattern's lines
    std::vector<QPoint> Gaps;  // pixels between them
};

const HatchCase HatchCases[] = {
    {"Horizontal",
     BrushStyle::Horizontal,
     {{0, 4}, {7, 4}, {3, 12}, {20, 36}},
     {{0, 3}, {4, 5}, {4, 0}}},
    {"Vertical",
     BrushStyle::Vertical,
     {{4, 0}, {4, 7}, {12, 3}, {36, 20}},
     {{3, 0}, {5, 4}, {0, 4}}},
    {"FallingDiagonal",
     BrushStyle::DiagonalDown,
     {{0, 0}, {1, 1}, {7, 7}, {10, 2}, {3, 11}},
     {{1, 0}, {0, 1}, {7, 0}}},
    {"RisingDiagonal",
     BrushStyle::DiagonalUp,
     {{7, 0}, {0, 7}, {6, 1}, {15, 0}, {8, 7}},
     {{0, 0}, {1, 1}, {7, 7}}},
    {"Cross", BrushStyle::Cross, {{4, 0}, {0, 4}, {12, 9}, {9, 12}}, {{0, 0}, {3, 3}, {5, 5}}},
    {"DiagonalCross",
     BrushStyle::DiagonalCross,
     {{0, 0}, {7, 0}, {3, 3}, {4, 3}, {9, 9}, {14, 9}},
     {{1, 0}, {4, 0}, {0, 3}}},
};

void PrintTo(const HatchCase& row, std::ostream* out) {
    *out << row.Name;
}

class HatchTest : public testing::TestWithParam<HatchCase> {};

// A hatched fill over the whole picture: lines in the fill colour repeating every 8 pixels
// from the painter's origin, gaps in the gap colour; at a device pixel ratio of 2 each
// pattern pixel is 2 x 2 device pixels.
TEST_P(HatchTest, PatternRepeatsFromTheOrigin) {
    for (const double ratio : {1.0, 2.0}) {
        const Picture picture = Drawn(
            [](PixelCanvas& c) {
                c.Rectangle({0, 0, Size, Size},
                            {std::nullopt, FillColour, GetParam().Style, GapColour});
            },
            ratio);
        for (const QPoint& line : GetParam().Lines) {
            EXPECT_EQ(picture.At(line.x(), line.y()), FillPixel) << line.x() << "," << line.y();
            EXPECT_TRUE(IsHatchLine(GetParam().Style, line.x(), line.y()));
        }
        for (const QPoint& gap : GetParam().Gaps) {
            EXPECT_EQ(picture.At(gap.x(), gap.y()), GapPixel) << gap.x() << "," << gap.y();
        }
        const int last = static_cast<int>(2 * ratio) - 1; // the last device pixel of (1, 1)
        EXPECT_EQ(picture.AtDevice(last, last), picture.At(1, 1)) << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, HatchTest, testing::ValuesIn(HatchCases),
                         [](const auto& info) { return info.param.Name; });

// At a device pixel ratio of 2 the outline and lines are two device pixels wide, a line
// covers its logical pixels whole in either direction, and the disc's curve is traced in
// the finer pixels: it is no mere enlargement of the picture at 1.
TEST(DevicePixelRatioTest, ShapesAreDrawnInTheDevicesOwnPixels) {
    const auto draw = [](PixelCanvas& c) {
        c.Ellipse({0, 0, 36, 36}, OutlinedFill);
        c.Line({0, 38}, {10, 38}, OutlineColour);
        c.Line({30, 38}, {25, 38}, OutlineColour); // backwards: pixels 30 down to 26
    };
    const Picture fine = Drawn(draw, 2);
    const Picture plain = Drawn(draw, 1);
    EXPECT_EQ(fine.AtDevice(0, 35), OutlinePixel);
    EXPECT_EQ(fine.AtDevice(1, 35), OutlinePixel);
    EXPECT_EQ(fine.AtDevice(2, 35), FillPixel);
    EXPECT_EQ(fine.AtDevice(19, 76), OutlinePixel);
    EXPECT_EQ(fine.AtDevice(19, 77), OutlinePixel);
    EXPECT_EQ(fine.AtDevice(20, 76), Untouched);
    EXPECT_EQ(fine.AtDevice(61, 77), OutlinePixel);
    EXPECT_EQ(fine.AtDevice(52, 76), OutlinePixel);
    EXPECT_EQ(fine.AtDevice(51, 76), Untouched);
    EXPECT_EQ(fine.AtDevice(62, 76), Untouched);
    int differing = 0;
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 72; ++x) {
            differing += fine.AtDevice(x, y) != plain.At(x / 2, y / 2);
        }
    }
    EXPECT_GT(differing, 0);
}

// A painter moved by whole pixels moves the shapes and the hatch's origin with it.
TEST(DevicePixelRatioTest, ThePaintersTranslationMovesTheShapes) {
    Picture picture(Size, Size, 2);
    picture.Paint([](QPainter& painter) {
        painter.translate(10, 4);
        PixelCanvas(painter).Rectangle(
            {0, 0, 8, 8}, {std::nullopt, FillColour, BrushStyle::DiagonalDown, GapColour});
    });
    EXPECT_EQ(picture.At(10, 4), FillPixel);
    EXPECT_EQ(picture.At(11, 4), GapPixel);
    EXPECT_EQ(picture.At(17, 11), FillPixel);
    EXPECT_EQ(picture.At(18, 12), Untouched);
    EXPECT_EQ(picture.At(9, 3), Untouched);
}

} // namespace
