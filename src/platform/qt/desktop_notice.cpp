// ShowDesktopNotice: a Notify call on the session bus, awaited without blocking; its
// failure (no bus, no service, an error) turns into the tray icon's message.
#include "platform/desktop_notice.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QVariantMap>

#include "platform/qt/ansi_text.h"
#include "platform/qt/platform_window.h"
#include "platform/qt/window_surfaces.h"

namespace {

constexpr const char* NotificationService = "org.freedesktop.Notifications";
constexpr const char* NotificationPath = "/org/freedesktop/Notifications";
constexpr const char* ApplicationName = "Tidewell";
constexpr int ReplyTimeoutMs = 5000;    // how long the service may take to answer
constexpr int ServerDecidesExpiry = -1; // the notification's timeout: the server's own

QImage PaintPicture(const std::function<void(QPainter& painter)>& paint) {
    constexpr int side = NoticePictureSize * NoticePictureRatio;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(NoticePictureRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter);
    painter.end();
    return picture;
}

// The "image-data" hint of the freedesktop notification protocol: the structure (iiibiiay) of
// width, height, bytes per row, alpha, bits per sample, samples per pixel and the RGBA bytes.
QDBusArgument ImageData(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    constexpr int BitsPerSample = 8;
    constexpr int Channels = 4;
    QDBusArgument argument;
    argument.beginStructure();
    argument << rgba.width() << rgba.height() << static_cast<int>(rgba.bytesPerLine()) << true
             << BitsPerSample << Channels
             << QByteArray(reinterpret_cast<const char*>(rgba.constBits()),
                           static_cast<qsizetype>(rgba.sizeInBytes()));
    argument.endStructure();
    return argument;
}

// The tray icon's message, where the window has a tray icon; nothing otherwise.
void ShowAtTrayIcon(HWND window, const QString& summary, const QString& body,
                    const QImage& picture) {
    PlatformWindow* live = LiveWindow(window);
    if (live != nullptr && live->Surfaces) {
        live->Surfaces->ShowTrayMessage(summary, body, QIcon(QPixmap::fromImage(picture)));
    }
}

} // namespace

void ShowDesktopNotice(HWND window, const char* summary, const char* body,
                       const std::function<void(QPainter& painter)>& paintPicture) {
    const QString summaryText = AnsiToUnicode(summary);
    const QString bodyText = AnsiToUnicode(body);
    const QImage picture = paintPicture ? PaintPicture(paintPicture) : QImage();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        ShowAtTrayIcon(window, summaryText, bodyText, picture);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationService, NotificationPath,
                                                       NotificationService, "Notify");
    QVariantMap hints;
    if (!picture.isNull()) {
        hints.insert("image-data", QVariant::fromValue(ImageData(picture)));
    }
    call << QString(ApplicationName) << 0u << QString() << summaryText << bodyText << QStringList()
         << hints << ServerDecidesExpiry;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [window, summaryText, bodyText, picture](QDBusPendingCallWatcher* answer) {
                         if (answer->isError()) {
                             ShowAtTrayIcon(window, summaryText, bodyText, picture);
                         }
                         answer->deleteLater();
                     });
}
