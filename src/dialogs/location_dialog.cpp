#include "dialogs/location_dialog.h"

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
#include <cstdio>
#include <iterator>
#include <string>

#include "dialogs/app_logo.h"
#include "dialogs/dialog_parts.h"
#include "dialogs/options_binding.h"
#include "settings/location_ranges.h"
#include "settings/number_text.h"
#include "settings/option_lists.h"

namespace {

constexpr OptionNames kLongitudeHemispheres{
    HemisphereCount, [](int16_t index) { return LongitudeHemispheres[index]; }};
constexpr OptionNames kLatitudeHemispheres{
    HemisphereCount, [](int16_t index) { return LatitudeHemispheres[index]; }};

// The sign of a position lives only in the hemisphere lists.
constexpr ListBinding kHemisphereLists[] = {
    {"longitudeHemisphere", kLongitudeHemispheres,
     Choice<&Options::Place, &PlaceOptions::LongitudeSide>()},
    {"latitudeHemisphere", kLatitudeHemispheres,
     Choice<&Options::Place, &PlaceOptions::LatitudeSide>()},
};

// The units in the order of LengthUnit's values.
constexpr const char* kUnitButtons[] = {"feet", "meters"};
constexpr const char* kTwilightButtons[] = {"civil", "nautical", "astronomical"};
constexpr const char* kEffectButtons[] = {"noEffect", "twilightEffect", "inSkyEffect"};
constexpr RadioBinding kRadios[] = {
    {kUnitButtons,
     {[](const Options& options) { return static_cast<int>(options.Place.Altitude.Unit); },
      [](Options& options, int unit) {
          options.Place.Altitude.Unit = static_cast<LengthUnit>(unit);
      }}},
    {kTwilightButtons, Choice<&Options::Twilight>()},
    {kEffectButtons, Choice<&Options::Effect>()},
};

constexpr CheckBinding kChecks[] = {
    {"refraction", [](Options& options) -> bool& { return options.Place.Refraction; }},
    {"twentyFourHour", [](Options& options) -> bool& { return options.TwentyFourHour; }},
};

// A number edit of the place: the option it holds, the values taken and how the user is
// told about them. Degrees and minutes are never negative: the hemisphere lists give the
// direction, and a minus sign is refused with a word about them.
struct PlaceNumber {
    const char* Control;
    const char* Name;                    // the field, as a message names it
    int16_t& (*Whole)(Options& options); // a whole number, or
    double& (*Real)(Options& options);   // any number
    const ValueRange* Range;             // null for the altitude, whose range follows its unit
    const char* Unit;                    // after the range in a message ("" for none)
    const char* HemisphereHint;          // added to the message of a negative value, if any
};

constexpr const char* kLongitudeHint = "\nChoose W or E in the hemisphere list for the direction.";
constexpr const char* kLatitudeHint = "\nChoose N or S in the hemisphere list for the direction.";

// In the order of the dialog's fields, so the first wrong one is told.
constexpr PlaceNumber kPlaceNumbers[] = {
    {"longitudeDegrees", "Longitude degrees",
     [](Options& options) -> int16_t& { return options.Place.Longitude.Degrees; }, nullptr,
     &LongitudeDegreesRange, "", kLongitudeHint},
    {"longitudeMinutes", "Longitude minutes", nullptr,
     [](Options& options) -> double& { return options.Place.Longitude.Minutes; }, &MinutesRange, "",
     kLongitudeHint},
    {"latitudeDegrees", "Latitude degrees",
     [](Options& options) -> int16_t& { return options.Place.Latitude.Degrees; }, nullptr,
     &LatitudeDegreesRange, "", kLatitudeHint},
    {"latitudeMinutes", "Latitude minutes", nullptr,
     [](Options& options) -> double& { return options.Place.Latitude.Minutes; }, &MinutesRange, "",
     kLatitudeHint},
    {"altitude", "Altitude", nullptr,
     [](Options& options) -> double& { return options.Place.Altitude.Value; }, nullptr, nullptr,
     nullptr},
    {"eastObstruction", "Eastern horizon",
     [](Options& options) -> int16_t& { return options.Place.EastObstructionSeconds; }, nullptr,
     &ObstructionSecondsRange, " seconds", nullptr},
    {"westObstruction", "Western horizon",
     [](Options& options) -> int16_t& { return options.Place.WestObstructionSeconds; }, nullptr,
     &ObstructionSecondsRange, " seconds", nullptr},
};

// Whole numbers are short; a real may show in the settings file's exponent form.
constexpr int kWholeNumberLength = NumberTextCapacity - 1;

// The edit's text as a number of the field's kind; false when it is none.
bool ReadNumber(const QLineEdit& edit, const PlaceNumber& field, double& value) {
    const std::string text = edit.text().toStdString();
    if (field.Whole != nullptr) {
        long whole = 0;
        const bool read = ReadWholeNumber(text.c_str(), whole);
        value = static_cast<double>(whole);
        return read;
    }
    return ReadRealNumber(text.c_str(), value);
}

QString RangeText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return QString::fromLatin1(text);
}

