// The requests to end the program that come as signals: SIGTERM (a log-out, `kill`,
// `systemctl --user stop`), SIGINT and SIGHUP. The handler only writes a byte to a socket
// that the event loop watches, so the request is heard in every state, also while a dialog
// or a message box runs its own loop.
#pragma once

#include <QObject>

class EndSignals : public QObject {
    Q_OBJECT

  public:
    // Takes the three signals over for this process (once per process).
    explicit EndSignals(QObject* parent = nullptr);

  signals:
    void Arrived();

  private:
    void Readable();
};
