#include "platform/qt/tray_host_watch.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace {

// The session-bus service a StatusNotifier tray host registers.
constexpr const char* StatusNotifierWatcherService = "org.kde.StatusNotifierWatcher";

} // namespace

TrayHostWatch::TrayHostWatch(QObject* parent) : QObject(parent) {
    // Only the xcb platform has this signal; elsewhere the connection is simply not made.
    // The native interface is a QObject whose class Qt keeps among its private headers.
    if (auto* native = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
        native != nullptr &&
        native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0) {
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(CheckForHost()));
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto* watcher = new QDBusServiceWatcher(StatusNotifierWatcherService, bus,
                                                QDBusServiceWatcher::WatchForRegistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
                &TrayHostWatch::CheckForHost);
    }
}

void TrayHostWatch::CheckForHost() {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        emit Appeared();
    }
}
