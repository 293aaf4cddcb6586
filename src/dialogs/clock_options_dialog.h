// The clock options dialog: whether the icon shows a clock and whether it replaces the Moon,
// the hands' colours, style and sizes, the face size, the hour markers and their colours,
// and the face colour. While it is open the hand, face and marker controls are enabled only
// when a clock is shown, and the marker colours only when there are markers. OK checks the
// hand sizes (a wrong one is named with its range and gets the focus, and nothing is
// stored); Cancel, Escape and the close button change nothing.
#pragma once

#include <QDialog>
#include <cstdint>

#include "settings/options.h"

class ClockOptionsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ClockOptionsDialog(const Options& current, QWidget* parent = nullptr);

    // The options as edited: what the user chose once the dialog was accepted.
    Options options() const { return edited_; }

    void accept() override;

  private:
    // The clock's controls follow whether a clock is shown, the marker colours also whether
    // there are markers.
    void FollowChoices();
    // The six hand sizes (hour width, length, tail, minute width, length, tail) when each is
    // a whole number in its range; otherwise the first that is not is told and false returned.
    bool ReadHandSizes(int16_t (&pixels)[6]);

    Options edited_;
};
