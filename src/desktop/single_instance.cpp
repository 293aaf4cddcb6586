/*
 * Keeps one process per settings file through a named local socket. Claim first connects, and an
 * answer within two seconds means another process already serves that file. Otherwise this process
 * listens under the name, and AnswerRequests turns each later connection into PageAsked. Names
 * come from InstanceSocketName, so two spellings of one file's path meet on one socket.
 */
#include "desktop/single_instance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <filesystem>
#include <system_error>

namespace {

// How long a later start waits for the running one to answer.
constexpr int kConnectMilliseconds = 2000;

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

QString InstanceSocketName(const std::string& settingsPath) {
    std::error_code error;
    // weakly_canonical resolves only the part of the path that exists, so a settings file not yet
    // made still gets a name; on error the plain absolute path is used.
    std::filesystem::path path = std::filesystem::weakly_canonical(settingsPath, error);
    if (error) {
        path = std::filesystem::absolute(settingsPath, error);
    }
    // The first 24 hex characters of the path's SHA-256 keep the name short.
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

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

bool SingleInstance::Claim(const std::string& settingsPath) {
    const QString name = InstanceSocketName(settingsPath);
    if (AskRunningInstance(name)) {
        return false;
    }
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        // Left behind by a process that ended without closing it: nobody answers there.
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::AnswerRequests);
    return true;
}

void SingleInstance::AnswerRequests() {
    // The connection itself is the whole request, so each one is closed at once.
    while (QLocalSocket* request = server_->nextPendingConnection()) {
        request->disconnectFromServer();
        request->deleteLater();
        emit PageAsked();
    }
}
