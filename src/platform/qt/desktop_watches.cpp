// Implements desktop_watches.h. The session end comes from the session manager through
// QGuiApplication (commitDataRequest), from the application quitting (aboutToQuit), from a
// request to end the process (SIGTERM, SIGINT, SIGHUP: the signal handler only writes a
// byte to a socket that the event loop watches), or from the process ending without either
// (the desktop's display connection lost: Qt then ends the process with exit(), which runs
// the handler registered with atexit).
// A change of the system clock is seen by a timerfd on the real-time clock armed with
// TFD_TIMER_CANCEL_ON_SET: the kernel cancels it, and makes it readable, whenever the clock
// is set; a socket notifier watches it in the event loop.
#include "platform/qt/desktop_watches.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/socket.h>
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

// The signals that ask the program to end.
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

struct WatchState {
    bool Started = false;
    bool SessionEnded = false;
    int ClockFd = -1;
    int SignalFds[2] = {-1, -1}; // written by the signal handler, read in the event loop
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

// The signal handler's whole work: one byte to the event loop (async-signal-safe).
void EndSignalArrived(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(Watches().SignalFds[1], &byte, 1);
    errno = savedErrno;
}

// The windows end as at a session end, saving what they keep. Behind a message box or a
// dialog (also the greeting of a first start, before any window exists) the quit would wait
// for someone to close it, and a request to end must not wait: the process ends here, its
// work saved. So it does when the windows asked for no quit, or when the signal comes again.
void EndSignalReadable(int fd) {
    char bytes[16];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
    EndSessionForAllWindows();
    int exitCode = 0;
    if (ModalLoopRunning() || !QuitPosted(&exitCode)) {
        std::fflush(nullptr);
        _exit(exitCode);
    }
}

void StartSignalWatch() {
    int* fds = Watches().SignalFds;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated,
                     [fd = fds[0]] { EndSignalReadable(fd); });
    struct sigaction action {};
    action.sa_handler = EndSignalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals) {
        sigaction(signal, &action, nullptr);
    }
}

// The process ends without the program's own end (the display connection was lost): the
// windows end as at a session end, then go before the layer's own records do.
void EndSessionAtExit() {
    if (!LiveWindows().empty()) {
        EndSessionForAllWindows();
        ReleasePlatformState();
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
    StartSignalWatch();
}

void WatchForAbruptExit() {
    // Handlers registered with atexit run before the destructors of the objects constructed
    // before them: registered once the program runs its loop, this one still finds the
    // windows, the message queue and the timers whole.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    LiveWindows(); // the window layer's records exist before the handler, so outlive it
    std::atexit(EndSessionAtExit);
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
