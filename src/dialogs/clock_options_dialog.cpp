#include "dialogs/clock_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "dialogs/dialog_parts.h"
#include "dialogs/options_binding.h"
#include "settings/hand_sizes.h"
#include "settings/number_text.h"
#include "settings/option_lists.h"

namespace {

constexpr OptionNames kColorNames{ColorCount, [](int16_t index) { return Colors[index].Name; }};
// The face colours: "No Face" in place of "Transparent", so that index 0 means no face.
constexpr OptionNames kFaceColorNames{ColorCount,
                                      [](int16_t index) { return FaceColorNames[index]; }};

constexpr ListBinding kLists[] = {
    {"minuteHandColor", kColorNames, Choice<&Options::Clock, &ClockOptions::MinuteHandColor>()},
    {"hourHandColor", kColorNames, Choice<&Options::Clock, &ClockOptions::HourHandColor>()},
    {"threeHourMarkColor", kColorNames,
     Choice<&Options::Clock, &ClockOptions::ThreeHourMarkColor>()},
    {"otherMarkColor", kColorNames, Choice<&Options::Clock, &ClockOptions::OtherMarkColor>()},
    {"faceColor", kFaceColorNames, Choice<&Options::Clock, &ClockOptions::FaceColor>()},
};

constexpr const char* kLookButtons[] = {"noClock", "onlyClock", "topClock"};
constexpr const char* kMarkButtons[] = {"noMark", "threeHourMark", "allMark"};
constexpr RadioBinding kRadios[] = {
    {kLookButtons, Choice<&Options::Clock, &ClockOptions::Look>()},
    {kMarkButtons, Choice<&Options::Clock, &ClockOptions::Marks>()},
};

constexpr CheckBinding kChecks[] = {
    {"filledHands", [](Options& options) -> bool& { return options.Clock.FilledHands; }},
    {"largeFace", [](Options& options) -> bool& { return options.Clock.LargeFace; }},
};

// A hand size field: its edit, how a message names it, the sizes it accepts (from the
// settings file's own ranges) and the option it edits.
struct HandSizeField {
    const char* Control;
    const char* Name;
    const HandSizeRange& Range;
    int16_t& (*Pixels)(Options& options);
};

// In the order of the fields on the dialog (and in the tab order), so the first wrong one is
// told.
const HandSizeField kHandSizes[] = {
    {"hourWidth", "Hour hand width", HandSizeRanges[0],
     [](Options& options) -> int16_t& { return options.Clock.HourHand.Width; }},
    {"hourLength", "Hour hand length", HandSizeRanges[1],
     [](Options& options) -> int16_t& { return options.Clock.HourHand.Length; }},
    {"hourBack", "Hour hand tail", HandSizeRanges[2],
     [](Options& options) -> int16_t& { return options.Clock.HourHand.Back; }},
    {"minuteWidth", "Minute hand width", HandSizeRanges[3],
     [](Options& options) -> int16_t& { return options.Clock.MinuteHand.Width; }},
    {"minuteLength", "Minute hand length", HandSizeRanges[4],
     [](Options& options) -> int16_t& { return options.Clock.MinuteHand.Length; }},
    {"minuteBack", "Minute hand tail", HandSizeRanges[5],
     [](Options& options) -> int16_t& { return options.Clock.MinuteHand.Back; }},
};
static_assert(std::size(HandSizeRanges) == std::size(kHandSizes));

// The most pixels a field accepts: its range, and its replacement where that lies beyond
// (the hour hand's length of 10, the default, has always been kept as typed).
int16_t HighestAccepted(const HandSizeRange& range) {
    return std::max(range.Highest, range.Replacement);
}

// The controls that mean something only when a clock is shown, and the marker colours,
// which also need markers.
constexpr const char* kClockControls[] = {
    "minuteHandColor", "hourHandColor", "filledHands", "largeFace",    "hourWidth",
    "hourLength",      "hourBack",      "minuteWidth", "minuteLength", "minuteBack",
    "noMark",          "threeHourMark", "allMark",     "faceColor",
};
constexpr const char* kMarkColorControls[] = {"threeHourMarkColor", "otherMarkColor"};

} // namespace

