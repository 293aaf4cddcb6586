#include "desktop/end_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The socket pair's ends: the handler writes to [1], the event loop reads [0]. A signal
// handler can reach nothing but what is static.
int signalSockets[2] = {-1, -1};

// The handler's whole work: one byte to the event loop (async-signal-safe).
void EndSignalArrived(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalSockets[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    if (signalSockets[0] < 0 &&
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndSignals::Readable);
    struct sigaction action {};
    action.sa_handler = EndSignalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals) {
        sigaction(signal, &action, nullptr);
    }
}

void EndSignals::Readable() {
    char bytes[16];
    while (read(signalSockets[0], bytes, sizeof bytes) > 0) {
    }
    emit Arrived();
}
