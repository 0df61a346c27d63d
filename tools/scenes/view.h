#pragma once

#include "film.h"

// The camera of the sunset. Lengths are in metres, and the river's surface is at height 0.
constexpr Vector eye{0, 150, 0};
constexpr double focalLength = 1100;
constexpr Pixel vanishingPoint{512, 392};

/// The line of sight through a pixel, scaled to one metre of depth.
constexpr Vector sightLine(Pixel pixel)
{
    return {(pixel.column - vanishingPoint.column) / focalLength,
            (vanishingPoint.row - pixel.row) / focalLength, 1};
}

constexpr Pixel pixelTowards(Vector direction)
{
    return {vanishingPoint.column + focalLength * direction.x / direction.z,
            vanishingPoint.row - focalLength * direction.y / direction.z};
}

/// The point at the water's level that a pixel shows. It lets the landscape be laid out in the picture.
constexpr Vector groundUnder(Pixel pixel)
{
    const Vector line = sightLine(pixel);
    return eye - line * (eye.y / line.y);
}

constexpr Pixel sunPixel{750, 299};

inline Vector toSun()
{
    return unit(sightLine(sunPixel));
}

/// Near enough the angle between a direction and the sun, in radians.
inline double offSun(Vector direction)
{
    return length(direction - toSun());
}
