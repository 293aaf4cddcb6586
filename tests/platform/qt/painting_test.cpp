// Painting: WM_PAINT at once or from the loop, the persistent picture, the paint part, the
// minimized picture's transparency and its erase, and the window icon that follows it.
#include <QColor>
#include <QImage>
#include <QPainter>

#include "platform/message_loop.h"
#include "platform/painting.h"
#include "qt_support/platform_test.h"

namespace {

// Pixels as read from a window picture, alpha in the top byte followed by red, green and blue.
constexpr std::uint32_t kTransparent = 0x00000000;
constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;
constexpr std::uint32_t kOpaqueBlue = 0xFF0000FF;

// What the test's painter draws on the next paints: a filled rectangle in a colour, or
// nothing; and what each paint was told.
struct PaintOrder {
    bool Draw = false;
    RECT Box{};
    QColor Color;
    bool EraseIcon = false;
    std::vector<PAINTSTRUCT> Seen;
};

// A function-local static, because Painter is a plain procedure with no captures; SetUp resets it
// for every test.
PaintOrder& Order() {
    static PaintOrder order;
    return order;
}

LRESULT Painter(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    PAINTSTRUCT paint;
    // BeginPaint fills paint and returns the window's picture to draw on.
    QImage* picture = BeginPaint(window, &paint);
    Order().Seen.push_back(paint);
    if (Order().EraseIcon) {
        // The erase comes before drawing, so only what this paint draws remains.
        DefWindowProc(window, WM_ICONERASEBKGND, 0, 0);
    }
    if (Order().Draw) {
        const RECT& box = Order().Box;
        // RECT excludes its right and bottom edges, while a QRect from two points includes both,
        // hence the - 1: {10, 10, 20, 20} fills 10 to 19.
        QPainter(picture).fillRect(
            QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)), Order().Color);
    }
    EndPaint(window, &paint);
    return 0;
}

class PaintingTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The static order would otherwise carry over from the previous test.
        Order() = PaintOrder{};
        Respond = Painter;
    }

    // Makes the next paints draw box in color (or nothing).
    static void DrawNext(RECT box, QColor color) {
        Order().Draw = true;
        Order().Box = box;
        Order().Color = color;
    }
    static void DrawNothingNext() { Order().Draw = false; }

    static void ExpectPaint(const PAINTSTRUCT& paint, RECT part, bool erase) {
        EXPECT_EQ(paint.fErase, erase);
        EXPECT_EQ(paint.rcPaint.left, part.left);
        EXPECT_EQ(paint.rcPaint.top, part.top);
        EXPECT_EQ(paint.rcPaint.right, part.right);
        EXPECT_EQ(paint.rcPaint.bottom, part.bottom);
    }
};

TEST_F(PaintingTest, UpdateWindowPaintsAtOnceOnlyWhenSomethingIsInvalid) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE, 10, 20, 100, 80);
    // The first showing left the whole window invalid, so one paint happens; with nothing invalid
    // the second call paints nothing.
    UpdateWindow(window); // the first showing invalidated it all
    ASSERT_EQ(CountOf(WM_PAINT), 1);
    UpdateWindow(window);
    EXPECT_EQ(CountOf(WM_PAINT), 1);
    InvalidateRect(window, nullptr, false);
    UpdateWindow(window);
    EXPECT_EQ(CountOf(WM_PAINT), 2);
}

TEST_F(PaintingTest, WhatIsNotRedrawnStays) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE, 10, 20, 100, 80);
    // The red, then the blue, then nothing is drawn over three paints, two of them with erase; the
    // picture keeps everything drawn before.
    DrawNext({10, 10, 20, 20}, QColor(255, 0, 0));
    UpdateWindow(window);
    DrawNext({50, 50, 60, 60}, QColor(0, 0, 255));
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
    DrawNothingNext();
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
    const WindowPicture picture = ReadWindowPicture(window);
    ASSERT_EQ(picture.Width, 100);
    ASSERT_EQ(picture.Height, 80);
    EXPECT_EQ(picture.At(10, 10), kOpaqueRed);
    EXPECT_EQ(picture.At(19, 19), kOpaqueRed);
    EXPECT_NE(picture.At(20, 20), kOpaqueRed); // right and bottom edges are outside
    EXPECT_EQ(picture.At(55, 55), kOpaqueBlue);
    EXPECT_EQ(CountOf(WM_PAINT), 3);
}

