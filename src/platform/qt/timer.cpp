// Implements timer.h: one Qt timer per window timer, posting WM_TIMER unless a tick of the
// same timer still waits in the queue.
#include "platform/timer.h"

#include <QTimer>
#include <map>
#include <memory>
#include <utility>

#include "platform/platform_testing.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/platform_reset.h"
#include "platform/qt/platform_window.h"
#include "platform/qt/timers.h"

namespace {

// One entry per running timer. Destroying the entry destroys its QTimer, which stops its ticks, so
// erasing the entry is all that stopping a timer takes.
struct WindowTimer {
    std::unique_ptr<QTimer> Clock;
    TIMERPROC Callback;
};

using TimerKey = std::pair<HWND, unsigned>;

// Timers are keyed by window and id, so the same id on two windows gives two timers. While
// Available is false, every SetTimer call fails with 0; ResetTimers sets it back to true.
struct TimerState {
    std::map<TimerKey, WindowTimer> Timers;
    bool Available = true;
};

TimerState& Timers() {
    static TimerState state;
    return state;
}

// Coalesces ticks: while a WM_TIMER for this window and id still waits in the queue, further ticks
// are dropped, so a busy program finds at most one pending tick per timer. The callback rides in
// lParam.
void PostTick(HWND window, unsigned timerId, TIMERPROC callback) {
    if (!TimerMessageQueued(window, timerId)) {
        PostMessage(window, WM_TIMER, timerId, reinterpret_cast<LPARAM>(callback));
    }
}

} // namespace

// Qt::PreciseTimer keeps each tick to the millisecond, where Qt's default coarse timers may fire
// up to 5% of the interval early or late.
unsigned SetTimer(HWND window, unsigned timerId, unsigned milliseconds, TIMERPROC callback) {
    if (LiveWindow(window) == nullptr || !Timers().Available) {
        return 0;
    }
    auto clock = std::make_unique<QTimer>();
    clock->setTimerType(Qt::PreciseTimer);
    QObject::connect(clock.get(), &QTimer::timeout,
                     [window, timerId, callback] { PostTick(window, timerId, callback); });
    clock->start(static_cast<int>(milliseconds));
    // Assigning replaces any earlier entry with the same key, and the old QTimer is destroyed
    // then. For example, SetTimer(w, 1, 100) followed by SetTimer(w, 1, 50) leaves one timer
    // ticking every 50 ms.
    Timers().Timers[{window, timerId}] = WindowTimer{std::move(clock), callback};
    // Windows answers a successful call for a window with a nonzero value.
    return timerId != 0 ? timerId : 1;
}

bool KillTimer(HWND window, unsigned timerId) {
    ForgetTimerMessage(window, timerId);
    return Timers().Timers.erase({window, timerId}) > 0;
}

// Called when a window is destroyed. Queued ticks are left alone here; RemoveRecord clears them
// with ForgetMessagesOf right after.
void KillTimersOf(HWND window) {
    std::erase_if(Timers().Timers,
                  [window](const auto& entry) { return entry.first.first == window; });
}

void ResetTimers() {
    Timers().Timers.clear();
    Timers().Available = true;
}

void SetTimersAvailable(bool available) {
    Timers().Available = available;
}

// Answers -1 when no such timer runs, and otherwise the QTimer's interval in milliseconds.
int ReadTimerInterval(HWND window, unsigned timerId) {
    const auto found = Timers().Timers.find({window, timerId});
    return found == Timers().Timers.end() ? -1 : found->second.Clock->interval();
}
