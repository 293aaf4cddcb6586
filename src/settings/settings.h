// The user's options, one field per key of TIDEWELL.INI (in file order), and the
// observer's position derived from them.
#pragma once

#include <cstdint>

// Capacities of the text settings and display names, in bytes with the terminating NUL.
inline constexpr int IconTitleCapacity = 80;
inline constexpr int CityCapacity = 40;
inline constexpr int NumberTextCapacity = 10; // integer and real texts keep 9 characters
inline constexpr int ZoneNameCapacity = 51;
inline constexpr int DstRuleNameCapacity = 11;
inline constexpr int ColorNameCapacity = 13;
inline constexpr int HatchNameCapacity = 16;
inline constexpr int HemiLetterCapacity = 2;

// Flags hold 0 or 1; groups marked "one of" mirror radio buttons. List indexes point into
// the option lists (zones, summer-time modes, colours, hatches, hemispheres).
struct Settings {
    int16_t VersionMajor;
    int16_t VersionMinor;
    char IconTitle[IconTitleCapacity]; // icon title template
    int16_t TimeZoneSelection;         // zone index, 0..24
    int16_t YourDST;                   // summer-time mode, 0..5
    int16_t Your30Min;                 // zone offset gains a further half hour
    int16_t RBLtWhite;                 // lit part White (else Light Gray); one of two
    int16_t RBLtLtGray;
    int16_t RBDkBlack; // dark part Black; one of three
    int16_t RBDkDkGray;
    int16_t RBDkGray;
    int16_t BigMoon;
    int16_t BackgroundSelection; // colour index, 0 = transparent
    int16_t TextSelection;       // colour index of the page text
    int16_t Hatch;               // hatch index, 0 = solid
    int16_t AlwaysOnTop;
    int16_t SaveIconPos;
    int16_t IconXPos; // remembered icon position, screen pixels
    int16_t IconYPos;
    int16_t ClkNoClock; // one of three
    int16_t ClkOnlyClock;
    int16_t ClkTopClock;
    int16_t MinHandColor;  // colour index
    int16_t HourHandColor; // colour index
    int16_t ClkFilledHands;
    int16_t ClkFaceFull;
    int16_t HourWidth; // hand sizes in pixels
    int16_t HourLength;
    int16_t HourBack;
    int16_t MinWidth;
    int16_t MinLength;
    int16_t MinBack;
    int16_t ClkNoMark; // one of three
    int16_t Clk3Mark;
    int16_t ClkAllMark;
    int16_t Mark3Color;     // INI key "3MarkColor": colour index of the three-hour markers
    int16_t OtherMarkColor; // colour index
    int16_t FaceColor;      // colour index, 0 = no face
    char LLCity[CityCapacity];
    int16_t LLLongDeg; // whole degrees
    double LLLongMin;  // minutes of arc
    int16_t LLLatDeg;
    double LLLatMin;
    double LLAltitudeNum;  // in metres or feet, as LLMeters says
    int16_t LLEastOb;      // seconds added to rise and morning twilight times
    int16_t LLWestOb;      // seconds taken from set and evening twilight times
    int16_t LLLongHemiSel; // 0 W, 1 E
    int16_t LLLatHemiSel;  // 0 N, 1 S
    int16_t LLAtRefrac;
    int16_t LLMeters; // one of two
    int16_t LLFeet;
    int16_t LLTwiCiv; // one of three
    int16_t LLTwiNau;
    int16_t LLTwiAst;
    int16_t LL24Hour;
    int16_t LLBENone; // one of three
    int16_t LLBETwi;
    int16_t LLBEInSky;

    // Display texts of the selected list entries.
    char TimeZoneName[ZoneNameCapacity];
    char DstRuleName[DstRuleNameCapacity];
    char BackgroundName[ColorNameCapacity];
    char TextColorName[ColorNameCapacity];
    char HatchName[HatchNameCapacity];
    char MinHandColorName[ColorNameCapacity];
    char HourHandColorName[ColorNameCapacity];
    char Mark3ColorName[ColorNameCapacity];
    char OtherMarkColorName[ColorNameCapacity];
    char FaceColorName[ColorNameCapacity];   // "No Face" when FaceColor is 0
    char LongHemiLetter[HemiLetterCapacity]; // "W" or "E"
    char LatHemiLetter[HemiLetterCapacity];  // "N" or "S"
};

// The observer's position as the astronomy uses it; derived from Settings, never stored.
struct ObserverLocation {
    double Longitude;    // degrees, positive west
    double Latitude;     // degrees, positive north
    double AltitudeFeet; // feet above sea level
    char AltitudeUnit;   // 'm' or '\'' (feet), the unit the user entered the altitude in
};
