#include "dialogs/location_dialog.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "dialogs/dialog_controls.h"
#include "dialogs/option_dialog.h"
#include "reports/recompute.h"
#include "resources/sun_moon_template.h"
#include "settings/location_ranges.h"
#include "settings/number_text.h"
#include "settings/options.h"
#include "settings/option_lists.h"
#include "window/heartbeat.h"

namespace {

constexpr OptionNames kLongitudeHemispheres{
    HemisphereCount, [](int16_t index) { return LongitudeHemispheres[index]; }};
constexpr OptionNames kLatitudeHemispheres{
    HemisphereCount, [](int16_t index) { return LatitudeHemispheres[index]; }};

// The sign of a position lives only in the hemisphere lists.
constexpr ListBinding kHemisphereLists[] = {
    {LongitudeHemisphereList, kLongitudeHemispheres, &Settings::LLLongHemiSel,
     TextOf<&Settings::LongHemiLetter>},
    {LatitudeHemisphereList, kLatitudeHemispheres, &Settings::LLLatHemiSel,
     TextOf<&Settings::LatHemiLetter>},
};

// A number edit of the place: the setting it holds, the values taken and how the user is
// told about them. Degrees and minutes are never negative: the hemisphere lists give the
// direction, and a minus sign is refused with a word about them.
struct PlaceNumber {
    int Id;
    const char* Name;           // the field, as a message names it
    int16_t Settings::*Whole;   // a whole number, or
    double Settings::*Real;     // any number
    const ValueRange* Range;    // null for the altitude, whose range follows its unit
    const char* Unit;           // after the range in a message ("" for none)
    const char* HemisphereHint; // added to the message of a negative value, if any
};

constexpr const char* kLongitudeHint = "\rChoose W or E in the hemisphere list for the direction.";
constexpr const char* kLatitudeHint = "\rChoose N or S in the hemisphere list for the direction.";

// In the order of the dialog's fields, so the first wrong one is told.
constexpr PlaceNumber kPlaceNumbers[] = {
    {LongitudeDegreesEdit, "Longitude degrees", &Settings::LLLongDeg, nullptr,
     &LongitudeDegreesRange, "", kLongitudeHint},
    {LongitudeMinutesEdit, "Longitude minutes", nullptr, &Settings::LLLongMin, &MinutesRange, "",
     kLongitudeHint},
    {LatitudeDegreesEdit, "Latitude degrees", &Settings::LLLatDeg, nullptr, &LatitudeDegreesRange,
     "", kLatitudeHint},
    {LatitudeMinutesEdit, "Latitude minutes", nullptr, &Settings::LLLatMin, &MinutesRange, "",
     kLatitudeHint},
    {AltitudeEdit, "Altitude", nullptr, &Settings::LLAltitudeNum, nullptr, nullptr, nullptr},
    {EastObstructionEdit, "Eastern horizon", &Settings::LLEastOb, nullptr, &ObstructionSecondsRange,
     " seconds", nullptr},
    {WestObstructionEdit, "Western horizon", &Settings::LLWestOb, nullptr, &ObstructionSecondsRange,
     " seconds", nullptr},
};

// Whole numbers are short; a real may show in the settings file's exponent form.
constexpr int kWholeNumberLength = NumberTextCapacity - 1;

// The edit's text as a number of the field's kind; false when it is none.
bool ReadPlaceNumber(HWND dialog, const PlaceNumber& field, double& value) {
    const std::string text = ReadEditText(dialog, field.Id);
    if (field.Whole != nullptr) {
        long whole = 0;
        const bool read = ReadWholeNumber(text.c_str(), whole);
        value = static_cast<double>(whole);
        return read;
    }
    return ReadRealNumber(text.c_str(), value);
}

std::string RangeText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// "Latitude degrees must be a whole number from 0 to 90."
std::string RangeMessage(const PlaceNumber& field, const ValueRange& range, const char* unit) {
    return std::string(field.Name) + " must be " +
           (field.Whole != nullptr ? "a whole number" : "a number") + " from " +
           RangeText(range.Lowest) + " to " + RangeText(range.Highest) + unit + ".";
}

// Whether every number field holds a number within its range, and degrees and minutes stay
// within 90 (latitude) and 180 (longitude) degrees together. The first wrong field is told
// to the user and gets the focus.
bool CheckLocation(HWND dialog) {
    const bool metres = ReadCheck(dialog, MetersRadio) != 0;
    double values[std::size(kPlaceNumbers)] = {};
    for (std::size_t index = 0; index < std::size(kPlaceNumbers); ++index) {
        const PlaceNumber& field = kPlaceNumbers[index];
        const ValueRange& range = field.Range != nullptr
                                      ? *field.Range
                                      : (metres ? AltitudeMetresRange : AltitudeFeetRange);
        const char* unit = field.Unit != nullptr ? field.Unit : (metres ? " metres" : " feet");
        double& value = values[index];
        if (!ReadPlaceNumber(dialog, field, value) || !IsInRange(value, range)) {
            const bool negative = value < 0 && field.HemisphereHint != nullptr;
            RefuseField(dialog, field.Id,
                        RangeMessage(field, range, unit) + (negative ? field.HemisphereHint : ""));
            return false;
        }
    }
    // Degrees and minutes of longitude, then of latitude, at the first four places.
    for (const std::size_t degrees : {std::size_t{0}, std::size_t{2}}) {
        const ValueRange& range = *kPlaceNumbers[degrees].Range;
        if (!IsWithinDegrees(static_cast<int16_t>(values[degrees]), values[degrees + 1], range)) {
            RefuseField(dialog, kPlaceNumbers[degrees + 1].Id,
                        std::string(kPlaceNumbers[degrees + 1].Name) + " must be 0 at " +
                            RangeText(range.Highest) + " degrees.");
            return false;
        }
    }
    return true;
}

void ShowPlaceNumbers(HWND dialog, const Settings& settings) {
    for (const PlaceNumber& field : kPlaceNumbers) {
        if (field.Whole != nullptr) {
            LimitEditLength(dialog, field.Id, kWholeNumberLength);
            ShowInteger(dialog, field.Id, settings.*field.Whole);
        } else {
            LimitEditLength(dialog, field.Id, LongestRealText);
            ShowReal(dialog, field.Id, settings.*field.Real);
        }
    }
}

// The fields were checked: each holds a number within its range.
void ReadPlaceNumbers(HWND dialog, Settings& settings) {
    for (const PlaceNumber& field : kPlaceNumbers) {
        double value = 0;
        ReadPlaceNumber(dialog, field, value);
        if (field.Whole != nullptr) {
            settings.*field.Whole = static_cast<int16_t>(value);
        } else {
            settings.*field.Real = value;
        }
    }
}

constexpr CheckBinding kChecks[] = {
    {RefractionCheck, &Settings::LLAtRefrac},
    {MetersRadio, &Settings::LLMeters},
    {FeetRadio, &Settings::LLFeet},
    {CivilRadio, &Settings::LLTwiCiv},
    {NauticalRadio, &Settings::LLTwiNau},
    {AstronomicalRadio, &Settings::LLTwiAst},
    {TwentyFourHourCheck, &Settings::LL24Hour},
    {NoEffectRadio, &Settings::LLBENone},
    {TwilightEffectRadio, &Settings::LLBETwi},
    {InSkyEffectRadio, &Settings::LLBEInSky},
};

void ShowLocation(HWND dialog, Settings& settings) {
    ShowTextField(dialog, CityEdit, settings.LLCity);
    ShowPlaceNumbers(dialog, settings);
    ShowLists(dialog, settings, kHemisphereLists);
    ShowChecks(dialog, settings, kChecks);
}

void ReadLocation(HWND dialog, Settings& settings) {
    ReadText(dialog, CityEdit, settings.LLCity);
    ReadPlaceNumbers(dialog, settings);
    ReadLists(dialog, kHemisphereLists, settings);
    ReadChecks(dialog, kChecks, settings);
}

// The new place takes effect: the observer's position, the whole day for it, and one tick
// that brings the Moon's status and the icon title up to date.
void ApplyLocation(Application& app) {
    app.Location = ObserverLocationOf(DecodeOptions(app.UserSettings).Place);
    RecomputeDay(app.UserSettings, app.Clock, app.Location, app.Ephemeris, app.Texts);
    ClockTick(app);
}

constexpr OptionDialog kLocationDialog{"SUNMOON",     ShowLocation, nullptr,      ReadLocation,
                                       ApplyLocation, "OK.WAV",     CheckLocation};

} // namespace

void RunLocationDialog(Application& app) {
    RunOptionDialog(app, kLocationDialog);
}
