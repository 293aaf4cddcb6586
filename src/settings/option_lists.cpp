/*
 * Defines the lists that settings index into. Each array's length is fixed by its count constant,
 * so adding an entry means raising that count too. An entry's position is the index a setting
 * stores, so entries can be appended but not reordered.
 */
#include "settings/option_lists.h"

// The sign in each name runs opposite to HoursWest: "- 5:00 EST" holds 5 and "  1:00 CET" holds
// -1. Quarter-hour zones are written as decimals, so 5:45 east is -5.75.
const TimeZoneEntry TimeZones[TimeZoneCount] = {
    {"  0:00 GMT Greenwich Mean Time/UT", 0},
    {"- 1:00 AT1 Atlantic -1", 1},
    {"- 2:00 AT2 Atlantic -2", 2},
    {"- 3:00 SA3 South America -3", 3},
    {"- 4:00 AST Atlantic Standard Time", 4},
    {"- 5:00 EST Eastern Standard Time", 5},
    {"- 6:00 CST Central Standard Time", 6},
    {"- 7:00 MST Mountain Standard Time", 7},
    {"- 8:00 PST Pacific Standard Time", 8},
    {"- 9:00 PS9 Pacific Standard -9", 9},
    {"-10:00 HST Hawaiian Standard Time", 10},
    {"-11:00 P11 Pacific Standard -11", 11},
    {"-12:00 P12 Pacific Standard -12", 12},
    {"  1:00 CET Central European Time", -1},
    {"  2:00 E2T Europe +2", -2},
    {"  3:00 MET Middle East/Russia", -3},
    {"  4:00 A4T Asia +4", -4},
    {"  5:00 A5T Asia +5", -5},
    {"  6:00 A6T Asia +6", -6},
    {"  7:00 A7T Asia +7", -7},
    {"  8:00 WST Australian Western Time", -8},
    {"  9:00 CST Australian Central Time", -9},
    {" 10:00 EST Australian Eastern Time", -10},
    {" 11:00 A11 Australia/New Zealand", -11},
    {" 12:00 NZT New Zealand", -12},
    // Added after the first 25, whose indexes stored files rely on.
    {"  5:45 NPT Nepal", -5.75},
    {"  8:45 CWT Australian Central Western", -8.75},
    {" 12:45 CHA Chatham Islands", -12.75},
    {" 13:00 TOT Tonga/Samoa/Phoenix Islands", -13},
    {" 14:00 LNT Line Islands", -14},
};

// The order matches the Dst constants and SummerTimeMode, so DstModeNames[DstSystem] is "System".
const char* const DstModeNames[DstModeCount] = {"None",   "Manual",    "US",    "UK",
                                                "Europe", "Australia", "System"};

const ColorEntry Colors[ColorCount] = {
    {"Transparent", 0, 0, 0}, {"Black", 0, 0, 0},
    {"White", 255, 255, 255}, {"Light Gray", 192, 192, 192},
    {"Gray", 0, 128, 128},    {"Dark Gray", 128, 128, 128},
    {"Red", 255, 0, 0},       {"Dark Red", 128, 0, 0},
    {"Yellow", 255, 255, 0},  {"Lime Green", 0, 255, 0},
    {"Green", 0, 128, 0},     {"Blue", 0, 0, 255},
    {"Navy", 0, 0, 128},      {"Cyan", 0, 255, 255},
    {"Pink", 255, 0, 255},    {"Magenta", 128, 0, 128},
    {"Brown", 128, 128, 0},
};

// This list runs parallel to Colors by index, so a face colour uses the same indexes. Index 0 is
// shown as "No Face" instead of "Transparent".
const char* const FaceColorNames[ColorCount] = {
    "No Face", "Black",    "White",  "Light Gray", "Gray",  "Dark Gray",
    "Red",     "Dark Red", "Yellow", "Lime Green", "Green", "Blue",
    "Navy",    "Cyan",     "Pink",   "Magenta",    "Brown",
};

const HatchEntry Hatches[HatchCount] = {
    {"Solid Color", BrushStyle::Solid},
    {"Cross-Hatch", BrushStyle::Cross},
    {"Diagonal-Cross", BrushStyle::DiagonalCross},
    {"Diagonal-Up", BrushStyle::DiagonalUp},
    {"Diagonal-Down", BrushStyle::DiagonalDown},
    {"Horizontal", BrushStyle::Horizontal},
    {"Vertical", BrushStyle::Vertical},
};

const char* const LongitudeHemispheres[HemisphereCount] = {"W", "E"};
const char* const LatitudeHemispheres[HemisphereCount] = {"N", "S"};

uint32_t ColorValue(const ColorEntry& color) {
    // Red fills the low byte, green the next and blue the third: Red 255 alone gives 255, and Blue
    // 128 alone gives 8388608.
    return color.Red + color.Green * 256u + color.Blue * 65536u;
}
