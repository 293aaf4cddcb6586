#include "dialogs/location_dialog.h"

#include "dialogs/dialog_controls.h"
#include "dialogs/option_dialog.h"
#include "reports/recompute.h"
#include "resources/sun_moon_template.h"
#include "settings/observer_location.h"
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

// Degrees and minutes drop a typed minus sign; the altitude (metres or feet) and the
// obstructions (seconds) keep theirs.
constexpr NumberBinding<int16_t> kIntegerFields[] = {
    {LongitudeDegreesEdit, &Settings::LLLongDeg, true},
    {LatitudeDegreesEdit, &Settings::LLLatDeg, true},
    {EastObstructionEdit, &Settings::LLEastOb, false},
    {WestObstructionEdit, &Settings::LLWestOb, false},
};
constexpr NumberBinding<double> kRealFields[] = {
    {LongitudeMinutesEdit, &Settings::LLLongMin, true},
    {LatitudeMinutesEdit, &Settings::LLLatMin, true},
    {AltitudeEdit, &Settings::LLAltitudeNum, false},
};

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
    ShowText(dialog, CityEdit, settings.LLCity);
    ShowNumbers(dialog, settings, kIntegerFields, kRealFields);
    ShowLists(dialog, settings, kHemisphereLists);
    ShowChecks(dialog, settings, kChecks);
}

void ReadLocation(HWND dialog, Settings& settings) {
    ReadText(dialog, CityEdit, settings.LLCity);
    ReadNumbers(dialog, kIntegerFields, kRealFields, settings);
    ReadLists(dialog, kHemisphereLists, settings);
    ReadChecks(dialog, kChecks, settings);
}

// The new place takes effect: the observer's position, the whole day for it, and one tick
// that brings the Moon's status and the icon title up to date.
void ApplyLocation(Application& app) {
    DeriveObserverLocation(app.UserSettings, app.Location);
    RecomputeDay(app.UserSettings, app.Clock, app.Location, app.Ephemeris, app.Texts);
    ClockTick(app);
}

constexpr OptionDialog kLocationDialog{"SUNMOON",    ShowLocation,  nullptr,
                                       ReadLocation, ApplyLocation, "OK.WAV"};

} // namespace

void RunLocationDialog(Application& app) {
    RunOptionDialog(app, kLocationDialog);
}
