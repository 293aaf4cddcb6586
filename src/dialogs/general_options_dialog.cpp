#include "dialogs/general_options_dialog.h"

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

#include "dialogs/dialog_parts.h"
#include "dialogs/options_binding.h"
#include "platform/clock_source.h"
#include "settings/option_lists.h"
#include "timekeeping/zone_names.h"

namespace {

// The template an emptied title field falls back to: the Moon sentence.
constexpr const char* kDefaultIconTitle = "~i";

constexpr OptionNames kZoneNames{TimeZoneCount,
                                 [](int16_t index) { return TimeZones[index].Name; }};
constexpr OptionNames kDstModeNames{DstModeCount,
                                    [](int16_t index) { return DstModeNames[index]; }};
constexpr OptionNames kColorNames{ColorCount, [](int16_t index) { return Colors[index].Name; }};
constexpr OptionNames kHatchNames{HatchCount, [](int16_t index) { return Hatches[index].Name; }};

// The zone list is read only when the mode is not "System", which does not use it.
constexpr ListBinding kZoneList[] = {
    {"timeZone", kZoneNames, Choice<&Options::Zone, &ZoneChoice::Zone>()},
};

constexpr ListBinding kLists[] = {
    {"summerTime", kDstModeNames, Choice<&Options::Zone, &ZoneChoice::SummerTime>()},
    {"background", kColorNames, Choice<&Options::Background>()},
    {"textColor", kColorNames, Choice<&Options::TextColor>()},
    {"hatch", kHatchNames, Choice<&Options::Hatch>()},
};

constexpr const char* kLitButtons[] = {"lightWhite", "lightLightGray"};
constexpr const char* kDarkButtons[] = {"darkBlack", "darkDarkGray", "darkGray"};
constexpr RadioBinding kRadios[] = {
    {kLitButtons, Choice<&Options::Lit>()},
    {kDarkButtons, Choice<&Options::Dark>()},
};

constexpr CheckBinding kChecks[] = {
    {"halfHour", [](Options& options) -> bool& { return options.Zone.ExtraHalfHour; }},
    {"bigMoon", [](Options& options) -> bool& { return options.BigMoon; }},
    {"alwaysOnTop", [](Options& options) -> bool& { return options.AlwaysOnTop; }},
    {"saveIconPos", [](Options& options) -> bool& { return options.SaveIconPosition; }},
};

} // namespace