// "Latitude degrees must be a whole number from 0 to 90."
QString RangeMessage(const PlaceNumber& field, const ValueRange& range, const char* unit) {
    return QStringLiteral("%1 must be %2 from %3 to %4%5.")
        .arg(QString::fromUtf8(field.Name),
             field.Whole != nullptr ? QStringLiteral("a whole number") : QStringLiteral("a number"),
             RangeText(range.Lowest), RangeText(range.Highest), QString::fromUtf8(unit));
}

QLineEdit* Edit(const PlaceNumber& field) {
    QLineEdit* edit =
        MakeEdit(field.Control, field.Whole != nullptr ? kWholeNumberLength : LongestRealText,
                 field.Whole != nullptr ? 4 : 6);
    edit->setAccessibleName(QString::fromUtf8(field.Name));
    return edit;
}

} // namespace

LocationDialog::LocationDialog(const Options& current, QWidget* parent)
    : QDialog(parent), edited_(current) {
    setWindowTitle(QStringLiteral("Your Location"));

    // The controls in their tab order.
    QLineEdit* city = MakeEdit("city", CityCapacity - 1);
    QLineEdit* numbers[std::size(kPlaceNumbers)];
    for (std::size_t field = 0; field < std::size(kPlaceNumbers); ++field) {
        numbers[field] = Edit(kPlaceNumbers[field]);
    }
    QComboBox* longitudeSide = MakeList("longitudeHemisphere");
    QComboBox* latitudeSide = MakeList("latitudeHemisphere");
    QRadioButton* meters = MakeRadio("meters", "meters");
    QRadioButton* feet = MakeRadio("feet", "feet");
    QCheckBox* refraction = MakeCheck("refraction", "Adjust altitude for atmospheric refraction");
    QRadioButton* civil = MakeRadio("civil", "Civil");
    QRadioButton* nautical = MakeRadio("nautical", "Nautical");
    QRadioButton* astronomical = MakeRadio("astronomical", "Astronomical");
    QCheckBox* twentyFour = MakeCheck("twentyFourHour", "24-hour format");
    QRadioButton* noEffect = MakeRadio("noEffect", "None");
    QRadioButton* twilightEffect = MakeRadio("twilightEffect", "Twilight");
    QRadioButton* inSkyEffect = MakeRadio("inSkyEffect", "In-the-sky");
    QDialogButtonBox* buttons = MakeConfirmButtons(*this);

    QGroupBox* position = MakeGroup("Your Longitude and Latitude:");
    auto* positionGrid = new QGridLayout(position);
    positionGrid->addWidget(MakeLabel("City:", city), 0, 0, Qt::AlignRight);
    positionGrid->addWidget(city, 0, 1, 1, 3);
    int column = 1;
    for (const char* head : {"Deg", "Min", "Hemi"}) {
        positionGrid->addWidget(MakeLabel(head), 1, column++);
    }
    positionGrid->addWidget(MakeLabel("Longitude:", numbers[0]), 2, 0, Qt::AlignRight);
    positionGrid->addWidget(numbers[0], 2, 1);
    positionGrid->addWidget(numbers[1], 2, 2);
    positionGrid->addWidget(longitudeSide, 2, 3);
    positionGrid->addWidget(MakeLabel("Latitude:", numbers[2]), 3, 0, Qt::AlignRight);
    positionGrid->addWidget(numbers[2], 3, 1);
    positionGrid->addWidget(numbers[3], 3, 2);
    positionGrid->addWidget(latitudeSide, 3, 3);

    QGroupBox* altitude = MakeGroup("");
    auto* altitudeRow = new QHBoxLayout(altitude);
    altitudeRow->addWidget(MakeLabel("Altitude:", numbers[4]));
    altitudeRow->addWidget(numbers[4]);
    auto* units = new QVBoxLayout;
    units->addWidget(meters);
    units->addWidget(feet);
    altitudeRow->addLayout(units);
    altitudeRow->addWidget(MakeLabel("above sea-level"));
    altitudeRow->addStretch();

    QGroupBox* horizon = MakeGroup("Horizon Obstruction Adjustment:");
    auto* horizonGrid = new QGridLayout(horizon);
    horizonGrid->addWidget(MakeLabel("Eastern Horizon:", numbers[5]), 0, 0, Qt::AlignRight);
    horizonGrid->addWidget(numbers[5], 0, 1);
    horizonGrid->addWidget(MakeLabel("seconds"), 0, 2);
    horizonGrid->addWidget(MakeLabel("Western Horizon:", numbers[6]), 1, 0, Qt::AlignRight);
    horizonGrid->addWidget(numbers[6], 1, 1);
    horizonGrid->addWidget(MakeLabel("seconds"), 1, 2);
    horizonGrid->setColumnStretch(3, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(position);
    left->addWidget(altitude);
    left->addWidget(horizon);
    left->addWidget(MakeColumn("", {refraction}));

    auto* right = new QVBoxLayout;
    right->addWidget(new AppLogo(32), 0, Qt::AlignHCenter);
    right->addWidget(MakeColumn("Twilight times:", {civil, nautical, astronomical}));
    right->addWidget(MakeColumn("Sun/Moon times:", {twentyFour}));
    right->addWidget(MakeColumn("Background effects", {noEffect, twilightEffect, inSkyEffect}));
    right->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetTabOrder({city,         numbers[0],   numbers[1], longitudeSide,  numbers[2],
                 numbers[3],   latitudeSide, numbers[4], meters,         feet,
                 numbers[5],   numbers[6],   refraction, civil,          nautical,
                 astronomical, twentyFour,   noEffect,   twilightEffect, inSkyEffect},
                *buttons);

    ShowText(*city, edited_.Place.City, CityCapacity - 1);
    for (std::size_t index = 0; index < std::size(kPlaceNumbers); ++index) {
        const PlaceNumber& field = kPlaceNumbers[index];
        numbers[index]->setText(field.Whole != nullptr
                                    ? QString::number(field.Whole(edited_))
                                    : QString::fromStdString(FormatRealText(field.Real(edited_))));
    }
    ShowLists(*this, edited_, kHemisphereLists);
    ShowRadios(*this, edited_, kRadios);
    ShowChecks(*this, edited_, kChecks);
    city->setFocus(Qt::OtherFocusReason);
}

bool LocationDialog::ReadPlaceNumbers(double (&values)[7]) {
    const bool metres = findChild<QRadioButton*>(QStringLiteral("meters"))->isChecked();
    const auto edit = [this](const PlaceNumber& field) {
        return findChild<QLineEdit*>(QString::fromUtf8(field.Control));
    };
    for (std::size_t index = 0; index < std::size(kPlaceNumbers); ++index) {
        const PlaceNumber& field = kPlaceNumbers[index];
        const ValueRange& range = field.Range != nullptr
                                      ? *field.Range
                                      : (metres ? AltitudeMetresRange : AltitudeFeetRange);
        const char* unit = field.Unit != nullptr ? field.Unit : (metres ? " metres" : " feet");
        double& value = values[index];
        if (!ReadNumber(*edit(field), field, value) || !IsInRange(value, range)) {
            const bool negative = value < 0 && field.HemisphereHint != nullptr;
            RefuseField(*this, *edit(field),
                        RangeMessage(field, range, unit) +
                            QString::fromUtf8(negative ? field.HemisphereHint : ""));
            return false;
        }
    }
    // Degrees and minutes of longitude, then of latitude, at the first four places.
    for (const std::size_t degrees : {std::size_t{0}, std::size_t{2}}) {
        const ValueRange& range = *kPlaceNumbers[degrees].Range;
        if (!IsWithinDegrees(static_cast<int16_t>(values[degrees]), values[degrees + 1], range)) {
            const PlaceNumber& minutes = kPlaceNumbers[degrees + 1];
            RefuseField(*this, *edit(minutes),
                        QStringLiteral("%1 must be 0 at %2 degrees.")
                            .arg(QString::fromUtf8(minutes.Name), RangeText(range.Highest)));
            return false;
        }
    }
    return true;
}

void LocationDialog::accept() {
    double values[std::size(kPlaceNumbers)] = {};
    if (!ReadPlaceNumbers(values)) {
        return;
    }
    // A place name typed with blanks around it is kept without them.
    QLineEdit* city = findChild<QLineEdit*>(QStringLiteral("city"));
    city->setText(city->text().trimmed());
    edited_.Place.City = ReadText(*city);
    for (std::size_t index = 0; index < std::size(kPlaceNumbers); ++index) {
        const PlaceNumber& field = kPlaceNumbers[index];
        if (field.Whole != nullptr) {
            field.Whole(edited_) = static_cast<int16_t>(values[index]);
        } else {
            field.Real(edited_) = values[index];
        }
    }
    ReadLists(*this, kHemisphereLists, edited_);
    ReadRadios(*this, kRadios, edited_);
    ReadChecks(*this, kChecks, edited_);
    QDialog::accept();
}
