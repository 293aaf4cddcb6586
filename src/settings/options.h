// The user's options as the program reads them: the 58 keys of TIDEWELL.INI decoded once
// into typed values (radio groups into enums, the altitude with its unit, the zone choice,
// colours as list indexes). Settings stays the file's image; everything else reads Options,
// and the dialogs edit Options and encode them back.
#pragma once

#include <cstdint>
#include <string>

#include "settings/settings.h"

enum class TwilightKind : uint8_t { Civil, Nautical, Astronomical }; // LLTwiCiv/Nau/Ast
enum class LengthUnit : uint8_t { Feet, Metres };                    // LLFeet, LLMeters
enum class LitShade : uint8_t { White, LightGray };                  // RBLtWhite, RBLtLtGray
enum class DarkShade : uint8_t { Black, DarkGray, Gray };        // RBDkBlack, RBDkDkGray, RBDkGray
enum class ClockLook : uint8_t { NoClock, OnlyClock, OverMoon }; // ClkNoClock/OnlyClock/TopClock
enum class HourMarks : uint8_t { None, EveryThirdHour, EveryHour }; // ClkNoMark/3Mark/AllMark
enum class BackgroundEffect : uint8_t { None, Twilight, InSky };    // LLBENone, LLBETwi, LLBEInSky
enum class EastWest : uint8_t { West, East };                       // LLLongHemiSel
enum class NorthSouth : uint8_t { North, South };                   // LLLatHemiSel

// Summer-time modes, numbered as YourDST stores them (the entries of DstModeNames).
enum class SummerTimeMode : uint8_t { None, Manual, US, UK, Europe, Australia, System };

// An index into Colors (option_lists.h); 0 is "Transparent" (or "No Face" for the face).
using ColorListIndex = int16_t;

// The zone the clock keeps: TimeZoneSelection, YourDST and Your30Min.
struct ZoneChoice {
    int16_t Zone; // index into TimeZones
    SummerTimeMode SummerTime;
    bool ExtraHalfHour; // the zone offset gains a further half hour

    bool operator==(const ZoneChoice&) const = default;
};

// One hand's sizes in pixels (HourWidth, HourLength, HourBack or the Min ones).
struct HandSize {
    int16_t Width;
    int16_t Length; // from the centre
    int16_t Back;   // tail behind the centre

    bool operator==(const HandSize&) const = default;
};

struct ClockOptions {
    ClockLook Look;
    ColorListIndex MinuteHandColor; // MinHandColor
    ColorListIndex HourHandColor;
    bool FilledHands; // ClkFilledHands
    bool LargeFace;   // ClkFaceFull
    HandSize HourHand;
    HandSize MinuteHand;
    HourMarks Marks;
    ColorListIndex ThreeHourMarkColor; // 3MarkColor
    ColorListIndex OtherMarkColor;
    ColorListIndex FaceColor; // 0: no face

    bool operator==(const ClockOptions&) const = default;
};

// A coordinate as the user enters it: whole degrees and minutes of arc, never negative in
// the program's own files (the side says the sign).
struct DegreesMinutes {
    int16_t Degrees;
    double Minutes;

    bool operator==(const DegreesMinutes&) const = default;
};

// The altitude above sea level in the unit it was entered in.
struct Elevation {
    double Value;
    LengthUnit Unit;

    bool operator==(const Elevation&) const = default;
};

// The observer's place and the horizon around it (the location dialog's fields).
struct PlaceOptions {
    std::string City; // at most CityCapacity - 1 bytes (Windows-1252)
    DegreesMinutes Longitude;
    EastWest LongitudeSide;
    DegreesMinutes Latitude;
    NorthSouth LatitudeSide;
    Elevation Altitude;
    int16_t EastObstructionSeconds; // LLEastOb: added to rise and morning twilight times
    int16_t WestObstructionSeconds; // LLWestOb: taken from set and evening twilight times
    bool Refraction;                // LLAtRefrac

    bool operator==(const PlaceOptions&) const = default;
};

struct Options {
    int16_t StoredVersionMajor; // VersionMajor, VersionMinor as read (written as the program's)
    int16_t StoredVersionMinor;
    std::string IconTitle; // the icon title template, at most IconTitleCapacity - 1 bytes
    ZoneChoice Zone;
    LitShade Lit;
    DarkShade Dark;
    bool BigMoon;
    ColorListIndex Background; // BackgroundSelection, 0 "Transparent"
    ColorListIndex TextColor;  // TextSelection
    int16_t Hatch;             // index into Hatches, 0 solid
    bool AlwaysOnTop;
    bool SaveIconPosition; // SaveIconPos
    int16_t IconX;         // IconXPos, IconYPos: remembered screen position, pixels
    int16_t IconY;
    ClockOptions Clock;
    PlaceOptions Place;
    TwilightKind Twilight;
    bool TwentyFourHour; // LL24Hour
    BackgroundEffect Effect;

    bool operator==(const Options&) const = default;
};

// The options a settings record means. A radio group with several flags set (only a
// hand-edited file holds one) means its first set flag in this order: civil, nautical,
// astronomical; metres when LLMeters is set; white when RBLtWhite is set; black, then dark
// gray, else gray; no clock, only the clock, else the clock over the Moon; every hour, every
// third hour, else no marks; in the sky, twilight, else no effect.
Options DecodeOptions(const Settings& settings);

// Writes every key's field of settings from options, each radio group with exactly one flag
// set, and the display names of the list entries; the versions are written as stored.
void EncodeOptions(const Options& options, Settings& settings);

// The observer's position the astronomy uses: longitude positive west, latitude positive
// north, the altitude in feet.
ObserverLocation ObserverLocationOf(const PlaceOptions& place);

// The altitude in feet, converted from metres when it was entered in metres.
double AltitudeFeet(const Elevation& altitude);
