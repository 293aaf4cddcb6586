// One running applet per settings file. Two applets on one file would stack their icons on
// each other and each overwrite the other's changes, so a later start hands over to the one
// already running: that one opens its page, and the later one ends.
//
// A local socket named from a hash of the settings file's canonical path, in the user's
// runtime folder ($XDG_RUNTIME_DIR, else Qt's temporary folder): the first process listens
// on it; a later one connects, which is the request to show the page. A socket left behind
// by a process that died is removed and taken over.
#pragma once

#include <QObject>
#include <QString>
#include <string>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    explicit SingleInstance(QObject* parent = nullptr);

    // Claims the settings file at settingsPath (which need not exist yet) for as long as
    // this object lives. When another process holds it, asks that one to show its page and
    // returns false.
    bool Claim(const std::string& settingsPath);

  signals:
    // A later start asked for the page.
    void PageAsked();

  private:
    void AnswerRequests();
    QLocalServer* server_ = nullptr;
};

// The socket's name for the settings file at settingsPath.
QString InstanceSocketName(const std::string& settingsPath);
