/*
 * Translates between Settings, which holds each option as the INI file's 16-bit flags, indexes and
 * texts, and the typed Options. DecodeOptions folds each radio group of flags into one enum
 * through the Decode helpers. EncodeOptions writes every flag of each group back and then fills
 * the list keys' display names. ObserverLocationOf computes the same signed position as
 * DeriveObserverLocation, but from a PlaceOptions.
 */
#include "settings/options.h"

#include <cstdio>

#include "settings/settings_keys.h"

namespace {

constexpr double FeetPerMetre = 3.2808398;
constexpr double MinutesPerDegree = 60;

// Any nonzero value counts as set, so a file holding 2 or -1 for a flag reads as on.
bool IsSet(int16_t flag) {
    return flag != 0;
}

// Flags are written back only as 0 or 1, whatever nonzero value was read.
int16_t Flag(bool set) {
    return set ? 1 : 0;
}

// Checks the flags in a fixed order, so a group with several flags set, or none, still yields one
// kind; with none set it falls to astronomical.
TwilightKind DecodeTwilight(const Settings& settings) {
    if (IsSet(settings.LLTwiCiv)) {
        return TwilightKind::Civil;
    }
    return IsSet(settings.LLTwiNau) ? TwilightKind::Nautical : TwilightKind::Astronomical;
}

// In this helper and the ones below, the last member is the fallback: a record with every flag of
// the group at 0 decodes as Gray here.
DarkShade DecodeDark(const Settings& settings) {
    if (IsSet(settings.RBDkBlack)) {
        return DarkShade::Black;
    }
    return IsSet(settings.RBDkDkGray) ? DarkShade::DarkGray : DarkShade::Gray;
}

// With neither flag set the clock is drawn over the Moon; ClkTopClock itself is never read.
ClockLook DecodeClockLook(const Settings& settings) {
    if (IsSet(settings.ClkNoClock)) {
        return ClockLook::NoClock;
    }
    return IsSet(settings.ClkOnlyClock) ? ClockLook::OnlyClock : ClockLook::OverMoon;
}

HourMarks DecodeMarks(const Settings& settings) {
    if (IsSet(settings.ClkAllMark)) {
        return HourMarks::EveryHour;
    }
    return IsSet(settings.Clk3Mark) ? HourMarks::EveryThirdHour : HourMarks::None;
}

BackgroundEffect DecodeEffect(const Settings& settings) {
    if (IsSet(settings.LLBEInSky)) {
        return BackgroundEffect::InSky;
    }
    return IsSet(settings.LLBETwi) ? BackgroundEffect::Twilight : BackgroundEffect::None;
}

// snprintf cuts a text longer than the field to Capacity - 1 bytes and always terminates it. The
// "%s" keeps a "%" in the text from acting as a format.
template <int Capacity> void CopyText(const std::string& text, char (&field)[Capacity]) {
    std::snprintf(field, Capacity, "%s", text.c_str());
}

} // namespace

Options DecodeOptions(const Settings& s) {
    Options o{};
    o.StoredVersionMajor = s.VersionMajor;
    o.StoredVersionMinor = s.VersionMinor;
    o.IconTitle = s.IconTitle;
    // The cast relies on SummerTimeMode being numbered like YourDST, from 0 None to 6 System.
    o.Zone = {s.TimeZoneSelection, static_cast<SummerTimeMode>(s.YourDST), IsSet(s.Your30Min)};
    // Only RBLtWhite is read; RBLtLtGray has no effect on the decoded shade.
    o.Lit = IsSet(s.RBLtWhite) ? LitShade::White : LitShade::LightGray;
    o.Dark = DecodeDark(s);
    o.BigMoon = IsSet(s.BigMoon);
    o.Background = s.BackgroundSelection;
    o.TextColor = s.TextSelection;
    o.Hatch = s.Hatch;
    o.AlwaysOnTop = IsSet(s.AlwaysOnTop);
    o.SaveIconPosition = IsSet(s.SaveIconPos);
    o.IconX = s.IconXPos;
    o.IconY = s.IconYPos;
    o.Clock = {.Look = DecodeClockLook(s),
               .MinuteHandColor = s.MinHandColor,
               .HourHandColor = s.HourHandColor,
               .FilledHands = IsSet(s.ClkFilledHands),
               .LargeFace = IsSet(s.ClkFaceFull),
               .HourHand = {s.HourWidth, s.HourLength, s.HourBack},
               .MinuteHand = {s.MinWidth, s.MinLength, s.MinBack},
               .Marks = DecodeMarks(s),
               .ThreeHourMarkColor = s.Mark3Color,
               .OtherMarkColor = s.OtherMarkColor,
               .FaceColor = s.FaceColor};
    // A hemisphere selection of 1 means east or south; any other stored value means west or north.
    o.Place = {
        .City = s.LLCity,
        .Longitude = {s.LLLongDeg, s.LLLongMin},
        .LongitudeSide = s.LLLongHemiSel == 1 ? EastWest::East : EastWest::West,
        .Latitude = {s.LLLatDeg, s.LLLatMin},
        .LatitudeSide = s.LLLatHemiSel == 1 ? NorthSouth::South : NorthSouth::North,
        .Altitude = {s.LLAltitudeNum, IsSet(s.LLMeters) ? LengthUnit::Metres : LengthUnit::Feet},
        .EastObstructionSeconds = s.LLEastOb,
        .WestObstructionSeconds = s.LLWestOb,
        .Refraction = IsSet(s.LLAtRefrac)};
    o.Twilight = DecodeTwilight(s);
    o.TwentyFourHour = IsSet(s.LL24Hour);
    o.Effect = DecodeEffect(s);
    return o;
}

