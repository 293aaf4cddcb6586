// Notifications on the desktop: through the desktop's notification service
// (org.freedesktop.Notifications on the session bus); where no service answers, as a
// message at the tray icon; where neither exists, not at all, and silently.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class DesktopNotifier : public QObject {
    Q_OBJECT

  public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // Where a notification goes when the service fails to answer (the tray's message).
    using Fallback =
        std::function<void(const QString& summary, const QString& body, const QImage& picture)>;
    void SetFallback(Fallback fallback) { fallback_ = std::move(fallback); }

    // Shows summary and body with picture (none when null). Returns at once: the service's
    // answer is awaited in the event loop.
    void Notify(const QString& summary, const QString& body, const QImage& picture);

    // Shows summary and body and waits at most timeoutMilliseconds for the service (the end
    // of the program, which cannot wait for the event loop). Returns whether it was shown.
    static bool NotifyAndWait(const QString& summary, const QString& body, int timeoutMilliseconds);

  private:
    Fallback fallback_;
};
