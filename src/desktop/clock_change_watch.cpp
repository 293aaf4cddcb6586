#include "desktop/clock_change_watch.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// The watch timer is set this far ahead; it is only there to be cancelled, and is set
// again should it ever expire.
constexpr std::time_t kWatchHorizonSeconds = 365L * 24 * 60 * 60;

bool Arm(int fd) {
    itimerspec expiry{};
    expiry.it_value.tv_sec = std::time(nullptr) + kWatchHorizonSeconds;
    return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0;
}

} // namespace

ClockChangeWatch::ClockChangeWatch(QObject* parent) : QObject(parent) {
    const int fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (!Arm(fd)) {
        close(fd);
        return;
    }
    fd_ = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ClockChangeWatch::Readable);
}

ClockChangeWatch::~ClockChangeWatch() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

// A cancelled read means the clock was set. Armed again either way.
void ClockChangeWatch::Readable() {
    std::uint64_t expirations = 0;
    const bool clockWasSet = read(fd_, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    Arm(fd_);
    if (clockWasSet) {
        emit ClockSet();
    }
}
