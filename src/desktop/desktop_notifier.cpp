/*
 * Sends desktop notifications as calls to the Notify method of the notification service on the
 * session bus, with both ways of sending building the same call through NotifyCall. Notify sends
 * without waiting: a watcher owned by the notifier hears the answer in the event loop and passes
 * the notification to the fallback when the call fails, while a missing session bus sends it to
 * the fallback at once. NotifyAndWait blocks for the answer instead and never uses the fallback,
 * so it works where no event loop will run again.
 */
#include "desktop/desktop_notifier.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace {

constexpr const char* NotificationService = "org.freedesktop.Notifications";
constexpr const char* NotificationPath = "/org/freedesktop/Notifications";
constexpr const char* ApplicationName = "Tidewell";
constexpr int ReplyTimeoutMs = 5000;    // how long the service may take to answer
constexpr int ServerDecidesExpiry = -1; // the notification's timeout: the server's own

// The "image-data" hint of the freedesktop notification protocol: the structure (iiibiiay) of
// width, height, bytes per row, alpha, bits per sample, samples per pixel and the RGBA bytes.
QDBusArgument ImageData(const QImage& picture) {
    // Converting to RGBA8888 makes the bytes run R, G, B, A whatever the picture's own format,
    // which is the order the hint declares with four samples of eight bits.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    constexpr int BitsPerSample = 8;
    constexpr int Channels = 4;
    QDBusArgument argument;
    argument.beginStructure();
    // The order must match the signature iiibiiay; bytesPerLine goes as the row stride because
    // rows may be padded past width times four.
    argument << rgba.width() << rgba.height() << static_cast<int>(rgba.bytesPerLine()) << true
             << BitsPerSample << Channels
             << QByteArray(reinterpret_cast<const char*>(rgba.constBits()),
                           static_cast<qsizetype>(rgba.sizeInBytes()));
    argument.endStructure();
    return argument;
}

QDBusMessage NotifyCall(const QString& summary, const QString& body, const QImage& picture) {
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationService, NotificationPath,
                                                       NotificationService, "Notify");
    QVariantMap hints;
    if (!picture.isNull()) {
        hints.insert("image-data", QVariant::fromValue(ImageData(picture)));
    }
    // Notify's arguments in the protocol's order: application name, replaces id 0 (a new
    // notification), no application icon, summary, body, no actions, the hints and the expiry.
    call << QString(ApplicationName) << 0u << QString() << summary << body << QStringList() << hints
         << ServerDecidesExpiry;
    return call;
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

void DesktopNotifier::Notify(const QString& summary, const QString& body, const QImage& picture) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (fallback_) {
            fallback_(summary, body, picture);
        }
        return;
    }
    // The watcher is a child of the notifier, so an answer still pending when the notifier is
    // destroyed goes with it.
    auto* watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(NotifyCall(summary, body, picture), ReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, summary, body, picture](QDBusPendingCallWatcher* answer) {
                // An error answer, including no answer within ReplyTimeoutMs, goes to the
                // fallback; with no fallback set the notification is dropped without a word.
                if (answer->isError() && fallback_) {
                    fallback_(summary, body, picture);
                }
                answer->deleteLater();
            });
}

bool DesktopNotifier::NotifyAndWait(const QString& summary, const QString& body,
                                    int timeoutMilliseconds) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    // QDBus::Block waits without running the event loop, which is why this works at the program's
    // end.
    const QDBusMessage answer =
        bus.call(NotifyCall(summary, body, QImage()), QDBus::Block, timeoutMilliseconds);
    // A failed or timed-out call comes back as an error message, so only a real reply counts as
    // shown.
    return answer.type() == QDBusMessage::ReplyMessage;
}
