// The minimized window's picture and title on the screen: the title's box centred under the
// picture where there is room, sliding sideways at the screen's edges, and the picture
// moving only as far as the box needs below it.
#include "platform/qt/icon_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr int kIconSize = 36;
const QRect kScreen(0, 0, 800, 600);

struct LayoutCase {
    const char* What;
    QRect Screen;
    QPoint Wanted;
    QSize Title;    // the title's box
    QPoint Picture; // expected top-left corner of the picture
    QPoint TitleAt; // expected top-left corner of the title's box
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.What;
}

class IconLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(IconLayoutTest, StaysWholeOnTheScreen) {
    const LayoutCase& c = GetParam();
    const IconLayout layout = LayOutIcon(c.Wanted, c.Title, c.Screen);
    EXPECT_EQ(layout.Picture, QRect(c.Picture, QSize(kIconSize, kIconSize)));
    EXPECT_EQ(layout.TitleBox, QRect(c.TitleAt, c.Title));
    EXPECT_TRUE(c.Screen.contains(layout.Picture));
    EXPECT_TRUE(c.Screen.contains(layout.TitleBox));
    EXPECT_EQ(layout.TitleBox.top(), layout.Picture.bottom() + 3); // a 2-pixel gap
    // The box always spans the picture it belongs to.
    EXPECT_LE(layout.TitleBox.left(), layout.Picture.left());
    EXPECT_GE(layout.TitleBox.right(), layout.Picture.right());
}

const LayoutCase kCases[] = {
    {"Centred", kScreen, {300, 200}, {100, 30}, {300, 200}, {268, 238}},
    {"NarrowTitle", kScreen, {300, 200}, {36, 16}, {300, 200}, {300, 238}},
    {"LeftEdge", kScreen, {8, 200}, {100, 30}, {8, 200}, {0, 238}},
    {"RightEdge", kScreen, {760, 200}, {100, 30}, {760, 200}, {700, 238}},
    {"Bottom", kScreen, {300, 560}, {100, 30}, {300, 532}, {268, 570}},
    {"BeyondTheCorner", kScreen, {-50, 5000}, {128, 46}, {0, 516}, {0, 554}},
    {"BesidePanels", QRect(40, 24, 760, 560), {8, 0}, {100, 30}, {40, 24}, {40, 62}},
};

INSTANTIATE_TEST_SUITE_P(Places, IconLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.What); });

TEST(IconLayout, WithoutATitleOnlyThePictureIsKeptOnTheScreen) {
    const IconLayout layout = LayOutIcon({300, 590}, QSize(), kScreen);
    EXPECT_EQ(layout.Picture, QRect(300, 564, kIconSize, kIconSize));
    EXPECT_TRUE(layout.TitleBox.isNull());
}

} // namespace
