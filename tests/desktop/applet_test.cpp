// The applet on the offscreen desktop: what is shown after a start, the tick's rhythm with
// the icon and with the page, the page's size and painting, the pictures the windows show,
// the hand-over to an applet already running, and what the end keeps.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <functional>

#include "desktop/applet.h"
#include "desktop/icon_window.h"
#include "desktop/page_window.h"
#include "desktop/pictures.h"
#include "desktop/tick_schedule.h"
#include "desktop_application.h"
#include "platform/temporary_directory.h"

namespace {

// Events are processed in slices of at most 20 ms until done holds or the limit passes; the last
// call to done gives the result, so a condition met during the final slice still counts.
bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

class AppletTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SaveIconPos=1 with the kept position is what makes a start place the picture at (200,
        // 150), and the title is what the icon window must show.
        WriteFileBytes(iniPath, "[Tidewell]\r\nVersionMajor=1\r\nVersionMinor=0\r\n"
                                "SaveIconPos=1\r\nIconXPos=200\r\nIconYPos=150\r\n"
                                "IconTitle=Tidewell under test\r\n");
    }

    TemporaryDirectory home;
    // This member is initialised from home, so it must stay declared after it; members are built
    // in declaration order.
    std::string iniPath = home.File("TIDEWELL.INI");
};

TEST_F(AppletTest, AStartShowsTheIconWhereItWasKeptAndTicksOnceAMinute) {
    Applet applet(iniPath);
    ASSERT_TRUE(applet.Start());
    EXPECT_TRUE(applet.Icon().isVisible());
    EXPECT_FALSE(applet.Page().isVisible());
    EXPECT_EQ(applet.Icon().PicturePosition(), QPoint(200, 150));
    EXPECT_EQ(applet.Icon().windowTitle(), "Tidewell under test");
    EXPECT_EQ(applet.TickPeriodSeconds(), 60);
    // The wait before the next tick may be up to a whole minute plus the lag after the minute
    // begins.
    EXPECT_LE(applet.TickInterval(), 60'000 + TickLagMilliseconds);
}

TEST_F(AppletTest, TheIconShowsItsPictureAtThePicturesPlace) {
    Applet applet(iniPath);
    ASSERT_TRUE(applet.Start());
    const QImage shown = applet.Icon().grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The picture is rendered at the grab's device pixel ratio so the two images line up pixel for
    // pixel.
    const QImage picture = IconPicture(applet.Records(), shown.devicePixelRatio())
                               .convertToFormat(QImage::Format_ARGB32);
    // The picture's place within the window, since the window also holds the title and need not
    // begin at the picture.
    const QPoint at = applet.Icon().PicturePosition() - applet.Icon().geometry().topLeft();
    int painted = 0;
    for (int y = 0; y < IconSide; ++y) {
        for (int x = 0; x < IconSide; ++x) {
            // Only fully opaque pixels are compared; partly transparent ones are blended with what
            // lies beneath and would differ.
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ++painted;
                ASSERT_EQ(shown.pixel(at.x() + x, at.y() + y), picture.pixel(x, y))
                    << "at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(painted, 100) << "the Moon is drawn";
}

TEST_F(AppletTest, ThePageTicksEverySecondIsNeverSmallerThanItsLinesAndGoesBackToTheIcon) {
    Applet applet(iniPath);
    ASSERT_TRUE(applet.Start());
    applet.ShowPage();
    EXPECT_TRUE(applet.Page().isVisible());
    EXPECT_FALSE(applet.Icon().isVisible());
    EXPECT_EQ(applet.TickPeriodSeconds(), 1);
    EXPECT_LE(applet.TickInterval(), 1000 + TickLagMilliseconds);
    const QSize lines = PageSize(applet.Records());
    EXPECT_EQ(applet.Page().minimumSize(), lines);
    EXPECT_GE(applet.Page().width(), lines.width());
    EXPECT_GE(applet.Page().height(), lines.height());

    // Closing the page brings back the icon at its kept place and the one-minute tick, and writes
    // the page's place under "[Page]" in the file.
    applet.Page().close(); // the page's close button
    EXPECT_FALSE(applet.Page().isVisible());
    EXPECT_TRUE(applet.Icon().isVisible());
    EXPECT_EQ(applet.Icon().PicturePosition(), QPoint(200, 150));
    EXPECT_EQ(applet.TickPeriodSeconds(), 60);
    EXPECT_NE(ReadFileBytes(iniPath).find("[Page]"), std::string::npos) << "page place kept";
}

TEST_F(AppletTest, APageMadeLargerIsPaintedWhole) {
    Applet applet(iniPath);
    ASSERT_TRUE(applet.Start());
    applet.ShowPage();
    applet.Page().resize(applet.Page().size() + QSize(300, 200));
    const QImage shown = applet.Page().grab().toImage();
    // The image matches the grab's size and pixel ratio, so PaintPage, working in the page's own
    // units, covers the same pixels.
    QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    // Magenta first: any pixel PaintPage leaves unpainted stays magenta and fails the comparison.
    expected.fill(Qt::magenta);
    QPainter painter(&expected);
    PaintPage(painter, applet.Page().size(), applet.Records());
    painter.end();
    // Both are compared as RGB32 so that differences only in alpha or premultiplication do not
    // count.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
    // The page's outline runs along the new edges, its background just inside them.
    const QPoint corner(shown.width() - 1, shown.height() - 1);
    EXPECT_EQ(shown.pixelColor(corner), QColor(Qt::white));
    // The background is sampled two pixels in from the right edge at mid height; it must match two
    // pixels in from the corner and differ from both the palette's window colour and the white
    // outline, so it was painted.
    const QColor background = shown.pixelColor(corner.x() - 2, shown.height() / 2);
    EXPECT_EQ(shown.pixelColor(corner - QPoint(2, 2)), background);
    EXPECT_NE(background, applet.Page().palette().color(QPalette::Window));
    EXPECT_NE(background, QColor(Qt::white));
}

TEST_F(AppletTest, ASecondAppletOnTheSameFileOpensTheFirstOnesPageAndEnds) {
    Applet first(iniPath);
    ASSERT_TRUE(first.Start());
    Applet second(iniPath);
    // Start returns false when another applet already runs on the same file.
    EXPECT_FALSE(second.Start()) << "the second applet did not hand over";
    // The first hears the request in its event loop.
    EXPECT_TRUE(ProcessEventsUntil([&] { return first.Page().isVisible(); }));
}

TEST_F(AppletTest, TheEndKeepsTheIconsPlaceWhenItIsToBePreserved) {
    Applet applet(iniPath);
    ASSERT_TRUE(applet.Start());
    applet.Icon().PlaceAt(QPoint(320, 240));
    // End writes the icon's place moved by PlaceAt; the file is searched as text for both keys.
    applet.End();
    const std::string saved = ReadFileBytes(iniPath);
    EXPECT_NE(saved.find("IconXPos=320"), std::string::npos) << saved;
    EXPECT_NE(saved.find("IconYPos=240"), std::string::npos) << saved;
}

} // namespace
