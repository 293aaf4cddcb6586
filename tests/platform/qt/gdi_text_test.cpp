// Text: cells, background modes, the current position, DrawText's layout, and the fonts.
#include <QFontInfo>
#include <QFontMetrics>

#include "gdi_canvas.h"

namespace {

const QRgb TextPixel = OpaquePixel(PenColor);
const QRgb CellPixel = GapPixel;

class TextTest : public GdiCanvas {
  protected:
    void SetUp() override {
        GdiCanvas::SetUp();
        SetTextColor(Context, PenColor);
    }

    QFontMetrics Metrics(int stockFont = SYSTEM_FONT) const {
        return QFontMetrics(QtFontFor(GetStockObject(stockFont)->Face));
    }

    // Counts the pixels of a rectangle (right and bottom excluded) that have the value.
    int CountIn(QRgb value, int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += At(x, y) == value ? 1 : 0;
            }
        }
        return count;
    }
};

// OPAQUE: the cell, advance width by line height from the text's point, is filled with the
// background colour under the glyphs, and nothing outside it is touched.
TEST_F(TextTest, OpaqueTextFillsExactlyItsCell) {
    TextOut(Context, 2, 3, "Hi", 2);
    const int width = Metrics().horizontalAdvance("Hi");
    const int height = Metrics().height();
    ExpectPixels({{2, 3, CellPixel},
                  {2 + width - 1, 3 + height - 1, CellPixel},
                  {2 + width, 3, Untouched},
                  {2, 3 + height, Untouched},
                  {1, 3, Untouched}});
    EXPECT_GT(CountIn(TextPixel, 2, 3, 2 + width, 3 + height), 0);
    EXPECT_EQ(CountIn(Untouched, 2, 3, 2 + width, 3 + height), 0);
}

TEST_F(TextTest, TransparentTextLeavesTheCellAlone) {
    SetBkMode(Context, TRANSPARENT);
    TextOut(Context, 2, 3, "Hi", 2);
    const int width = Metrics().horizontalAdvance("Hi");
    const int height = Metrics().height();
    EXPECT_EQ(CountIn(CellPixel, 0, 0, Size, Size), 0);
    EXPECT_EQ(At(2, 3), Untouched);
    EXPECT_GT(CountIn(TextPixel, 2, 3, 2 + width, 3 + height), 0);
}

TEST_F(TextTest, UpdateCurrentPositionStartsThereAndAdvances) {
    EXPECT_EQ(SetTextAlign(Context, TA_UPDATECP), TA_LEFT | TA_TOP);
    MoveTo(Context, 5, 6);
    TextOut(Context, 30, 30, "ab", 2);
    const int width = Metrics().horizontalAdvance("ab");
    EXPECT_EQ(At(5, 6), CellPixel);
    EXPECT_EQ(At(30, 30), Untouched);
    EXPECT_EQ(Context->CurrentPosition, QPoint(5 + width, 6));
    TextOut(Context, 0, 0, "c", 1);
    EXPECT_EQ(Context->CurrentPosition, QPoint(5 + width + Metrics().horizontalAdvance("c"), 6));
}

// The page's way: move to a line's point, then DrawText with the whole client rectangle.
TEST_F(TextTest, DrawTextWithUpdateCurrentPositionStartsAtThePoint) {
    SetTextAlign(Context, TA_UPDATECP);
    SelectObject(Context, GetStockObject(ANSI_FIXED_FONT));
    RECT client{0, 0, Size, Size};
    MoveTo(Context, 4, 7);
    const int height = DrawText(Context, "x", -1, &client, 0);
    EXPECT_EQ(height, Metrics(ANSI_FIXED_FONT).height());
    ExpectPixels({{4, 7, CellPixel}, {3, 7, Untouched}, {4, 6, Untouched}});
    EXPECT_EQ(Context->CurrentPosition,
              QPoint(4 + Metrics(ANSI_FIXED_FONT).horizontalAdvance("x"), 7));
}

TEST_F(TextTest, DrawTextBreaksLinesAtLineFeeds) {
    RECT client{0, 0, Size, Size};
    const int lineHeight = Metrics().height();
    EXPECT_EQ(DrawText(Context, "i\nii\n", -1, &client, DT_LEFT), 3 * lineHeight);
    EXPECT_EQ(At(0, 0), CellPixel);
    EXPECT_EQ(At(Metrics().horizontalAdvance("ii") - 1, lineHeight), CellPixel);
    EXPECT_EQ(At(0, 2 * lineHeight), Untouched);
    Image.fill(Qt::transparent);
    EXPECT_EQ(DrawText(Context, "i\nii", -1, &client, DT_SINGLELINE), lineHeight);
    EXPECT_EQ(At(0, lineHeight), Untouched);
}

TEST_F(TextTest, DrawTextAlignsInTheRectangle) {
    RECT box{0, 0, Size, Size};
    const int width = Metrics().horizontalAdvance("i");
    const int height = Metrics().height();
    DrawText(Context, "i", 1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const int left = (Size - width) / 2;
    const int top = (Size - height) / 2;
    ExpectPixels({{left, top, CellPixel}, {left - 1, top, Untouched}, {left, top - 1, Untouched}});
    Image.fill(Qt::transparent);
    DrawText(Context, "i", 1, &box, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    EXPECT_EQ(At(Size - 1, Size - 1), CellPixel);
    EXPECT_EQ(At(Size - width - 1, Size - 1), Untouched);
}

TEST_F(TextTest, DrawTextClipsToTheRectangleUnlessAskedNotTo) {
    RECT narrow{0, 0, 3, Size};
    DrawText(Context, "WWW", 3, &narrow, 0);
    EXPECT_EQ(At(2, 0), CellPixel);
    EXPECT_EQ(At(3, 0), Untouched);
    DrawText(Context, "WWW", 3, &narrow, DT_NOCLIP);
    EXPECT_EQ(At(3, 0), CellPixel);
}

// Windows-1252 reaches the font as Unicode: the byte 0xB0 is the degree sign.
TEST_F(TextTest, TextIsWindows1252) {
    SelectObject(Context, GetStockObject(ANSI_FIXED_FONT));
    SetTextAlign(Context, TA_UPDATECP);
    TextOut(Context, 0, 0, "\xB0\x80", 2);
    const QFontMetrics metrics = Metrics(ANSI_FIXED_FONT);
    EXPECT_EQ(Context->CurrentPosition.x(),
              metrics.horizontalAdvance(QString::fromUtf8("\u00B0\u20AC")));
}

// The fixed-pitch font has equal advances and the largest size whose lines fit the page's
// 15-pixel line step; the system font is bold, fits 16 pixels and is as narrow as the old
// VGA system font (7 pixels a character on average).
TEST(StockFontsTest, FontsFitTheirLineSteps) {
    EnsurePlatformApplication();
    const QFont fixed = QtFontFor(GdiFontFace::Fixed);
    const QFontMetrics fixedMetrics(fixed);
    EXPECT_LE(fixedMetrics.height(), 15);
    EXPECT_TRUE(QFontInfo(fixed).fixedPitch());
    EXPECT_EQ(fixedMetrics.horizontalAdvance("i"), fixedMetrics.horizontalAdvance("W"));
    QFont larger = fixed;
    larger.setPixelSize(fixed.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(larger).height(), 15);

    const QFont system = QtFontFor(GdiFontFace::System);
    EXPECT_LE(QFontMetrics(system).height(), 16);
    EXPECT_TRUE(QFontInfo(system).bold());
    EXPECT_LE(QFontMetrics(system).averageCharWidth(), 7);
}

} // namespace
