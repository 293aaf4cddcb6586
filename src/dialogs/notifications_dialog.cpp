#include "dialogs/notifications_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>

#include "dialogs/dialog_parts.h"

namespace {

// The view radio buttons, in the order of the MoonSeenFrom values.
constexpr const char* kViewRadios[] = {"automaticView", "northernView", "southernView"};

// An announced event: its check box and flag, and the edit and option of its minutes.
struct EventRow {
    const char* Check;
    const char* Caption;
    const char* Lead;
    const char* Name; // the minutes, as a message names them
    int16_t DesktopOptions::*Flag;
    int16_t DesktopOptions::*Minutes;
};

constexpr EventRow kEventRows[] = {
    {"moonrise", "Moonrise", "moonriseLead", "Minutes before moonrise",
     &DesktopOptions::NotifyMoonrise, &DesktopOptions::MoonriseLead},
    {"sunset", "Sunset", "sunsetLead", "Minutes before sunset", &DesktopOptions::NotifySunset,
     &DesktopOptions::SunsetLead},
    {"twilightEnd", "End of evening twilight", "twilightEndLead",
     "Minutes before the end of evening twilight", &DesktopOptions::NotifyTwilightEnd,
     &DesktopOptions::TwilightEndLead},
};

// An event announced at its moment: its check box and flag.
struct MomentRow {
    const char* Check;
    const char* Caption;
    int16_t DesktopOptions::*Flag;
};

constexpr MomentRow kSkyEventRows[] = {
    {"eclipses", "Eclipses (lunar ones when the Moon is up)", &DesktopOptions::NotifyEclipses},
    {"supermoons", "Supermoons (Full Moons nearer than 360,000 km)",
     &DesktopOptions::NotifySupermoons},
};

// The edit's text as minutes: a whole number from 0 to MaxLeadMinutes, blanks around it
// allowed.
bool ReadMinutes(const QLineEdit& edit, int16_t& minutes) {
    bool number = false;
    const int value = edit.text().trimmed().toInt(&number);
    if (!number || value < 0 || value > MaxLeadMinutes) {
        return false;
    }
    minutes = static_cast<int16_t>(value);
    return true;
}

} // namespace

