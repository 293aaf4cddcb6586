#include "desktop/applet_tray.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/qt/tray_host_watch.h"

AppletTray::AppletTray(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {
    MakeIcon();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        watch_ = new TrayHostWatch(this);
        connect(watch_, &TrayHostWatch::Appeared, this, &AppletTray::TakeNewHost);
    }
}

void AppletTray::MakeIcon() {
    tray_ = new QSystemTrayIcon(icon_, this);
    tray_->setToolTip(toolTip_);
    tray_->setContextMenu(menu_);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    emit Clicked();
                }
            });
}

// Qt picks the tray's protocol when the icon is made, so a host that appears gets a new one.
void AppletTray::TakeNewHost() {
    if (watch_ == nullptr) { // both ways of hearing of a host may answer
        return;
    }
    watch_->deleteLater();
    watch_ = nullptr;
    tray_->deleteLater();
    MakeIcon();
    tray_->setVisible(!icon_.isNull());
}

// Shown once it has its picture, where a tray host is.
void AppletTray::SetIcon(const QIcon& icon) {
    icon_ = icon;
    tray_->setIcon(icon);
    if (watch_ == nullptr && !tray_->isVisible()) {
        tray_->show();
    }
}

void AppletTray::SetToolTip(const QString& text) {
    toolTip_ = text;
    tray_->setToolTip(text);
}

bool AppletTray::Shown() const {
    return watch_ == nullptr && tray_->isVisible();
}

void AppletTray::ShowMessage(const QString& title, const QString& text, const QIcon& icon) {
    if (Shown()) {
        tray_->showMessage(title, text, icon);
    }
}