GeneralOptionsDialog::GeneralOptionsDialog(const Options& current, QWidget* parent)
    : QDialog(parent), edited_(current), zones_(MakeList("timeZone")) {
    setWindowTitle(QStringLiteral("About Tidewell and General Options"));

    // The controls in their tab order.
    QLineEdit* title = MakeEdit("iconTitle", IconTitleCapacity - 1);
    QCheckBox* halfHour = MakeCheck("halfHour", "30 min");
    QComboBox* summerTime = MakeList("summerTime");
    QCheckBox* bigMoon = MakeCheck("bigMoon", "Large Moon Size");
    QRadioButton* lightWhite = MakeRadio("lightWhite", "White");
    QRadioButton* lightGray = MakeRadio("lightLightGray", "Light Gray");
    QRadioButton* darkBlack = MakeRadio("darkBlack", "Black");
    QRadioButton* darkDarkGray = MakeRadio("darkDarkGray", "Dark Gray");
    QRadioButton* darkGray = MakeRadio("darkGray", "Gray");
    QComboBox* background = MakeList("background");
    QComboBox* textColor = MakeList("textColor");
    QComboBox* hatch = MakeList("hatch");
    QCheckBox* onTop = MakeCheck("alwaysOnTop", "Icon is always on top of windows");
    QCheckBox* keepPlace = MakeCheck("saveIconPos", "Preserve icon's screen position");
    QDialogButtonBox* buttons = MakeConfirmButtons(*this, QStringLiteral("Clear Skies!"));

    QGroupBox* titleGroup = MakeGroup("Icon Title:");
    (new QVBoxLayout(titleGroup))->addWidget(title);

    QGroupBox* zoneGroup = MakeGroup("");
    auto* zoneGrid = new QGridLayout(zoneGroup);
    zoneGrid->addWidget(MakeLabel("Your time zone:", zones_), 0, 0);
    zoneGrid->addWidget(halfHour, 0, 1, Qt::AlignRight);
    zoneGrid->addWidget(zones_, 1, 0, 1, 2);
    zoneGrid->addWidget(MakeLabel("Daylight Savings/\nSummer Time:", summerTime), 2, 0);
    zoneGrid->addWidget(summerTime, 2, 1);

    QGroupBox* moonGroup = MakeGroup("");
    (new QVBoxLayout(moonGroup))->addWidget(bigMoon);

    QGroupBox* lightGroup = MakeGroup("Light Color:");
    auto* lightRow = new QHBoxLayout(lightGroup);
    lightRow->addWidget(lightWhite);
    lightRow->addWidget(lightGray);
    lightRow->addStretch();

    QGroupBox* darkGroup = MakeGroup("Dark Color:");
    auto* darkRow = new QHBoxLayout(darkGroup);
    darkRow->addWidget(darkBlack);
    darkRow->addWidget(darkDarkGray);
    darkRow->addWidget(darkGray);
    darkRow->addStretch();

    QGroupBox* lookGroup = MakeGroup("");
    auto* lookGrid = new QGridLayout(lookGroup);
    lookGrid->addWidget(MakeLabel("Background:", background), 0, 0);
    lookGrid->addWidget(MakeLabel("Text Color:", textColor), 0, 1);
    lookGrid->addWidget(background, 1, 0);
    lookGrid->addWidget(textColor, 1, 1);
    lookGrid->addWidget(MakeLabel("Hatch Style:", hatch), 2, 0, Qt::AlignRight);
    lookGrid->addWidget(hatch, 2, 1);
    lookGrid->addWidget(onTop, 3, 0, 1, 2);
    lookGrid->addWidget(keepPlace, 4, 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(titleGroup);
    left->addWidget(zoneGroup);
    left->addWidget(moonGroup);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(lightGroup);
    right->addWidget(darkGroup);
    right->addWidget(lookGroup);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeHeading("Tidewell - Version 1.0"));
    layout->addLayout(columns);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetTabOrder({title, halfHour, zones_, summerTime, bigMoon, lightWhite, lightGray, darkBlack,
                 darkDarkGray, darkGray, background, textColor, hatch, onTop, keepPlace},
                *buttons);

    ShowText(*title, edited_.IconTitle, IconTitleCapacity - 1);
    ShowLists(*this, edited_, kZoneList);
    ShowLists(*this, edited_, kLists);
    ShowRadios(*this, edited_, kRadios);
    ShowChecks(*this, edited_, kChecks);
    ShowZoneOfMode(static_cast<int>(edited_.Zone.SummerTime));
    connect(summerTime, &QComboBox::activated, this, [this](int mode) { ShowZoneOfMode(mode); });
    title->setFocus(Qt::OtherFocusReason);
}

void GeneralOptionsDialog::ShowZoneOfMode(int mode) {
    const bool system = mode == static_cast<int>(SummerTimeMode::System);
    const bool showingSystem = zones_->count() > TimeZoneCount;
    if (system && !showingSystem) {
        zones_->addItem(QString::fromStdString(SystemZoneLabel(CurrentCalendarTime())));
        zones_->setCurrentIndex(TimeZoneCount);
    } else if (!system && showingSystem) {
        zones_->removeItem(TimeZoneCount);
        zones_->setCurrentIndex(edited_.Zone.Zone);
    }
    zones_->setEnabled(!system);
    findChild<QCheckBox*>(QStringLiteral("halfHour"))->setEnabled(!system);
}

void GeneralOptionsDialog::accept() {
    edited_.IconTitle = ReadText(*findChild<QLineEdit*>(QStringLiteral("iconTitle")));
    if (edited_.IconTitle.empty()) {
        edited_.IconTitle = kDefaultIconTitle;
    }
    ReadLists(*this, kLists, edited_);
    if (edited_.Zone.SummerTime != SummerTimeMode::System) {
        ReadLists(*this, kZoneList, edited_);
    }
    ReadRadios(*this, kRadios, edited_);
    ReadChecks(*this, kChecks, edited_);
    QDialog::accept();
}
