// Pictures painted without a window and made into PNG files: each tile is painted into an
// image of its own through a QPainter, the tiles are laid out in a grid and the result
// is enlarged without smoothing. When the program has no desktop application yet, one is
// made for the call, on the headless offscreen platform unless QT_QPA_PLATFORM names
// another, so this works without a display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QPainter;

struct PictureGrid {
    int TileWidth;  // logical pixels of one tile
    int TileHeight; // pixels
    int Columns;    // tiles per row, left to right, then the next row
    int Count;      // tiles
    int Gap;        // pixels between neighbouring tiles, left transparent
    int Scale;      // each pixel becomes Scale x Scale pixels of the same colour
    // Device pixels per logical pixel of the tiles, as on a screen scaled this many times:
    // the tiles are painted at that finer resolution (curves, text), before any enlarging.
    int DevicePixelRatio = 1;
};

// The largest side of a saved picture (after enlarging) in pixels, the largest scale and
// the largest device pixel ratio.
inline constexpr int MaxPictureSide = 8192;
inline constexpr int MaxPictureScale = 32;
inline constexpr int MaxDevicePixelRatio = 4;

// The saved picture's width and height in pixels: the grid of tiles and gaps at the device
// pixel ratio, enlarged.
struct PictureSize {
    std::int64_t Width;
    std::int64_t Height;
};
PictureSize SavedPictureSize(const PictureGrid& grid);

// Paints every tile (paint gets a painter on a transparent TileWidth x TileHeight image and
// the tile's number from 0) and puts the grid into png as the bytes of a PNG file. False when
// the grid is empty or the picture would be wider or taller than MaxPictureSide.
bool EncodePaintingsAsPng(const PictureGrid& grid,
                          const std::function<void(QPainter& painter, int tile)>& paint,
                          std::string& png);
