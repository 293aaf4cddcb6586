// Implements message_loop.h: the queue, GetMessage, TranslateMessage, DispatchMessage,
// PostMessage, SendMessage, PostQuitMessage; and the modal-loop dispatch of message_queue.h.
#include "platform/qt/message_queue.h"

#include "platform/qt/desktop_watches.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "platform/platform_testing.h"
#include "platform/qt/platform_window.h"
#include "platform/timer.h"

namespace {

// Posted keeps posting order. A quit is a flag rather than a queued MSG, so it is reported after
// the ordinary messages. ModalDispatchScheduled stops zero-delay dispatches from piling up.
struct QueueState {
    std::deque<MSG> Posted;
    bool QuitPosted = false;
    int ExitCode = 0;
    QEventLoop* WaitingLoop = nullptr; // GetMessage waiting for a message
    int ModalDepth = 0;                // modal loops of the desktop running now
    bool ModalDispatchScheduled = false;
};

QueueState& Queue() {
    static QueueState state;
    return state;
}

// The clock starts at its first use, and MessageClock counts from there.
QElapsedTimer& StartTimer() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

// Zero for both firstMessage and lastMessage means any message, and a null window matches every
// window. Otherwise the range is inclusive at both ends.
bool Matches(const MSG& msg, HWND window, unsigned firstMessage, unsigned lastMessage) {
    const bool anyMessage = firstMessage == 0 && lastMessage == 0;
    return (window == nullptr || msg.hwnd == window) &&
           (anyMessage || (msg.message >= firstMessage && msg.message <= lastMessage));
}

// The message is stamped when it is made. A synthesized WM_PAINT therefore carries the time it was
// taken.
MSG MakeMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    return MSG{window, message, wParam, lParam, static_cast<std::uint32_t>(MessageClock())};
}

// Takes the first queued message that matches and is (or is not) a timer tick.
bool TakeQueued(MSG& msg, HWND window, unsigned firstMessage, unsigned lastMessage,
                bool timerTicks) {
    // timerTicks splits the search so that ordinary messages are taken before any WM_TIMER. The
    // first match in posting order wins, and erasing it leaves the rest in order.
    auto& posted = Queue().Posted;
    const auto found = std::find_if(posted.begin(), posted.end(), [&](const MSG& queued) {
        return (queued.message == WM_TIMER) == timerTicks &&
               Matches(queued, window, firstMessage, lastMessage);
    });
    if (found == posted.end()) {
        return false;
    }
    msg = *found;
    posted.erase(found);
    return true;
}

// WM_PAINT is never queued. It is made for the first live window, in LiveWindows order, whose
// invalid part is not empty. It comes back on every call until that window's invalid part is
// emptied.
bool FindWindowToPaint(MSG& msg, HWND window, unsigned firstMessage, unsigned lastMessage) {
    for (HWND candidate : LiveWindows()) {
        const MSG paint = MakeMessage(candidate, WM_PAINT, 0, 0);
        if (!LiveWindow(candidate)->InvalidPart.isEmpty() &&
            Matches(paint, window, firstMessage, lastMessage)) {
            msg = paint;
            return true;
        }
    }
    return false;
}

// Inside a modal loop of the desktop: dispatches one waiting message, and comes back for
// the next one after the desktop has handled its own events.
void DispatchInsideModalLoop() {
    auto& queue = Queue();
    // Cleared first, so the WakeMessageLoop below can schedule the next dispatch.
    queue.ModalDispatchScheduled = false;
    MSG msg;
    // A quit is only looked at here, never taken. It stays posted for the outer GetMessage, and
    // dispatching stops. An empty queue also stops it, because nothing reschedules.
    if (queue.ModalDepth == 0 || !TakeNextMessage(msg, nullptr, 0, 0, false) ||
        msg.message == WM_QUIT) {
        return;
    }
    // One message is dispatched per turn of the desktop's loop. Waking again queues the next turn
    // after the desktop's own events.
    DispatchMessage(&msg);
    WakeMessageLoop();
}

} // namespace

// Waking on entry starts dispatching messages that were already queued before the modal loop
// began.
ModalLoopScope::ModalLoopScope() {
    ++Queue().ModalDepth;
    WakeMessageLoop();
}

bool ModalLoopRunning() {
    return Queue().ModalDepth > 0;
}

ModalLoopScope::~ModalLoopScope() {
    // A dispatch that fires after the depth falls to zero returns without taking anything.
    --Queue().ModalDepth;
}

void WakeMessageLoop() {
    auto& queue = Queue();
    // A waiting GetMessage comes first: its loop quits so the queue is checked again. Otherwise,
    // inside a modal loop, a zero-delay timer dispatches one message. With neither running, the
    // message waits for the next GetMessage.
    if (queue.WaitingLoop != nullptr) {
        queue.WaitingLoop->quit();
    } else if (queue.ModalDepth > 0 && !queue.ModalDispatchScheduled) {
        queue.ModalDispatchScheduled = true;
        QTimer::singleShot(0, DispatchInsideModalLoop);
    }
}

