// Message timers: the rhythm of WM_TIMER, one waiting tick per timer, restarting, stopping,
// and failure.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/message_loop.h"
#include "platform/qt/message_queue.h"
#include "platform/timer.h"
#include "qt_support/platform_test.h"

namespace {

// No helpers beyond those of PlatformTest.
class TimerTest : public PlatformTest {};

TEST_F(TimerTest, TicksKeepTheirRhythmUntilKilled) {
    HWND window = CreateTestWindow();
    // Because success is reported as nonzero even for id 0, callers must not take the return value
    // as the timer's id.
    ASSERT_NE(SetTimer(window, 0, 25, nullptr), 0u); // id 0 still answers nonzero
    // A loaded machine may lose ticks, never gain them: eight ticks take at least seven
    // intervals, however long the wait for them is.
    QElapsedTimer clock;
    clock.start();
    // The long limit gives a slow machine room; the check of rhythm is the elapsed time below, not
    // this limit.
    ASSERT_TRUE(RunMessagesUntil([this] { return CountOf(WM_TIMER) >= 8; }, 10000));
    // Eight ticks at 25 apart span at least seven gaps: 7 × 25 = 175.
    EXPECT_GE(clock.elapsed(), 7 * 25);
    for (const ReceivedMessage& tick : ReceivedOf(WM_TIMER)) {
        EXPECT_EQ(tick.WParam, 0u);
    }
    EXPECT_TRUE(KillTimer(window, 0));
    // Clearing the record means only ticks that arrive after the kill are counted.
    Received.clear();
    RunMessagesFor(100);
    EXPECT_EQ(CountOf(WM_TIMER), 0);
    // The timer is already gone, so a second kill fails.
    EXPECT_FALSE(KillTimer(window, 0));
}

TEST_F(TimerTest, AtMostOneTickOfATimerWaitsInTheQueue) {
    HWND window = CreateTestWindow();
    ASSERT_NE(SetTimer(window, 1, 2, nullptr), 0u);
    ASSERT_NE(SetTimer(window, 2, 2, nullptr), 0u);
    QEventLoop wait;
    QTimer::singleShot(80, &wait, &QEventLoop::quit);
    // The nested loop runs Qt events but dispatches no platform messages, so ticks pile up if the
    // queue allows it.
    wait.exec(); // about 40 intervals pass without a dispatch
    std::vector<WPARAM> ticks;
    MSG msg;
    // Drains the queue until it is empty; every waiting message must be a tick.
    while (TakeNextMessage(msg, nullptr, 0, 0, true)) {
        ASSERT_EQ(msg.message, WM_TIMER);
        ticks.push_back(msg.wParam);
    }
    // Sorted because the order between the two timers' ticks is not fixed; each timer must show
    // exactly once.
    std::sort(ticks.begin(), ticks.end());
    EXPECT_EQ(ticks, (std::vector<WPARAM>{1, 2}));
}

TEST_F(TimerTest, KillingRemovesTheWaitingTick) {
    HWND window = CreateTestWindow();
    ASSERT_NE(SetTimer(window, 4, 1, nullptr), 0u);
    QEventLoop wait;
    QTimer::singleShot(20, &wait, &QEventLoop::quit);
    wait.exec();
    // With a 1 interval, a tick is surely waiting after 20.
    ASSERT_TRUE(TimerMessageQueued(window, 4));
    KillTimer(window, 4);
    EXPECT_FALSE(TimerMessageQueued(window, 4));
}

// Setting an id that exists changes its interval in place; ReadTimerInterval reads -1 for an id
// that was never set.
TEST_F(TimerTest, SettingAgainChangesTheInterval) {
    HWND window = CreateTestWindow();
    ASSERT_NE(SetTimer(window, 0, 60000, nullptr), 0u);
    EXPECT_EQ(ReadTimerInterval(window, 0), 60000);
    ASSERT_NE(SetTimer(window, 0, 1000, nullptr), 0u);
    EXPECT_EQ(ReadTimerInterval(window, 0), 1000);
    EXPECT_EQ(ReadTimerInterval(window, 1), -1);
}

TEST_F(TimerTest, ACallbackTakesTheTicksInsteadOfTheProcedure) {
    // Static because a lambda with no captures can reach only static state; it is reset in case
    // the test runs again in the same process.
    static int callbackTicks = 0;
    callbackTicks = 0;
    HWND window = CreateTestWindow();
    ASSERT_NE(SetTimer(window, 5, 10,
                       [](HWND, unsigned message, unsigned id, unsigned long) {
                           callbackTicks += message == WM_TIMER && id == 5 ? 1 : 0;
                       }),
              0u);
    RunMessagesUntil([] { return callbackTicks >= 2; }, 2000);
    EXPECT_GE(callbackTicks, 2);
    // The callback took every tick, so the window procedure records no WM_TIMER.
    EXPECT_EQ(CountOf(WM_TIMER), 0);
}

TEST_F(TimerTest, NoTimerForADeadWindowOrWhenNoneIsLeft) {
    HWND window = CreateTestWindow();
    // Makes the next SetTimer fail, as it would with no timers left; it must be turned back on
    // before other timers are set.
    SetTimersAvailable(false);
    EXPECT_EQ(SetTimer(window, 0, 1000, nullptr), 0u);
    SetTimersAvailable(true);
    ASSERT_NE(SetTimer(window, 0, 1000, nullptr), 0u);
    DestroyWindow(window);
    // Destroying the window removes its timers, and a new timer for the dead window is refused.
    EXPECT_EQ(ReadTimerInterval(window, 0), -1);
    EXPECT_EQ(SetTimer(window, 0, 1000, nullptr), 0u);
}

} // namespace
