// The message queue: order, priorities, quit, sending, dead windows, and dispatch inside a
// modal loop of the desktop.
#include <QEventLoop>
#include <QTimer>

#include "platform/message_loop.h"
#include "platform/painting.h"
#include "platform/qt/message_queue.h"
#include "platform/timer.h"
#include "qt_support/platform_test.h"

namespace {

constexpr unsigned kFirst = WM_USER + 1;
constexpr unsigned kSecond = WM_USER + 2;
constexpr int kGuardMilliseconds = 5000; // ends a GetMessage that would otherwise wait forever

class MessageLoopTest : public PlatformTest {
  protected:
    // Takes messages with GetMessage until WM_QUIT, dispatching them; a guard posts WM_QUIT
    // should the expected ones never come. Returns the message numbers taken, and the exit
    // code in exitCode.
    std::vector<unsigned> RunUntilQuit(int& exitCode) {
        // If the expected quit never arrives, this posts WM_QUIT with -1 after the guard time, so
        // the loop ends and the code -1 shows what happened.
        QTimer::singleShot(kGuardMilliseconds, [] { PostQuitMessage(-1); });
        std::vector<unsigned> taken;
        MSG msg;
        // GetMessage returns false on WM_QUIT, so the quit itself is not added to taken, and msg
        // still holds it afterwards with the exit code in wParam.
        while (GetMessage(&msg, nullptr, 0, 0)) {
            taken.push_back(msg.message);
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        exitCode = static_cast<int>(msg.wParam);
        return taken;
    }
};

TEST_F(MessageLoopTest, PostedMessagesComeInOrderThenTheQuitWithItsCode) {
    HWND window = CreateTestWindow();
    ASSERT_TRUE(PostMessage(window, kFirst, 1, 2));
    ASSERT_TRUE(PostMessage(window, kSecond, 3, 4));
    PostQuitMessage(7);
    int exitCode = 0;
    EXPECT_EQ(RunUntilQuit(exitCode), (std::vector<unsigned>{kFirst, kSecond}));
    EXPECT_EQ(exitCode, 7);
    // The posted parameters reach the procedure unchanged.
    ASSERT_EQ(CountOf(kSecond), 1);
    EXPECT_EQ(ReceivedOf(kSecond)[0].WParam, 3u);
    EXPECT_EQ(ReceivedOf(kSecond)[0].LParam, 4);
    // The quit was consumed by GetMessage, so none is left posted.
    EXPECT_FALSE(QuitPosted(nullptr));
}

TEST_F(MessageLoopTest, GetMessageWaitsInTheEventLoopForATimer) {
    HWND window = CreateTestWindow();
    // Nothing is posted, so GetMessage must wait until the 20 ms timer ticks; the first tick posts
    // the quit.
    ASSERT_NE(SetTimer(window, 3, 20, nullptr), 0u);
    Respond = [](HWND w, unsigned message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_TIMER) {
            PostQuitMessage(0);
        }
        return DefWindowProc(w, message, wParam, lParam);
    };
    // Starts at -2 so that 0 can only come from the quit posted on the tick.
    int exitCode = -2;
    RunUntilQuit(exitCode);
    EXPECT_EQ(exitCode, 0);
    ASSERT_GE(CountOf(WM_TIMER), 1);
    EXPECT_EQ(ReceivedOf(WM_TIMER)[0].WParam, 3u);
}

TEST_F(MessageLoopTest, PostedBeforeQuitBeforePaintBeforeTimer) {
    HWND window = CreateTestWindow(WS_SYSMENU | WS_VISIBLE);
    // Drains the paint caused by the first showing so it does not enter the order below.
    RunMessagesFor(20); // the first showing's paint
    // The 1 ms timer becomes due during the 30 ms plain Qt wait, but no program loop takes the
    // tick.
    ASSERT_NE(SetTimer(window, 2, 1, nullptr), 0u);
    QEventLoop wait;
    QTimer::singleShot(30, &wait, &QEventLoop::quit);
    wait.exec(); // the tick waits in the queue, undispatched
    // The paint is invalidated first and the timer was due before that, yet both must come after
    // the posted message and the quit.
    InvalidateRect(window, nullptr, false);
    PostMessage(window, kFirst, 0, 0);
    PostQuitMessage(5);
    std::vector<unsigned> order;
    MSG msg;
    // Goes on past WM_QUIT instead of stopping, so the order of everything that follows the quit
    // is seen.
    while (TakeNextMessage(msg, nullptr, 0, 0, true)) {
        order.push_back(msg.message);
        if (msg.message == WM_QUIT) {
            continue;
        }
        DispatchMessage(&msg);
    }
    EXPECT_EQ(order, (std::vector<unsigned>{kFirst, WM_QUIT, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageLoopTest, SendMessageCallsTheProcedureAtOnceAndReturnsItsResult) {
    HWND window = CreateTestWindow();
    Respond = [](HWND, unsigned message, WPARAM wParam, LPARAM) -> LRESULT {
        return message == kFirst ? static_cast<LRESULT>(wParam * 2) : 0;
    };
    // The procedure runs at once and its result, 21 * 2 = 42, is returned without any loop.
    EXPECT_EQ(SendMessage(window, kFirst, 21, 0), 42);
    EXPECT_EQ(CountOf(kFirst), 1);
}

TEST_F(MessageLoopTest, MessagesOfADestroyedWindowAreDropped) {
    HWND window = CreateTestWindow();
    // Posted before destruction, this message must be dropped rather than delivered later.
    PostMessage(window, kFirst, 0, 0);
    DestroyWindow(window);
    // After destruction, posting fails and sending returns 0 without calling the procedure.
    EXPECT_FALSE(PostMessage(window, kSecond, 0, 0));
    EXPECT_EQ(SendMessage(window, kSecond, 0, 0), 0);
    EXPECT_EQ(RunMessagesFor(20), 0);
    EXPECT_EQ(CountOf(kFirst), 0);
    EXPECT_EQ(CountOf(kSecond), 0);
}

TEST_F(MessageLoopTest, GetMessageFiltersByWindowAndRange) {
    HWND first = CreateTestWindow();
    HWND second = CreateTestWindow();
    PostMessage(first, kFirst, 0, 0);
    PostMessage(second, kSecond, 0, 0);
    PostMessage(second, kFirst, 0, 0);
    MSG msg;
    // The filter by window and range skips the first window's message and the second window's
    // kSecond, and takes the second window's kFirst although it was posted last.
    ASSERT_TRUE(GetMessage(&msg, second, kFirst, kFirst));
    EXPECT_EQ(msg.hwnd, second);
    EXPECT_EQ(msg.message, kFirst);
    // Without a filter, the oldest remaining message, the first window's kFirst, comes next.
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.hwnd, first);
}

TEST_F(MessageLoopTest, ModalLoopsOfTheDesktopDispatchPostedMessages) {
    HWND window = CreateTestWindow();
    ASSERT_NE(SetTimer(window, 1, 10, nullptr), 0u);
    PostMessage(window, kFirst, 0, 0);
    {
        // While this scope lives, a nested Qt loop such as a dialog's dispatches posted messages
        // and timer ticks.
        const ModalLoopScope modal;
        QEventLoop dialogLoop;
        QTimer::singleShot(100, &dialogLoop, &QEventLoop::quit);
        dialogLoop.exec();
    }
    EXPECT_EQ(CountOf(kFirst), 1);
    EXPECT_GE(CountOf(WM_TIMER), 2);

    // Outside a modal loop messages wait for the program's own loop.
    PostMessage(window, kSecond, 0, 0);
    // Once the scope has ended, 30 ms in a plain Qt loop leaves kSecond undelivered.
    QEventLoop plainLoop;
    QTimer::singleShot(30, &plainLoop, &QEventLoop::quit);
    plainLoop.exec();
    EXPECT_EQ(CountOf(kSecond), 0);
}

TEST_F(MessageLoopTest, BoundedRunsStopAtTheQuitAndLeaveIt) {
    HWND window = CreateTestWindow();
    PostMessage(window, kFirst, 0, 0);
    PostQuitMessage(3);
    PostMessage(window, kSecond, 0, 0);
    EXPECT_EQ(RunMessages(10, 1000), 2);
    int exitCode = 0;
    // The bounded run stopped at the quit and left it in place, with its code 3.
    ASSERT_TRUE(QuitPosted(&exitCode));
    EXPECT_EQ(exitCode, 3);
    MSG msg;
    // The quit is still waiting, so GetMessage returns false and reports its code.
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

} // namespace