ClockOptionsDialog::ClockOptionsDialog(const Options& current, QWidget* parent)
    : QDialog(parent), edited_(current) {
    setWindowTitle(QStringLiteral("Clock Options"));

    // The controls in their tab order.
    QRadioButton* noClock = MakeRadio("noClock", "No Clock");
    QRadioButton* onlyClock = MakeRadio("onlyClock", "Only show the clock");
    QRadioButton* topClock = MakeRadio("topClock", "Show clock on top of icon");
    QComboBox* minuteColor = MakeList("minuteHandColor");
    QComboBox* hourColor = MakeList("hourHandColor");
    QCheckBox* filled = MakeCheck("filledHands", "Filled");
    QCheckBox* large = MakeCheck("largeFace", "Large");
    QLineEdit* sizes[std::size(kHandSizes)];
    for (std::size_t field = 0; field < std::size(kHandSizes); ++field) {
        sizes[field] = MakeEdit(kHandSizes[field].Control, NumberTextCapacity - 1, 3);
        sizes[field]->setAccessibleName(QString::fromUtf8(kHandSizes[field].Name));
    }
    QRadioButton* noMark = MakeRadio("noMark", "None");
    QRadioButton* threeHourMark = MakeRadio("threeHourMark", "3-Hour");
    QRadioButton* allMark = MakeRadio("allMark", "All");
    QComboBox* threeHourColor = MakeList("threeHourMarkColor");
    QComboBox* otherColor = MakeList("otherMarkColor");
    QComboBox* faceColor = MakeList("faceColor");
    QDialogButtonBox* buttons = MakeConfirmButtons(*this);

    QGroupBox* handColors = MakeGroup("Hand Colors:");
    auto* colorGrid = new QGridLayout(handColors);
    colorGrid->addWidget(MakeLabel("Minute:", minuteColor), 0, 0, Qt::AlignRight);
    colorGrid->addWidget(minuteColor, 0, 1);
    colorGrid->addWidget(MakeLabel("Hour:", hourColor), 1, 0, Qt::AlignRight);
    colorGrid->addWidget(hourColor, 1, 1);

    auto* style = new QVBoxLayout;
    style->addWidget(MakeColumn("Hand Style:", {filled}));
    style->addWidget(MakeColumn("Face Size:", {large}));

    QGroupBox* handSize = MakeGroup("Hand Size:");
    auto* sizeGrid = new QGridLayout(handSize);
    int column = 1;
    for (const char* head : {"Wid", "Len", "Back"}) {
        sizeGrid->addWidget(MakeLabel(head), 0, column++, Qt::AlignHCenter);
    }
    sizeGrid->addWidget(MakeLabel("Hour:", sizes[0]), 1, 0, Qt::AlignRight);
    sizeGrid->addWidget(MakeLabel("Min:", sizes[3]), 2, 0, Qt::AlignRight);
    for (int field = 0; field < 6; ++field) {
        sizeGrid->addWidget(sizes[field], 1 + field / 3, 1 + field % 3);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(MakeColumn("Clock Selection:", {noClock, onlyClock, topClock}));
    top->addWidget(handColors);
    top->addLayout(style);
    top->addWidget(handSize);

    QGroupBox* markers = MakeGroup("Marker Options:");
    auto* markerRow = new QHBoxLayout(markers);
    markerRow->addWidget(noMark);
    markerRow->addWidget(threeHourMark);
    markerRow->addWidget(allMark);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(markers);
    bottom->addWidget(MakeColumn("3-Hour Markers:", {threeHourColor}));
    bottom->addWidget(MakeColumn("Other Markers:", {otherColor}));
    bottom->addWidget(MakeColumn("Face Color:", {faceColor}));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeHeading("Clock Options"));
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetTabOrder({noClock, onlyClock, topClock, minuteColor, hourColor, filled, large, sizes[0],
                 sizes[1], sizes[2], sizes[3], sizes[4], sizes[5], noMark, threeHourMark, allMark,
                 threeHourColor, otherColor, faceColor},
                *buttons);

    ShowRadios(*this, edited_, kRadios);
    ShowChecks(*this, edited_, kChecks);
    ShowLists(*this, edited_, kLists);
    for (std::size_t field = 0; field < std::size(kHandSizes); ++field) {
        sizes[field]->setText(QString::number(kHandSizes[field].Pixels(edited_)));
    }
    FollowChoices();
    for (QRadioButton* choice : {noClock, noMark}) {
        connect(choice, &QRadioButton::toggled, this, &ClockOptionsDialog::FollowChoices);
    }
}

void ClockOptionsDialog::FollowChoices() {
    const bool clockShown = !findChild<QRadioButton*>(QStringLiteral("noClock"))->isChecked();
    const bool markersShown = !findChild<QRadioButton*>(QStringLiteral("noMark"))->isChecked();
    for (const char* name : kClockControls) {
        findChild<QWidget*>(QString::fromUtf8(name))->setEnabled(clockShown);
    }
    for (const char* name : kMarkColorControls) {
        findChild<QWidget*>(QString::fromUtf8(name))->setEnabled(clockShown && markersShown);
    }
}

bool ClockOptionsDialog::ReadHandSizes(int16_t (&pixels)[6]) {
    for (std::size_t index = 0; index < std::size(kHandSizes); ++index) {
        const HandSizeField& field = kHandSizes[index];
        QLineEdit* edit = findChild<QLineEdit*>(QString::fromUtf8(field.Control));
        long typed = 0;
        if (!ReadWholeNumber(edit->text().toLatin1().constData(), typed) ||
            typed < field.Range.Lowest || typed > HighestAccepted(field.Range)) {
            RefuseField(*this, *edit,
                        QStringLiteral("%1 must be a whole number from %2 to %3.")
                            .arg(QString::fromUtf8(field.Name))
                            .arg(field.Range.Lowest)
                            .arg(HighestAccepted(field.Range)));
            return false;
        }
        pixels[index] = static_cast<int16_t>(typed);
    }
    return true;
}

void ClockOptionsDialog::accept() {
    int16_t pixels[std::size(kHandSizes)];
    if (!ReadHandSizes(pixels)) {
        return;
    }
    ReadRadios(*this, kRadios, edited_);
    ReadChecks(*this, kChecks, edited_);
    ReadLists(*this, kLists, edited_);
    for (std::size_t index = 0; index < std::size(kHandSizes); ++index) {
        kHandSizes[index].Pixels(edited_) = pixels[index];
    }
    QDialog::accept();
}
