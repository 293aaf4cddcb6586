// The icon window keeps the picture's place whatever its title does, is shaped to what it
// shows, follows a drag and asks for the page on a double click.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "desktop/icon_window.h"
#include "desktop/pictures.h"
#include "desktop_application.h"

namespace {

// A picture with only its middle 10 x 10 pixels painted.
QImage MiddleSquare() {
    // The transparent fill leaves every other pixel at alpha zero; the painted square spans 13 to
    // 22, so (18, 18) lies inside it and (2, 2) outside.
    QImage picture(IconSide, IconSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = 13; y < 23; ++y) {
        for (int x = 13; x < 23; ++x) {
            picture.setPixel(x, y, qRgb(200, 200, 200));
        }
    }
    return picture;
}

class IconWindowTest : public ::testing::Test {
  protected:
    QMenu menu;
    // The icon takes the menu's address, so the menu is declared first: it is built before and
    // destroyed after the icon.
    IconWindow icon{&menu};
    // The available geometry leaves out the desktop's panels, which is the area an icon is brought
    // back into.
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
};

TEST_F(IconWindowTest, AWideTitleSlidesBeneathThePictureWithoutMovingIt) {
    icon.SetPicture(MiddleSquare());
    icon.PlaceAt(QPoint(200, 150));
    icon.SetTitle("The Moon rises at 9:41p in the ENE and sets at 6:02a in the WNW");
    EXPECT_EQ(icon.PicturePosition(), QPoint(200, 150));
    EXPECT_LT(icon.geometry().left(), 200) << "the title's box reaches left of the picture";
    // Switching to a short title and back, and hiding and showing, must each leave the picture
    // where it was placed.
    icon.SetTitle("Low");
    icon.SetTitle("The Moon rises at 9:41p in the ENE and sets at 6:02a in the WNW");
    EXPECT_EQ(icon.PicturePosition(), QPoint(200, 150));
    icon.hide();
    icon.show();
    EXPECT_EQ(icon.PicturePosition(), QPoint(200, 150));
}

TEST_F(IconWindowTest, APlaceOffTheScreenIsBroughtBackWithRoomForTheTitle) {
    icon.SetTitle("Full Moon");
    // A place far past the bottom right corner must be pulled back.
    icon.PlaceAt(QPoint(screen.right() + 500, screen.bottom() + 500));
    EXPECT_TRUE(screen.contains(icon.geometry())) << "the picture and its title stay whole";
    // QRect::right() is the last column, so right() + 1 - IconSide puts the picture's right edge
    // on the screen's right edge.
    EXPECT_EQ(icon.PicturePosition().x(), screen.right() + 1 - IconSide);
}

TEST_F(IconWindowTest, TheShapeIsThePaintedPixelsAndTheTitlesBox) {
    icon.SetPicture(MiddleSquare());
    icon.PlaceAt(QPoint(100, 100));
    // The picture's offset inside the window; the window's corner moves with the title, the
    // picture does not.
    const QPoint picture = icon.PicturePosition() - icon.geometry().topLeft();
    EXPECT_TRUE(icon.Shape().contains(picture + QPoint(18, 18)));
    EXPECT_FALSE(icon.Shape().contains(picture + QPoint(2, 2))) << "transparent corner shown";
    icon.SetTitle("New Moon");
    // IconSide + 6 is six pixels below the picture's bottom, inside the box the title occupies.
    const QPoint below = picture + QPoint(18, IconSide + 6);
    EXPECT_TRUE(icon.Shape().contains(below)) << "the title's box is not shown";
}

TEST_F(IconWindowTest, ADragMovesThePictureAndTellsWhereItEnded) {
    icon.SetPicture(MiddleSquare());
    icon.PlaceAt(QPoint(300, 300));
    icon.show();
    QSignalSpy moved(&icon, &IconWindow::Moved);
    // The mouse's places on the screen; the window moves under it as it goes.
    const QPoint grip = icon.PicturePosition() + QPoint(18, 18);
    // The window moves during the drag, so each screen point is turned into window coordinates at
    // the moment its event is sent.
    const auto inWindow = [&](QPoint onScreen) { return onScreen - icon.geometry().topLeft(); };
    QTest::mousePress(&icon, Qt::LeftButton, {}, inWindow(grip));
    QTest::mouseMove(&icon, inWindow(grip + QPoint(20, 10)));
    QTest::mouseMove(&icon, inWindow(grip + QPoint(40, 30)));
    QTest::mouseRelease(&icon, Qt::LeftButton, {}, inWindow(grip + QPoint(40, 30)));
    // The two moves emit nothing; only the release emits Moved, once, with the final place: (300 +
    // 40, 300 + 30) is (340, 330).
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(340, 330));
    EXPECT_EQ(icon.PicturePosition(), QPoint(340, 330));
}

TEST_F(IconWindowTest, AClickWithoutMovingIsNoDragAndADoubleClickAsksForThePage) {
    icon.SetPicture(MiddleSquare());
    icon.PlaceAt(QPoint(300, 300));
    icon.show();
    QSignalSpy moved(&icon, &IconWindow::Moved);
    QSignalSpy page(&icon, &IconWindow::PageRequested);
    const QPoint grip = icon.PicturePosition() - icon.geometry().topLeft() + QPoint(18, 18);
    // The click and the double click fall on the same point with no movement, so neither counts as
    // a drag; only the double click asks for the page.
    QTest::mouseClick(&icon, Qt::LeftButton, {}, grip);
    QTest::mouseDClick(&icon, Qt::LeftButton, {}, grip);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(page.count(), 1);
    EXPECT_EQ(icon.PicturePosition(), QPoint(300, 300));
}

} // namespace
