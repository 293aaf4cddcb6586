// Implements desktop_watches.h. The session end comes from the session manager through
// QGuiApplication (commitDataRequest), or from the application quitting (aboutToQuit).
// A change of the system clock is seen by a timerfd on the real-time clock armed with
// TFD_TIMER_CANCEL_ON_SET: the kernel cancels it, and makes it readable, whenever the clock
// is set; a socket notifier watches it in the event loop.
#include "platform/qt/desktop_watches.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

#include "platform/message_loop.h"
#include "platform/platform_testing.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/platform_reset.h"
#include "platform/qt/platform_window.h"

namespace {

// The watch timer is set this far ahead; it is only there to be cancelled, and is set
// again should it ever expire.
constexpr std::time_t kWatchHorizonSeconds = 365L * 24 * 60 * 60;

struct WatchState {
    bool Started = false;
    bool SessionEnded = false;
    int ClockFd = -1;
};

WatchState& Watches() {
    static WatchState state;
    return state;
}

bool ArmClockWatch(int fd) {
    itimerspec expiry{};
    expiry.it_value.tv_sec = std::time(nullptr) + kWatchHorizonSeconds;
    return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0;
}

// Reads the watch: a cancelled read means the clock was set. Arms it again either way.
void ClockWatchReadable(int fd) {
    std::uint64_t expirations = 0;
    const bool clockWasSet = read(fd, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    ArmClockWatch(fd);
    if (clockWasSet) {
        ReportClockChange();
    }
}

void StartClockWatch() {
    const int fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (!ArmClockWatch(fd)) {
        close(fd);
        return;
    }
    Watches().ClockFd = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [fd] { ClockWatchReadable(fd); });
}

} // namespace

void StartDesktopWatches() {
    if (Watches().Started) {
        return;
    }
    Watches().Started = true;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest,
                     [](QSessionManager& /*manager*/) { EndSessionForAllWindows(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, EndSessionForAllWindows);
    StartClockWatch();
}

void EndSessionForAllWindows() {
    if (Watches().SessionEnded) {
        return;
    }
    Watches().SessionEnded = true;
    for (HWND window : LiveWindows()) {
        SendMessage(window, WM_ENDSESSION, 1, 0);
    }
}

void ReportClockChange() {
    PostToAllWindows(WM_TIMECHANGE, 0, 0);
}

void ResetSessionEnd() {
    Watches().SessionEnded = false;
}

bool ClockChangeWatchArmed() {
    return Watches().ClockFd >= 0;
}

void SimulateSessionEnd() {
    EndSessionForAllWindows();
}

void SimulateSystemClockChange() {
    ReportClockChange();
}