void ForgetMessagesOf(HWND window) {
    std::erase_if(Queue().Posted, [window](const MSG& msg) { return msg.hwnd == window; });
}

bool TimerMessageQueued(HWND window, unsigned timerId) {
    const auto& posted = Queue().Posted;
    return std::any_of(posted.begin(), posted.end(), [&](const MSG& msg) {
        return msg.hwnd == window && msg.message == WM_TIMER && msg.wParam == timerId;
    });
}

void ForgetTimerMessage(HWND window, unsigned timerId) {
    std::erase_if(Queue().Posted, [&](const MSG& msg) {
        return msg.hwnd == window && msg.message == WM_TIMER && msg.wParam == timerId;
    });
}

void PostToAllWindows(unsigned message, WPARAM wParam, LPARAM lParam) {
    for (HWND window : LiveWindows()) {
        PostMessage(window, message, wParam, lParam);
    }
}

// Milliseconds, returned as unsigned long. MakeMessage further cuts the value to 32 bits for
// MSG::time.
unsigned long MessageClock() {
    return static_cast<unsigned long>(StartTimer().elapsed());
}

// The order is posted non-timer messages, then the quit request, then paints, then timers. The
// quit ignores the window and range filters. For example, with a queued WM_COMMAND, a quit and an
// invalid window, three calls with takeQuit give WM_COMMAND, WM_QUIT, WM_PAINT.
bool TakeNextMessage(MSG& msg, HWND window, unsigned firstMessage, unsigned lastMessage,
                     bool takeQuit) {
    auto& queue = Queue();
    if (TakeQueued(msg, window, firstMessage, lastMessage, false)) {
        return true;
    }
    if (queue.QuitPosted) {
        msg = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(queue.ExitCode), 0);
        // Without takeQuit the flag stays set, so later callers see the quit too.
        queue.QuitPosted = !takeQuit;
        return true;
    }
    return FindWindowToPaint(msg, window, firstMessage, lastMessage) ||
           TakeQueued(msg, window, firstMessage, lastMessage, true);
}

void WaitForMessage(int timeoutMilliseconds) {
    QEventLoop loop;
    QTimer timeout;
    if (timeoutMilliseconds >= 0) {
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMilliseconds);
    }
    auto& queue = Queue();
    // The outer waiting loop is saved and restored, so a wait started inside another wait is the
    // one that wakes. A negative timeout never starts the timer.
    QEventLoop* outerLoop = queue.WaitingLoop;
    queue.WaitingLoop = &loop;
    loop.exec();
    queue.WaitingLoop = outerLoop;
}

// ModalDepth and WaitingLoop are kept because they belong to loops that are running now.
void ClearMessageQueue() {
    auto& queue = Queue();
    queue.Posted.clear();
    queue.QuitPosted = false;
    queue.ExitCode = 0;
}

bool GetMessage(MSG* msg, HWND window, unsigned firstMessage, unsigned lastMessage) {
    WatchForAbruptExit(); // the program has started: what its end needs exists now
    // Pending desktop events run first, so any messages they post are seen before the queue is
    // checked.
    QCoreApplication::processEvents();
    while (!TakeNextMessage(*msg, window, firstMessage, lastMessage, true)) {
        WaitForMessage(-1);
    }
    // False only for WM_QUIT, whose wParam carries the exit code.
    return msg->message != WM_QUIT;
}

// No character messages are ever made.
bool TranslateMessage(const MSG* /*msg*/) {
    return false;
}

LRESULT DispatchMessage(const MSG* msg) {
    // A timer with a callback in lParam calls it directly, and only if the window is still live.
    // The window procedure never sees that tick.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        if (LiveWindow(msg->hwnd) != nullptr) {
            reinterpret_cast<TIMERPROC>(msg->lParam)(
                msg->hwnd, WM_TIMER, static_cast<unsigned>(msg->wParam), MessageClock());
        }
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Messages for windows that are not live are refused, and nothing is queued.
bool PostMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (LiveWindow(window) == nullptr) {
        return false;
    }
    Queue().Posted.push_back(MakeMessage(window, message, wParam, lParam));
    WakeMessageLoop();
    return true;
}

// Calls the procedure at once, bypassing the queue. A window that is not live gives 0.
LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    const PlatformWindow* record = LiveWindow(window);
    if (record == nullptr) {
        return 0;
    }
    return record->Procedure(window, message, wParam, lParam);
}

// Repeated calls keep the last exit code, and only one WM_QUIT is reported.
void PostQuitMessage(int exitCode) {
    auto& queue = Queue();
    queue.QuitPosted = true;
    queue.ExitCode = exitCode;
    WakeMessageLoop();
}

bool QuitPosted(int* exitCode) {
    // exitCode may be null, and it is written only while a quit is pending.
    if (Queue().QuitPosted && exitCode != nullptr) {
        *exitCode = Queue().ExitCode;
    }
    return Queue().QuitPosted;
}
