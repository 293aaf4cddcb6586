// The application icon "0TIDEWELL": a 32 x 32 picture in the 16 colours of the VGA palette, a
// grey crescent Moon on a black sky above the program's name in blue capitals on white. The
// dialogs show it beside their titles; the desktop entry uses it scaled up.
#pragma once

#include <cstdint>

// A palette colour, each component 0 to 255.
struct PaletteColor {
    uint8_t Red;
    uint8_t Green;
    uint8_t Blue;
};

inline constexpr char AppIconName[] = "0TIDEWELL"; // its resource name
inline constexpr int AppIconSize = 32;             // width and height, pixels
inline constexpr int AppIconColorCount = 16;

// The 16 colours in the order of the Windows VGA palette: black, the eight dark colours, light
// gray, dark gray, then the bright colours to white.
extern const PaletteColor AppIconPalette[AppIconColorCount];

// The picture, top row first: each row holds AppIconSize palette indexes written as the hex
// digits 0 to 9 and A to F, leftmost pixel first.
extern const char* const AppIconRows[AppIconSize];

// The palette index of the pixel at column x, row y (0 to AppIconSize - 1, from the top left).
int AppIconPixel(int x, int y);
