#pragma once

#include <QRect>

// A pixel is 1/96 inch on every screen. The screen's own pixels are called dots here, and the number
// of dots to a pixel is its density.

namespace zuvi {

/// 1/1440 inch: the unit of all designs.
using Twips = int;

constexpr Twips twipsPerPixel = 15;
constexpr double pixelsPerPoint = 96.0 / 72.0;

struct Point {
    Twips x = 0;
    Twips y = 0;
};

struct Size {
    Twips width = 0;
    Twips height = 0;
};

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

constexpr int toDots(Twips length, double density)
{
    return qRound(length * density / twipsPerPixel);
}

constexpr QPoint toDots(Point point, double density)
{
    return {toDots(point.x, density), toDots(point.y, density)};
}

constexpr QSize toDots(Size size, double density)
{
    return {toDots(size.width, density), toDots(size.height, density)};
}

constexpr auto toPixels(auto measure)
{
    return toDots(measure, 1);
}

constexpr QRect toPixels(Rect rect)
{
    return {toPixels(Point{rect.left, rect.top}), toPixels(Size{rect.width, rect.height})};
}

} // namespace zuvi