TEST_F(PaintingTest, ThePaintPartIsWhatWasInvalidatedAndEraseIsPassedOn) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE, 10, 20, 100, 80);
    UpdateWindow(window);
    RECT first{5, 6, 15, 16};
    RECT second{40, 2, 50, 8};
    // Two invalid parts merge into their bounding box: left min(5, 40) = 5, top min(6, 2) = 2,
    // right max(15, 50) = 50, bottom max(16, 8) = 16.
    InvalidateRect(window, &first, false);
    InvalidateRect(window, &second, false);
    UpdateWindow(window);
    // Cut to the 100 x 80 client, this part becomes {90, 70, 100, 80}.
    RECT beyond{90, 70, 500, 500};
    InvalidateRect(window, &beyond, true);
    UpdateWindow(window);
    ASSERT_EQ(Order().Seen.size(), 3u);
    // The first showing paints the whole client with erase.
    ExpectPaint(Order().Seen[0], {0, 0, 100, 80}, true);
    ExpectPaint(Order().Seen[1], {5, 2, 50, 16}, false); // the box around both parts
    ExpectPaint(Order().Seen[2], {90, 70, 100, 80}, true);
}

TEST_F(PaintingTest, TheLoopPaintsAnInvalidWindowWhenNothingElseWaits) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE, 10, 20, 100, 80);
    // No UpdateWindow is called: the loop itself delivers each paint, and the 30 ms run afterwards
    // shows that no extra paint follows.
    ASSERT_TRUE(RunMessagesUntil([this] { return CountOf(WM_PAINT) == 1; }, 2000));
    InvalidateRect(window, nullptr, false);
    ASSERT_TRUE(RunMessagesUntil([this] { return CountOf(WM_PAINT) == 2; }, 2000));
    RunMessagesFor(30);
    EXPECT_EQ(CountOf(WM_PAINT), 2);
}

TEST_F(PaintingTest, AHiddenWindowIsPaintedOnlyWhenItAppears) {
    // Without WS_VISIBLE, neither UpdateWindow nor the loop paints.
    HWND window = CreateTestWindow(WS_SYSMENU, 10, 20, 100, 80);
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
    RunMessagesFor(30);
    EXPECT_EQ(CountOf(WM_PAINT), 0);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    EXPECT_EQ(CountOf(WM_PAINT), 1);

    ShowWindow(window, SW_HIDE);
    InvalidateRect(window, nullptr, true);
    ShowWindow(window, SW_SHOW); // the same state again: no new size, but a new paint
    UpdateWindow(window);
    EXPECT_EQ(CountOf(WM_PAINT), 2);
    // Both showings together sent only one WM_SIZE.
    EXPECT_EQ(CountOf(WM_SIZE), 1);
}

TEST_F(PaintingTest, TheMinimizedPictureIsTransparentWhereNothingIsPainted) {
    // A minimized window's picture is 36 x 36 and starts transparent.
    HWND window = CreateTestWindow(WS_MINIMIZE | WS_SYSMENU | WS_VISIBLE);
    // The red fills 2 to 33, so (0, 0), (35, 35) and (1, 20) stay transparent.
    DrawNext({2, 2, 34, 34}, QColor(255, 0, 0));
    UpdateWindow(window);
    WindowPicture picture = ReadWindowPicture(window);
    ASSERT_EQ(picture.Width, 36);
    ASSERT_EQ(picture.Height, 36);
    EXPECT_EQ(picture.At(0, 0), kTransparent);
    EXPECT_EQ(picture.At(35, 35), kTransparent);
    EXPECT_EQ(picture.At(1, 20), kTransparent);
    EXPECT_EQ(picture.At(2, 2), kOpaqueRed);
    EXPECT_EQ(picture.At(33, 33), kOpaqueRed);

    // The window and tray icon show the same picture.
    const WindowPicture icon = ReadWindowIcon(window);
    ASSERT_EQ(icon.Width, 36);
    EXPECT_EQ(icon.At(0, 0), kTransparent);
    EXPECT_EQ(icon.At(10, 10), kOpaqueRed);

    // The icon erase of the default procedure leaves only what this paint draws.
    Order().EraseIcon = true;
    DrawNext({30, 30, 36, 36}, QColor(0, 0, 255));
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
    picture = ReadWindowPicture(window);
    EXPECT_EQ(picture.At(10, 10), kTransparent);
    EXPECT_EQ(picture.At(31, 31), kOpaqueBlue);
    // The window icon follows the erased picture as well.
    EXPECT_EQ(ReadWindowIcon(window).At(10, 10), kTransparent);
}

TEST_F(PaintingTest, RestoringShowsTheRestoredPictureAgain) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE, 10, 20, 100, 80);
    DrawNext({0, 0, 100, 80}, QColor(0, 0, 255));
    UpdateWindow(window);
    DrawNothingNext();
    // Minimized and painted with nothing, the picture is transparent.
    ShowWindow(window, SW_MINIMIZE);
    UpdateWindow(window);
    EXPECT_EQ(ReadWindowPicture(window).At(5, 5), kTransparent);
    // The restored picture comes back blue without any new paint.
    ShowWindow(window, SW_RESTORE);
    EXPECT_EQ(ReadWindowPicture(window).At(5, 5), kOpaqueBlue);
}

} // namespace
