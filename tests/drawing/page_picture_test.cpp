// The restored window's page: its lines at their points for the Sun and the Moon up or
// down, its colours, the repaint that renews only the date-and-time line, the Moon picture in
// the top-left corner, the fonts and the Windows-1252 text.
#include <cstdio>
#include <ctime>
#include <vector>

#include <QFontInfo>
#include <QFontMetrics>

#include "drawing/page_fonts.h"
#include "drawing/page_picture.h"
#include "icon_fixture.h"
#include "reports/info_page_lines.h"
#include "reports/sky_texts.h"

namespace {

constexpr int PageWidth = 800;
constexpr int PageHeight = 600;
constexpr int LineHeight = 15; // pixels of one line of the fixed-pitch font
constexpr int PageLeft = 5;    // the x of every page line
// The page lines lie below the date lines and the icon picture in the top-left corner.
constexpr int FirstPageRow = 36;

// Copies text into a fixed text field.
template <std::size_t Capacity> void SetText(char (&field)[Capacity], const char* text) {
    std::snprintf(field, Capacity, "%s", text);
}

class PageTest : public IconTest {
  protected:
    void SetUp() override {
        IconTest::SetUp();
        UserSettings.BackgroundSelection = ColorIndex::Blue;
        UserSettings.TextSelection = ColorIndex::Yellow;
        UserSettings.ClkNoClock = 1;
        UserSettings.ClkTopClock = 0;
        Ephemeris.OrbitPosition = 180;
        Ephemeris.MoonFraction = 0.995;
        Clock.LocalTime = std::tm{}; // Tuesday 10 May 1994, 15:07:38
        Clock.LocalTime.tm_year = 94;
        Clock.LocalTime.tm_mon = 4;
        Clock.LocalTime.tm_mday = 10;
        Clock.LocalTime.tm_wday = 2;
        Clock.LocalTime.tm_hour = 15;
        Clock.LocalTime.tm_min = 7;
        Clock.LocalTime.tm_sec = 38;
        SetText(Clock.WeekdayName, "Tuesday");
        SetText(Clock.MonthName, "May");
        SetText(Clock.DayText, "10");
        SetText(Clock.DaySuffix, "th");
        SetText(Clock.YearText, "1994");
        FillDayTexts();
    }

    void FillDayTexts() {
        SetText(Texts.TwilightStartText, "5:19a");
        SetText(Texts.TwilightEndText, "8:48p");
        SetText(Texts.TwilightDurationText, "0 hrs, 33 mn");
        SetText(Texts.SunRiseText, "5:52:10a");
        SetText(Texts.SunTransitText, "12:35:02p");
        SetText(Texts.SunSetText, "8:15:30p");
        SetText(Texts.SunRiseDirectionText, "ENE");
        SetText(Texts.SunSetDirectionText, "WNW");
        SetText(Texts.SunTransitHeightText, "High");
        SetText(Texts.DaylightText, "14 hours, 23 minutes, 20 seconds");
        SetText(Texts.DaylightChangeText, "Gained 2 minutes, 5 sec");
        SetText(Texts.SunStateText, "Sun's down");
        SetText(Texts.SunSentenceText, "The Sun rises in 5 hours, 2 minutes");
        SetText(Texts.SunCoordinatesText, "Azi: 151.3\xB0, Alt: 42.0\xB0");
        for (int i = 0; i < MoonEventLineCount; ++i) {
            SetText(Texts.MoonEventLines[i], "Moon rise:    6:49:58p  Azi: 117.2\xB0 ESE");
        }
        SetText(Texts.NextPhaseNameText, "Full Moon");
        SetText(Texts.NextPhaseWhenText, "05/24/94  11:39p");
        for (int i = 0; i < PhaseListLineCount; ++i) {
            SetText(Texts.PhaseListLines[i], "First Quarter: 05/18/94 12:50p");
        }
        SetText(Texts.PhaseNameText, "Full Moon");
        SetText(Texts.VisibilityText, "All Night");
        SetText(Texts.MoonStateText, "Moon's down");
        SetText(Texts.MoonSentenceText, "The Moon rises in 3 hours, 42 minutes");
        SetText(Texts.MoonCoordinatesText, "Azi: 200.1\xB0, Alt: 12.5\xB0");
        SetText(Texts.WaxWaneText, "Waxing");
        SetText(Texts.MoonAgeText, "14 days, 5 hours, 3 minutes");
    }

    void PutSunAndMoonUp() {
        SetText(Texts.SunPositionText, "Mid-Sky in the Southeast");
        SetText(Texts.SunTravelText, "Ascending");
        Texts.MoonState = MoonIsUp;
        SetText(Texts.MoonPositionText, "Low in the Southwest");
        SetText(Texts.MoonTravelText, "Descending");
    }

