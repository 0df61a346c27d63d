#pragma once

#include "grid.h"
#include "noise.h"

#include <filesystem>

using Image = Grid<Colour>;

constexpr int pictureWidth = 1024;
constexpr int pictureHeight = 768;

/// A place in the picture, counted from its top-left corner.
struct Pixel {
    double column = 0;
    double row = 0;
};

/// Averages `lightAt(Pixel, Random&)` over `side` by `side` spots of every pixel.
template <typename Light>
Image expose(int side, Light lightAt)
{
    const auto average = [&](int column, int row) {
        Random random(column, row);
        Colour sum;
        for (int across = 0; across < side; ++across)
            for (int down = 0; down < side; ++down) {
                const Pixel spot{column + (across + random.share()) / side,
                                 row + (down + random.share()) / side};
                sum += lightAt(spot, random);
            }
        return sum / (side * side);
    };
    return {pictureWidth, pictureHeight, average};
}

/// What a camera does to the light: bloom round the highlights, a soft shoulder, and grain.
/// The result holds display levels from 0 to 1.
Image develop(const Image& light, double grain);

/// Writes a baseline JPEG with all three components at full resolution.
void writeJpeg(const Image& picture, int quality, const std::filesystem::path& path);
