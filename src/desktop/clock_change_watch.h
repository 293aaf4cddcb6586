// Hears the computer's clock being set (by hand, by time synchronisation after a resume): a
// timerfd on the real-time clock armed with TFD_TIMER_CANCEL_ON_SET, which the kernel
// cancels, and makes readable, whenever the clock is set.
#pragma once

#include <QObject>

class ClockChangeWatch : public QObject {
    Q_OBJECT

  public:
    explicit ClockChangeWatch(QObject* parent = nullptr);
    ~ClockChangeWatch() override;
    ClockChangeWatch(const ClockChangeWatch&) = delete;
    ClockChangeWatch& operator=(const ClockChangeWatch&) = delete;

    // Whether the kernel watches the clock for us (false where timerfd is missing).
    bool Armed() const { return fd_ >= 0; }

  signals:
    void ClockSet();

  private:
    void Readable();
    int fd_ = -1;
};
