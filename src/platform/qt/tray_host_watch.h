// Waits for a system tray host to appear without polling: an X11 tray announces itself to
// the screen (Qt's xcb platform passes the news on), a StatusNotifier host registers its
// watcher on the session bus. Either way Appeared() is emitted once a host can show icons.
#pragma once

#include <QObject>

class QDBusServiceWatcher;

class TrayHostWatch : public QObject {
    Q_OBJECT

  public:
    explicit TrayHostWatch(QObject* parent = nullptr);

  signals:
    void Appeared();

  private slots:
    void CheckForHost();
};