    // Paints the page with its lines from the records onto picture.
    void PaintOnto(Picture& picture, PageParts parts = {}) const {
        InfoPageLines lines;
        BuildInfoPageLines(UserSettings, Location, Clock, Ephemeris, Texts, lines);
        const IconScene corner = Describe(IconPlace::PageCorner);
        picture.Paint([&](QPainter& painter) {
            PaintPage(painter, QRect(0, 0, picture.Width(), picture.Height()), corner, lines,
                      PageLookFor(DecodeOptions(UserSettings)), parts);
        });
    }

    Picture PaintWholePage(double ratio = 1) const {
        Picture picture(PageWidth, PageHeight, ratio);
        PaintOnto(picture);
        return picture;
    }

    // The first column of the row with anything but the page's background colour between
    // the outline columns; -1 for none.
    static int FirstTextColumn(const Picture& page, int y) {
        const uint32_t background = page.At(1, y);
        for (int x = 1; x < page.Width() - 1; ++x) {
            if (page.At(x, y) != background) {
                return x;
            }
        }
        return -1;
    }

    // Every row below the corner picture shows text exactly when it lies in the 15-pixel
    // band of one of the lines; every band shows text from the page's left edge on, its
    // first inked row as far below the band's top as in every other band.
    static void ExpectLinesAt(const Picture& page, const std::vector<int>& lineTops) {
        constexpr int NoText = -1;
        std::vector<int> firstInkedRow(lineTops.size(), NoText);
        for (int y = FirstPageRow; y < page.Height() - 1; ++y) {
            const int column = FirstTextColumn(page, y);
            std::size_t band = 0;
            while (band < lineTops.size() &&
                   !(y >= lineTops[band] && y < lineTops[band] + LineHeight)) {
                ++band;
            }
            if (band == lineTops.size()) {
                EXPECT_EQ(column, NoText) << "text on row " << y;
            } else if (column != NoText) {
                EXPECT_GE(column, PageLeft) << "row " << y;
                if (firstInkedRow[band] == NoText) {
                    firstInkedRow[band] = y;
                }
            }
        }
        for (std::size_t band = 0; band < lineTops.size(); ++band) {
            EXPECT_NE(firstInkedRow[band], NoText) << "no line at y " << lineTops[band];
            EXPECT_EQ(firstInkedRow[band] - lineTops[band], firstInkedRow[0] - lineTops[0])
                << "line at y " << lineTops[band];
        }
    }
};

TEST_F(PageTest, LinesOfASunAndMoonUpDay) {
    PutSunAndMoonUp();
    ExpectLinesAt(PaintWholePage(), {40, 70, 85, 100, 130, 160, 175, 205, 220, 235, 265, 280, 310,
                                     325, 340, 370, 385, 400});
}

TEST_F(PageTest, LinesWhileSunAndMoonAreDown) {
    ExpectLinesAt(PaintWholePage(),
                  {40, 70, 85, 100, 130, 160, 190, 205, 220, 250, 280, 295, 310, 340, 355, 370});
}

TEST_F(PageTest, DateLinesLieAboveThePage) {
    const Picture page = PaintWholePage();
    for (int y = 10; y < 12 + LineHeight; ++y) {
        EXPECT_NE(FirstTextColumn(page, y), -1) << y; // the two date lines overlap here
    }
}

TEST_F(PageTest, TextTakesItsColourOrWhite) {
    struct ColourRow {
        int16_t Background, Text;
        uint32_t PagePixel, TextPixel;
    };
    const uint32_t yellow = Pixel(255, 255, 0);
    const uint32_t blue = Pixel(0, 0, 255);
    for (const ColourRow& row : {ColourRow{ColorIndex::Blue, ColorIndex::Yellow, blue, yellow},
                                 ColourRow{ColorIndex::Blue, ColorIndex::Blue, blue, WhitePixel},
                                 ColourRow{ColorIndex::Blue, 0, blue, WhitePixel},
                                 ColourRow{0, 0, BlackPixel, WhitePixel}}) {
        UserSettings.BackgroundSelection = row.Background;
        UserSettings.TextSelection = row.Text;
        const Picture page = PaintWholePage();
        EXPECT_EQ(page.At(PageWidth / 2, PageHeight / 2), row.PagePixel);
        bool textSeen = false;
        for (int y = 40; y < 40 + LineHeight; ++y) {
            for (int x = PageLeft; x < PageWidth / 2; ++x) {
                textSeen = textSeen || page.At(x, y) == row.TextPixel;
            }
        }
        EXPECT_TRUE(textSeen) << row.Background << "/" << row.Text;
    }
}

// A paint without the background renews only the date-and-time line, over itself without
// traces: the picture equals a whole paint at the new time with the page's old texts.
TEST_F(PageTest, APaintWithoutTheBackgroundRenewsOnlyTheDateAndTimeLine) {
    Picture renewed = PaintWholePage();
    Clock.LocalTime.tm_sec = 41;
    SetText(Texts.PhaseNameText, "Waning Gibbous");
    Ephemeris.OrbitPosition = 0;
    PaintOnto(renewed, {false, false});

    SetText(Texts.PhaseNameText, "Full Moon");
    Ephemeris.OrbitPosition = 180;
    const Picture whole = PaintWholePage();
    EXPECT_EQ(CountDifferences(renewed.Image(), whole.Image()), 0);

    Clock.LocalTime.tm_sec = 38;
    EXPECT_GT(CountDifferences(PaintWholePage().Image(), whole.Image()), 0); // the seconds
}

// The Moon sits in the top-left corner of the page and is drawn again with the layer.
TEST_F(PageTest, CornerMoonIsRedrawnWithTheLayer) {
    Picture page = PaintWholePage();
    EXPECT_EQ(page.At(18, 18), WhitePixel);
    Ephemeris.OrbitPosition = 0;
    PaintOnto(page, {false, false});
    EXPECT_EQ(page.At(18, 18), WhitePixel);
    PaintOnto(page, {false, true});
    EXPECT_EQ(page.At(18, 18), BlackPixel);
}

// On a screen scaled to 200 % the page has twice the pixels, its lines at the same logical
// places.
TEST_F(PageTest, ScaledScreensKeepTheLinesInPlace) {
    const Picture page = PaintWholePage(2);
    ASSERT_EQ(page.Image().width(), 2 * PageWidth);
    EXPECT_EQ(FirstTextColumn(page, 39), -1);
    bool inked = false;
    for (int y = 40; y < 40 + LineHeight; ++y) {
        inked = inked || FirstTextColumn(page, y) != -1;
    }
    EXPECT_TRUE(inked);
}

// The page asks for the room of its widest and lowest line's cell, and a margin.
TEST_F(PageTest, MeasuresItsLines) {
    InfoPageLines lines;
    BuildInfoPageLines(UserSettings, Location, Clock, Ephemeris, Texts, lines);
    const QSize needed = MeasurePage(lines);
    const PageLine& last = lines.Lines[lines.Count - 1];
    EXPECT_EQ(needed.height(), last.Y + QFontMetrics(PageFont(PageLineFont::Fixed)).height() + 8);
    EXPECT_GT(needed.width(), 300);
    EXPECT_LT(needed.width(), PageWidth);
}

// The fixed-pitch font has equal advances and the largest size whose lines fit the page's
// 15-pixel line step; the system font is bold, fits 16 pixels and is as narrow as the old
// VGA system font (7 pixels a character on average).
TEST(PageFontsTest, FontsFitTheirLineSteps) {
    const QFont fixed = PageFont(PageLineFont::Fixed);
    const QFontMetrics fixedMetrics(fixed);
    EXPECT_LE(fixedMetrics.height(), 15);
    EXPECT_TRUE(QFontInfo(fixed).fixedPitch());
    EXPECT_EQ(fixedMetrics.horizontalAdvance("i"), fixedMetrics.horizontalAdvance("W"));
    QFont larger = fixed;
    larger.setPixelSize(fixed.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(larger).height(), 15);

    const QFont system = PageFont(PageLineFont::System);
    EXPECT_LE(QFontMetrics(system).height(), 16);
    EXPECT_TRUE(QFontInfo(system).bold());
    EXPECT_LE(QFontMetrics(system).averageCharWidth(), 7);
}

// Texts are Windows-1252: the degree sign 0xB0 and the euro sign 0x80 take their own
// glyphs' widths, and the line's cell is filled exactly.
TEST(PageTextTest, LinesAreWindows1252AndFillTheirCells) {
    InfoPageLines lines{};
    lines.Count = 1;
    PageLine& line = lines.Lines[0];
    line.X = 2;
    line.Y = 3;
    line.Font = PageLineFont::Fixed;
    std::snprintf(line.Text, PageLineCapacity, "%s", "\xB0\x80");
    Picture picture(40, 40);
    picture.Paint([&](QPainter& painter) {
        PaintPage(painter, QRect(0, 0, 40, 40), IconScene{}, lines,
                  {QColor(0, 255, 0), QColor(255, 0, 0)}, {true, false});
    });
    const QFontMetrics metrics(PageFont(PageLineFont::Fixed));
    const int width = metrics.horizontalAdvance(QString::fromUtf8("\u00B0\u20AC"));
    EXPECT_EQ(picture.At(2, 3), Pixel(0, 255, 0));
    EXPECT_EQ(picture.At(2 + width - 1, 3 + metrics.height() - 1), Pixel(0, 255, 0));
    EXPECT_EQ(picture.At(2 + width, 3), Untouched);
    EXPECT_EQ(picture.At(1, 3), Untouched);
    EXPECT_EQ(picture.At(2, 3 + metrics.height()), Untouched);
    int inked = 0;
    for (int y = 3; y < 3 + metrics.height(); ++y) {
        for (int x = 2; x < 2 + width; ++x) {
            inked += picture.At(x, y) != Pixel(0, 255, 0);
        }
    }
    EXPECT_GT(inked, 0);
}

} // namespace