void EncodeOptions(const Options& o, Settings& s) {
    s.VersionMajor = o.StoredVersionMajor;
    s.VersionMinor = o.StoredVersionMinor;
    // IconTitle and City are the only texts, and each loses its tail when it is longer than its
    // Settings field.
    CopyText(o.IconTitle, s.IconTitle);
    s.TimeZoneSelection = o.Zone.Zone;
    s.YourDST = static_cast<int16_t>(o.Zone.SummerTime);
    s.Your30Min = Flag(o.Zone.ExtraHalfHour);
    // Each radio group writes all of its flags with exactly one set to 1, so a record decoded from
    // several set flags is normalised here.
    s.RBLtWhite = Flag(o.Lit == LitShade::White);
    s.RBLtLtGray = Flag(o.Lit == LitShade::LightGray);
    s.RBDkBlack = Flag(o.Dark == DarkShade::Black);
    s.RBDkDkGray = Flag(o.Dark == DarkShade::DarkGray);
    s.RBDkGray = Flag(o.Dark == DarkShade::Gray);
    s.BigMoon = Flag(o.BigMoon);
    s.BackgroundSelection = o.Background;
    s.TextSelection = o.TextColor;
    s.Hatch = o.Hatch;
    s.AlwaysOnTop = Flag(o.AlwaysOnTop);
    s.SaveIconPos = Flag(o.SaveIconPosition);
    s.IconXPos = o.IconX;
    s.IconYPos = o.IconY;

    const ClockOptions& clock = o.Clock;
    s.ClkNoClock = Flag(clock.Look == ClockLook::NoClock);
    s.ClkOnlyClock = Flag(clock.Look == ClockLook::OnlyClock);
    s.ClkTopClock = Flag(clock.Look == ClockLook::OverMoon);
    s.MinHandColor = clock.MinuteHandColor;
    s.HourHandColor = clock.HourHandColor;
    s.ClkFilledHands = Flag(clock.FilledHands);
    s.ClkFaceFull = Flag(clock.LargeFace);
    s.HourWidth = clock.HourHand.Width;
    s.HourLength = clock.HourHand.Length;
    s.HourBack = clock.HourHand.Back;
    s.MinWidth = clock.MinuteHand.Width;
    s.MinLength = clock.MinuteHand.Length;
    s.MinBack = clock.MinuteHand.Back;
    s.ClkNoMark = Flag(clock.Marks == HourMarks::None);
    s.Clk3Mark = Flag(clock.Marks == HourMarks::EveryThirdHour);
    s.ClkAllMark = Flag(clock.Marks == HourMarks::EveryHour);
    s.Mark3Color = clock.ThreeHourMarkColor;
    s.OtherMarkColor = clock.OtherMarkColor;
    s.FaceColor = clock.FaceColor;

    const PlaceOptions& place = o.Place;
    CopyText(place.City, s.LLCity);
    s.LLLongDeg = place.Longitude.Degrees;
    s.LLLongMin = place.Longitude.Minutes;
    s.LLLatDeg = place.Latitude.Degrees;
    s.LLLatMin = place.Latitude.Minutes;
    s.LLAltitudeNum = place.Altitude.Value;
    s.LLEastOb = place.EastObstructionSeconds;
    s.LLWestOb = place.WestObstructionSeconds;
    s.LLLongHemiSel = Flag(place.LongitudeSide == EastWest::East);
    s.LLLatHemiSel = Flag(place.LatitudeSide == NorthSouth::South);
    s.LLAtRefrac = Flag(place.Refraction);
    s.LLMeters = Flag(place.Altitude.Unit == LengthUnit::Metres);
    s.LLFeet = Flag(place.Altitude.Unit == LengthUnit::Feet);

    s.LLTwiCiv = Flag(o.Twilight == TwilightKind::Civil);
    s.LLTwiNau = Flag(o.Twilight == TwilightKind::Nautical);
    s.LLTwiAst = Flag(o.Twilight == TwilightKind::Astronomical);
    s.LL24Hour = Flag(o.TwentyFourHour);
    s.LLBENone = Flag(o.Effect == BackgroundEffect::None);
    s.LLBETwi = Flag(o.Effect == BackgroundEffect::Twilight);
    s.LLBEInSky = Flag(o.Effect == BackgroundEffect::InSky);

    // This loop comes last so that the list keys' names are filled after every other field of s
    // has its new value.
    for (const SettingKey& key : SettingKeys) {
        if (key.List != nullptr) {
            FillListName(key, s);
        }
    }
}

double AltitudeFeet(const Elevation& altitude) {
    // With 3.2808398 feet per metre, 100 metres gives 328.08398 feet; a value in feet passes
    // through unchanged.
    return altitude.Unit == LengthUnit::Metres ? altitude.Value * FeetPerMetre : altitude.Value;
}

ObserverLocation ObserverLocationOf(const PlaceOptions& place) {
    ObserverLocation location{};
    // Minutes are sixtieths of a degree, so 74 degrees 30 minutes gives 74.5, which is negated on
    // the east side so that east longitudes come out negative.
    location.Longitude = place.Longitude.Degrees + place.Longitude.Minutes / MinutesPerDegree;
    if (place.LongitudeSide == EastWest::East) {
        location.Longitude = -location.Longitude;
    }
    location.Latitude = place.Latitude.Degrees + place.Latitude.Minutes / MinutesPerDegree;
    if (place.LatitudeSide == NorthSouth::South) {
        location.Latitude = -location.Latitude;
    }
    location.AltitudeFeet = AltitudeFeet(place.Altitude);
    // The unit letter records how the user entered the altitude; AltitudeFeet holds feet either
    // way.
    location.AltitudeUnit = place.Altitude.Unit == LengthUnit::Metres ? 'm' : '\'';
    return location;
}
