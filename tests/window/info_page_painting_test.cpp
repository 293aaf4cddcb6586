// The restored window's page: its lines at their points for the Sun and the Moon up or
// down, its colours, the incremental repaint that renews only the date-and-time line, and
// the Moon picture in the top-left corner.
#include <ctime>
#include <vector>

#include "painting_fixture.h"
#include "reports/moon_status.h"

namespace {

constexpr int PageWidth = 800;
constexpr int PageHeight = 600;
constexpr int LineHeight = 15; // pixels of one line of the fixed-pitch font
constexpr int PageLeft = 5;    // the x of every page line
// The page lines lie below the date lines and the icon picture in the top-left corner.
constexpr int FirstPageRow = 36;

class InfoPagePaintingTest : public PaintingTest {
  protected:
    void SetUp() override {
        PaintingTest::SetUp();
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

    // Whether the row has anything but the page's background colour between the window's
    // outline columns, and the first such column.
    static int FirstTextColumn(const WindowPicture& page, int y) {
        const uint32_t background = page.At(1, y);
        for (int x = 1; x < page.Width - 1; ++x) {
            if (page.At(x, y) != background) {
                return x;
            }
        }
        return -1;
    }

    // Every row below the corner picture shows text exactly when it lies in the 15-pixel
    // band of one of the lines; every band shows text from the page's left edge on, its
    // first inked row as far below the band's top as in every other band.
    static void ExpectLinesAt(const WindowPicture& page, const std::vector<int>& lineTops) {
        ASSERT_EQ(page.Width, PageWidth);
        ASSERT_EQ(page.Height, PageHeight);
        constexpr int NoText = -1;
        std::vector<int> firstInkedRow(lineTops.size(), NoText);
        for (int y = FirstPageRow; y < page.Height - 1; ++y) {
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

TEST_F(InfoPagePaintingTest, LinesOfASunAndMoonUpDay) {
    PutSunAndMoonUp();
    ExpectLinesAt(PaintPage(), {40, 70, 85, 100, 130, 160, 175, 205, 220, 235, 265, 280, 310, 325,
                                340, 370, 385, 400});
}

TEST_F(InfoPagePaintingTest, LinesWhileSunAndMoonAreDown) {
    Texts.MoonState = MoonHasSet;
    ExpectLinesAt(PaintPage(),
                  {40, 70, 85, 100, 130, 160, 190, 205, 220, 250, 280, 295, 310, 340, 355, 370});
}

TEST_F(InfoPagePaintingTest, DateLinesLieAboveThePage) {
    const WindowPicture page = PaintPage();
    for (int y = 10; y < 12 + LineHeight; ++y) {
        EXPECT_NE(FirstTextColumn(page, y), -1) << y; // the two date lines overlap here
    }
}

TEST_F(InfoPagePaintingTest, TextTakesItsColourOrWhite) {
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
        const WindowPicture page = PaintPage();
        EXPECT_EQ(page.At(PageWidth / 2, PageHeight / 2), row.PagePixel);
        bool textSeen = false;
        for (int y = 40; y < 40 + LineHeight; ++y) {
            for (int x = PageLeft; x < PageWidth / 2; ++x) {
                textSeen = textSeen || page.At(x, y) == row.TextPixel;
            }
        }
        EXPECT_TRUE(textSeen) << row.Background << "/" << row.Text;
        ResetPlatformForTest();
    }
}

// A paint that finds the page drawn renews only the date-and-time line, over itself without
// traces: the picture equals a whole paint at the new time with the page's old texts.
TEST_F(InfoPagePaintingTest, LaterPaintsRenewOnlyTheDateAndTimeLine) {
    RebuildDrawingObjects();
    HWND window = OpenWindow(false, PageWidth, PageHeight);
    Repaint(window);
    ASSERT_TRUE(State.PageDrawn);
    ASSERT_TRUE(State.LayerDrawn);

    Clock.LocalTime.tm_sec = 41;
    SetText(Texts.PhaseNameText, "Waning Gibbous");
    const WindowPicture renewed = Repaint(window);

    SetText(Texts.PhaseNameText, "Full Moon");
    ResetPlatformForTest();
    const WindowPicture whole = PaintPage();
    ASSERT_EQ(renewed.Pixels.size(), whole.Pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.Pixels.size(); ++i) {
        differing += renewed.Pixels[i] != whole.Pixels[i];
    }
    EXPECT_EQ(differing, 0);

    ResetPlatformForTest();
    Clock.LocalTime.tm_sec = 38;
    const WindowPicture before = PaintPage();
    differing = 0;
    for (std::size_t i = 0; i < whole.Pixels.size(); ++i) {
        differing += before.Pixels[i] != whole.Pixels[i];
    }
    EXPECT_GT(differing, 0); // the seconds did change the line
}

// The Moon sits in the top-left corner of the page and is drawn again only once LayerDrawn
// is cleared.
TEST_F(InfoPagePaintingTest, CornerMoonIsRedrawnOnlyWhenItsLayerFlagIsCleared) {
    RebuildDrawingObjects();
    HWND window = OpenWindow(false, PageWidth, PageHeight);
    EXPECT_EQ(Repaint(window).At(18, 18), WhitePixel);
    Ephemeris.OrbitPosition = 0;
    EXPECT_EQ(Repaint(window).At(18, 18), WhitePixel);
    State.LayerDrawn = false;
    EXPECT_EQ(Repaint(window).At(18, 18), BlackPixel);
}

} // namespace
