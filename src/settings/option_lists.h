// The fixed lists that settings choose from: time zones, summer-time modes, colours, hatch
// styles and hemispheres. A setting stores the index of its entry; the dialogs list the
// names in table order, so a list position is the index.
#pragma once

#include <cstdint>

struct TimeZoneEntry {
    const char* Name; // display text, at most 50 characters
    double HoursWest; // zone offset in hours west of Greenwich (5.75 for 5:45)
};

struct ColorEntry {
    const char* Name; // at most 12 characters
    uint8_t Red, Green, Blue;
};

// Brush styles of the background; the hatch ones name the platform's hatch styles.
enum class BrushStyle : uint8_t {
    Solid,
    Cross,
    DiagonalCross,
    DiagonalUp,
    DiagonalDown,
    Horizontal,
    Vertical
};

struct HatchEntry {
    const char* Name; // at most 15 characters
    BrushStyle Style;
};

inline constexpr int16_t TimeZoneCount = 30;
inline constexpr int16_t DstModeCount = 7;
inline constexpr int16_t ColorCount = 17;
inline constexpr int16_t HatchCount = 7;
inline constexpr int16_t HemisphereCount = 2;

// Summer-time modes (YourDST).
inline constexpr int16_t DstNone = 0;
inline constexpr int16_t DstManual = 1;
inline constexpr int16_t DstUS = 2;
inline constexpr int16_t DstUK = 3;
inline constexpr int16_t DstEurope = 4;
inline constexpr int16_t DstAustralia = 5;
// The computer's time zone from the tz database decides the offset and the summer time; the
// zone list and the half-hour option are not used.
inline constexpr int16_t DstSystem = 6;

extern const TimeZoneEntry TimeZones[TimeZoneCount];
extern const char* const DstModeNames[DstModeCount];
extern const ColorEntry Colors[ColorCount];
extern const char* const FaceColorNames[ColorCount]; // "No Face" first, then the colours
extern const HatchEntry Hatches[HatchCount];
extern const char* const LongitudeHemispheres[HemisphereCount]; // "W", "E"
extern const char* const LatitudeHemispheres[HemisphereCount];  // "N", "S"

// A colour as the platform packs it: red + green x 256 + blue x 65536.
uint32_t ColorValue(const ColorEntry& color);

// Whether an index read from the INI file lies within a list of the given length.
inline bool IsListIndex(int16_t index, int16_t count) {
    return index >= 0 && index < count;
}
