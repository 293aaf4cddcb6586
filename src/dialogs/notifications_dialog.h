// The dialog "Notifications and View": which hemisphere the Moon is drawn as seen from, the
// sky events announced on the desktop with their minutes ahead, and starting with the
// desktop. OK checks the minutes of the announced events (a wrong one is named with its
// range and gets the focus, and nothing is stored); Cancel, Escape and the close button
// change nothing.
#pragma once

#include <QDialog>

#include "settings/desktop_options.h"

class NotificationsDialog : public QDialog {
    Q_OBJECT

  public:
    // startsWithDesktop: whether the program starts with the desktop now.
    NotificationsDialog(const DesktopOptions& current, bool startsWithDesktop,
                        QWidget* parent = nullptr);

    // The options as edited, and whether the program is to start with the desktop; what the
    // user chose once the dialog was accepted.
    DesktopOptions options() const { return edited_; }
    bool startWithDesktop() const { return startWithDesktop_; }

    void accept() override;

  private:
    // The minutes of an event are typed only while it is announced.
    void FollowChecks();

    DesktopOptions edited_;
    bool startWithDesktop_;
};
