// The applet: one object owning the records, the clock's tick, the icon, the page, the tray
// icon and the one menu, and the desktop services they use. Everything arrives as a signal
// of one of them, in the one thread of Qt's event loop.
//
// The tick comes once a minute while only the icon shows and once a second with the page
// open, each time just after the clock's own minute or second begins. SIGTERM, SIGINT,
// SIGHUP, the session's end and the menu's Close end the applet the same way: the icon's
// place and the page's are kept, and the settings saved when the icon's place is to be
// preserved; a save that fails then is told on standard error (and as a desktop
// notification where a service exists), never in a box that would hold the end up.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "desktop/applet_menu.h"
#include "desktop/applet_records.h"

class AppletTray;
class DesktopNotifier;
class IconWindow;
class PageWindow;
class QMenu;
class QWidget;
class SingleInstance;
class SoundPlayer;

class Applet : public QObject {
    Q_OBJECT

  public:
    // The applet of the settings file at iniPath (empty: the usual place).
    explicit Applet(const std::string& iniPath);
    ~Applet() override;
    Applet(const Applet&) = delete;
    Applet& operator=(const Applet&) = delete;

    // Starts: hands over to an applet already running on the same settings file (which opens
    // its page), else reads the settings (greeting a first run or an upgrade), shows the
    // icon and starts the tick. Returns whether the event loop is to run.
    bool Start();

    const AppletRecords& Records() const { return records_; }
    IconWindow& Icon() { return *icon_; }
    PageWindow& Page() { return *page_; }
    SoundPlayer& Sounds() { return *sound_; }
    bool PageShown() const;
    // The tick's period now (60 seconds with the icon, 1 with the page) and the wait for the
    // next tick, milliseconds.
    int TickPeriodSeconds() const { return tickPeriodSeconds_; }
    int TickInterval() const { return tick_.interval(); }

  public slots:
    void ShowPage();
    void ShowIcon();
    void TogglePage();
    void Run(MenuCommand command);
    // Ends the applet after the usual save.
    void End();
    // The clock's tick (also when the computer's clock was set).
    void Tick();

  private:
    void GreetAndLoad();
    void AskForSettings();
    void MakeWindows();
    void ScheduleTick();
    void Redraw(bool pictureChanged, bool titleChanged);
    void Announce();
    void OpenDialog(MenuCommand command);
    void SettingsChanged();
    void IconMoved(QPoint picturePosition);
    void KeepPage();
    QWidget* DialogParent();
    QPoint StartingIconPlace() const;

    AppletRecords records_;
    QTimer tick_;
    QTimer pageKeeping_; // keeps the page's place once it has settled after a move or resize
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QMenu> trayMenu_;
    std::unique_ptr<IconWindow> icon_;
    std::unique_ptr<PageWindow> page_;
    AppletTray* tray_ = nullptr;
    SingleInstance* instance_ = nullptr;
    DesktopNotifier* notifier_ = nullptr;
    SoundPlayer* sound_ = nullptr;
    int tickPeriodSeconds_ = 0;
    bool started_ = false;
    bool ending_ = false;
};