NotificationsDialog::NotificationsDialog(const DesktopOptions& current, bool startsWithDesktop,
                                         QWidget* parent)
    : QDialog(parent), edited_(current), startWithDesktop_(startsWithDesktop) {
    setWindowTitle(QStringLiteral("Notifications and View"));

    // The controls in their tab order.
    QRadioButton* automatic = MakeRadio(kViewRadios[0], "Automatic (by latitude)");
    QRadioButton* northern = MakeRadio(kViewRadios[1], "Northern");
    QRadioButton* southern = MakeRadio(kViewRadios[2], "Southern");
    QCheckBox* phases = MakeCheck("phases", "Principal phases, at their moment");
    QCheckBox* checks[std::size(kEventRows)];
    QLineEdit* leads[std::size(kEventRows)];
    for (std::size_t row = 0; row < std::size(kEventRows); ++row) {
        checks[row] = MakeCheck(kEventRows[row].Check, kEventRows[row].Caption);
        leads[row] = MakeEdit(kEventRows[row].Lead, 3, 3);
        leads[row]->setAccessibleName(QString::fromUtf8(kEventRows[row].Name));
    }
    QCheckBox* skyEvents[std::size(kSkyEventRows)];
    for (std::size_t row = 0; row < std::size(kSkyEventRows); ++row) {
        skyEvents[row] = MakeCheck(kSkyEventRows[row].Check, kSkyEventRows[row].Caption);
    }
    QCheckBox* startWithDesktop = MakeCheck("startWithDesktop", "Start with the desktop");
    QDialogButtonBox* buttons = MakeConfirmButtons(*this);

    QGroupBox* view = MakeGroup("Moon as seen from");
    auto* viewRow = new QHBoxLayout(view);
    for (QRadioButton* radio : {automatic, northern, southern}) {
        viewRow->addWidget(radio);
    }
    viewRow->addStretch();

    QGroupBox* announce = MakeGroup("Announce on the desktop");
    auto* announceGrid = new QGridLayout(announce);
    announceGrid->addWidget(phases, 0, 0, 1, 3);
    for (int row = 0; row < static_cast<int>(std::size(kEventRows)); ++row) {
        announceGrid->addWidget(checks[row], row + 1, 0);
        announceGrid->addWidget(leads[row], row + 1, 1);
        announceGrid->addWidget(MakeLabel("minutes before", leads[row]), row + 1, 2);
    }
    announceGrid->addWidget(MakeLabel("(0 to 120)"), std::size(kEventRows) + 1, 2);
    for (int row = 0; row < static_cast<int>(std::size(kSkyEventRows)); ++row) {
        announceGrid->addWidget(skyEvents[row], std::size(kEventRows) + 2 + row, 0, 1, 3);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(announce);
    layout->addWidget(MakeColumn("", {startWithDesktop}));
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetTabOrder({automatic, northern, southern, phases, checks[0], leads[0], checks[1], leads[1],
                 checks[2], leads[2], skyEvents[0], skyEvents[1], startWithDesktop},
                *buttons);

    for (int view = 0; view < static_cast<int>(std::size(kViewRadios)); ++view) {
        findChild<QRadioButton*>(QString::fromUtf8(kViewRadios[view]))
            ->setChecked(edited_.MoonSeenFrom == view);
    }
    phases->setChecked(edited_.NotifyPhases != 0);
    for (std::size_t row = 0; row < std::size(kEventRows); ++row) {
        checks[row]->setChecked(edited_.*kEventRows[row].Flag != 0);
        leads[row]->setText(QString::number(edited_.*kEventRows[row].Minutes));
        connect(checks[row], &QCheckBox::toggled, this, &NotificationsDialog::FollowChecks);
    }
    for (std::size_t row = 0; row < std::size(kSkyEventRows); ++row) {
        skyEvents[row]->setChecked(edited_.*kSkyEventRows[row].Flag != 0);
    }
    startWithDesktop->setChecked(startWithDesktop_);
    FollowChecks();
}

void NotificationsDialog::FollowChecks() {
    for (const EventRow& row : kEventRows) {
        findChild<QLineEdit*>(QString::fromUtf8(row.Lead))
            ->setEnabled(findChild<QCheckBox*>(QString::fromUtf8(row.Check))->isChecked());
    }
}

void NotificationsDialog::accept() {
    DesktopOptions options = edited_;
    for (const EventRow& row : kEventRows) {
        const bool announced = findChild<QCheckBox*>(QString::fromUtf8(row.Check))->isChecked();
        QLineEdit* lead = findChild<QLineEdit*>(QString::fromUtf8(row.Lead));
        // The minutes of an event not announced keep their old value when they are wrong.
        if (!ReadMinutes(*lead, options.*row.Minutes) && announced) {
            RefuseField(*this, *lead,
                        QStringLiteral("%1 must be a whole number from 0 to %2.")
                            .arg(QString::fromUtf8(row.Name))
                            .arg(MaxLeadMinutes));
            return;
        }
        options.*row.Flag = announced ? 1 : 0;
    }
    for (int view = 0; view < static_cast<int>(std::size(kViewRadios)); ++view) {
        if (findChild<QRadioButton*>(QString::fromUtf8(kViewRadios[view]))->isChecked()) {
            options.MoonSeenFrom = static_cast<int16_t>(view);
        }
    }
    options.NotifyPhases = findChild<QCheckBox*>(QStringLiteral("phases"))->isChecked() ? 1 : 0;
    for (const MomentRow& row : kSkyEventRows) {
        options.*row.Flag =
            findChild<QCheckBox*>(QString::fromUtf8(row.Check))->isChecked() ? 1 : 0;
    }
    edited_ = options;
    startWithDesktop_ = findChild<QCheckBox*>(QStringLiteral("startWithDesktop"))->isChecked();
    QDialog::accept();
}
