// The applet's icon in the desktop's system tray: the icon's picture with its title as tool
// tip; a click opens or closes the page, and its menu is the applet's with "Show page". A
// tray host that starts after the applet (a panel at log-in) is heard of and gets the icon.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;
class TrayHostWatch;

class AppletTray : public QObject {
    Q_OBJECT

  public:
    explicit AppletTray(QMenu* menu, QObject* parent = nullptr);

    void SetIcon(const QIcon& icon);
    void SetToolTip(const QString& text);

    // Whether a tray host shows the icon now.
    bool Shown() const;

    // A message beside the icon; nothing where no tray host shows it.
    void ShowMessage(const QString& title, const QString& text, const QIcon& icon);

  signals:
    void Clicked();

  private:
    void MakeIcon();
    void TakeNewHost();

    QMenu* menu_;
    QSystemTrayIcon* tray_ = nullptr;
    TrayHostWatch* watch_ = nullptr; // waits for a tray host while there is none
    QIcon icon_;
    QString toolTip_;
};
