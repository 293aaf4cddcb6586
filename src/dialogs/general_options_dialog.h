// The general options dialog, reached as "About Tidewell": the program's logo and version,
// and the options that are not about the clock or the place: the icon title template, the
// time zone and summer-time rule, the Moon's colours and size, the background colour and
// hatch, the text colour and the window placement. "Clear Skies!" confirms (Enter); Cancel,
// Escape and the close button change nothing.
#pragma once

#include <QDialog>

#include "settings/options.h"

class QComboBox;

class GeneralOptionsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit GeneralOptionsDialog(const Options& current, QWidget* parent = nullptr);

    // The options as edited: what the user chose once the dialog was accepted.
    Options options() const { return edited_; }

    void accept() override;

  private:
    // In the mode "System" the zone list is disabled and shows the computer's zone in an
    // entry after the list's own; leaving it, the list is enabled again and shows the zone
    // chosen before.
    void ShowZoneOfMode(int mode);

    Options edited_;
    QComboBox* zones_;
};
