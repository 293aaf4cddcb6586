// Implements single_instance.h with a local socket named from a hash of the settings file's
// canonical path, in the user's runtime folder ($XDG_RUNTIME_DIR, else Qt's temporary
// folder). The first process listens on it; a later one connects, which is the request to
// show the window. A socket left behind by a process that died is removed and taken over.
#include "platform/single_instance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <filesystem>
#include <system_error>

#include "platform/message_loop.h"
#include "platform/qt/platform_window.h"
#include "platform/system_menu.h"

namespace {

// How long a later start waits for the running one to answer.
constexpr int kConnectMilliseconds = 2000;

struct InstanceClaim {
    QLocalServer* Server = nullptr;
    std::string ClassName;
};

InstanceClaim& Claim() {
    static InstanceClaim claim;
    return claim;
}

// The same name for every spelling of the same file's path.
QString SocketName(const std::string& settingsPath) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(settingsPath, error);
    if (error) {
        path = std::filesystem::absolute(settingsPath, error);
    }
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(path.string()),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(24);
    const QString name = QStringLiteral("tidewell-") + QString::fromLatin1(hash);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && std::filesystem::is_directory(runtime.toStdString(), error)) {
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/") + name;
    }
    return name;
}

// A later start asked: the claimed class's window comes up.
void ShowClaimedWindow() {
    for (HWND window : LiveWindows()) {
        if (window->ClassName == Claim().ClassName) {
            PostMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
            return;
        }
    }
}

void AnswerRequests(QLocalServer& server) {
    while (QLocalSocket* request = server.nextPendingConnection()) {
        request->disconnectFromServer();
        request->deleteLater();
        ShowClaimedWindow();
    }
}

bool AskRunningInstance(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMilliseconds)) {
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

} // namespace

bool ClaimInstance(const std::string& settingsPath, const char* className) {
    const QString name = SocketName(settingsPath);
    if (AskRunningInstance(name)) {
        return false;
    }
    ReleaseInstanceClaim();
    auto* server = new QLocalServer();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // Left behind by a process that ended without closing it: nobody answers there.
        QLocalServer::removeServer(name);
        server->listen(name);
    }
    QObject::connect(server, &QLocalServer::newConnection, [server] { AnswerRequests(*server); });
    Claim() = {server, className == nullptr ? "" : className};
    return true;
}

void ReleaseInstanceClaim() {
    if (Claim().Server != nullptr) {
        Claim().Server->close();
        delete Claim().Server;
    }
    Claim() = {};
}
