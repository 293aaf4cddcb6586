// The location dialog: the place name, longitude and latitude in degrees, minutes and
// hemisphere, the altitude in metres or feet, the horizon obstructions in seconds, the
// refraction option, the kind of twilight, the 24-hour clock and the icon's background
// effect. OK checks the numbers (a wrong one is named with its range and gets the focus, and
// nothing is stored); Cancel, Escape and the close button change nothing.
#pragma once

#include <QDialog>

#include "settings/options.h"

class LocationDialog : public QDialog {
    Q_OBJECT

  public:
    explicit LocationDialog(const Options& current, QWidget* parent = nullptr);

    // The options as edited: what the user chose once the dialog was accepted.
    Options options() const { return edited_; }

    void accept() override;

  private:
    // Whether every number field holds a number within its range, and degrees and minutes
    // together stay within 90 (latitude) and 180 (longitude) degrees; the first wrong field
    // is told. values gets the numbers in the order of the fields.
    bool ReadPlaceNumbers(double (&values)[7]);

    Options edited_;
};
