#include "sky.h"

#include "view.h"

#include <array>

namespace {

/// Finer than the picture, so that reading between its cells blurs nothing.
constexpr double paintingScale = 1.5;

/// A layer of cloud. Lengths are in kilometres.
struct Layer {
    double altitude;
    double thickness;
    double bankSize;   ///< of the sheets and the gaps between them
    double billowSize; ///< of the lumps that make up a sheet
    double stretch;    ///< by the wind
    double cover;      ///< 0 for about half of the sky
    double opacity;    ///< per kilometre
    double sunlit;     ///< the low layers already lie in the mountains' shadow
};

// From the highest down, which is the order they are painted in.
constexpr std::array layers{
    Layer{8.0, 0.30, 14.0, 1.1, 4.5, 0.10, 1.5, 1.10},  // streaks of ice cloud
    Layer{5.2, 0.20, 6.0, 0.3, 1.5, -0.02, 5.0, 1.05},  // a fine mackerel sky
    Layer{3.6, 0.50, 8.5, 1.1, 1.7, -0.02, 11.0, 1.00}, // the glowing deck
    Layer{2.1, 0.36, 5.2, 0.7, 1.7, -0.24, 18.0, 0.55}, // dark scraps beneath it
};

/// How far a line of sight runs before it reaches an altitude over the round earth.
double distanceTo(double altitude, Vector direction)
{
    const double earthRadius = 6371;
    const double rise = earthRadius * direction.y;
    return std::sqrt(rise * rise + 2 * earthRadius * altitude) - rise;
}

Colour clearSky(Vector direction)
{
    const double angle = offSun(direction);
    const Colour horizon = mix(Colour{2.0, 0.85, 0.16}, Colour{1.3, 0.38, 0.11}, ramp(0.05, 0.7, angle));
    const Colour middle = mix(Colour{1.2, 0.72, 0.3}, Colour{0.6, 0.33, 0.21}, ramp(0.05, 0.6, angle));
    const Colour high = mix(Colour{0.33, 0.33, 0.38}, Colour{0.14, 0.15, 0.23}, ramp(0.15, 0.65, angle));
    const Colour aureole = Colour{5, 2.9, 0.9} * std::exp(-angle / 0.055);
    const Colour low = mix(horizon, middle, ramp(0.07, 0.2, direction.y));
    return mix(low, high, ramp(0.14, 0.33, direction.y)) + aureole;
}

/// The light that reaches the clouds: gold beside the sun, then orange, then red.
Colour cloudlight(Vector direction)
{
    const double angle = offSun(direction);
    const Colour warm = mix(Colour{5.6, 2.05, 0.34}, Colour{3.4, 0.82, 0.14}, ramp(0.05, 0.36, angle));
    return mix(warm, Colour{1.9, 0.30, 0.10}, ramp(0.25, 0.72, angle));
}

/// Turns a point so that its x runs along the wind, and shortens that by the layer's stretch.
Vector windward(const Layer& layer, Vector point)
{
    const Vector wind{0.8, 0, -0.6};
    return {dot(point, wind) / layer.stretch, point.y, dot(point, cross(wind, up))};
}

/// Here a point's y is its altitude.
double density(const Layer& layer, Vector point, double bank, int octaves)
{
    const double level = 2 * (point.y - layer.altitude) / layer.thickness - 1;
    const double body = bank - 0.55 * level * level;
    if (body < -0.55 || std::abs(level) > 1)
        return 0;
    const double billows = fractal(windward(layer, point) / layer.billowSize, octaves, 0.73);
    return layer.opacity * ramp(0.02, 0.24, body + 0.62 * billows) * ramp(1, 0.8, std::abs(level));
}

/// Positive within a sheet of cloud, negative in a gap.
double bankAt(const Layer& layer, Vector point)
{
    const Vector place = windward(layer, {point.x, 0, point.z}) / layer.bankSize;
    return layer.cover + 0.8 * fractal(place + Vector{55.5, layer.altitude, 1.4}, 3, 0.55);
}

/// The optical depth towards the sun, which shines on the clouds from slightly below.
double shadowDepth(const Layer& layer, Vector point, double bank, double jitter)
{
    const Vector sunward{toSun().x, -0.13, toSun().z};
    double depth = 0;
    for (const double step : {0.03, 0.06, 0.12, 0.24, 0.48})
        depth += step * density(layer, point + sunward * (step * (1 + jitter) - 0.03), bank, 5);
    return depth;
}

/// The sunlight on a layer, dimmed where clouds beyond the horizon throw their long shadows.
Colour sunlightOn(const Layer& layer, Vector direction)
{
    const Vector place = direction * distanceTo(layer.altitude, direction);
    const double unshaded = ramp(-0.55, 0.25, fractal(place * Vector{0.2, 0, 0.09} + up * 4.4, 3));
    return cloudlight(direction) * mix(Colour{0.27, 0.19, 0.22}, white, unshaded) * layer.sunlit;
}

/// The share of sunlight at a depth in a cloud. Some, scattered many times, gets far in and reddens.
Colour penetrating(double depth)
{
    return mix(transmitted(Colour{0.9, 1.15, 1.2} * depth), transmitted(Colour{0.25, 0.45, 0.5} * depth),
               0.15);
}

Colour throughLayer(const Layer& layer, Vector direction, Colour behind, Random& random)
{
    const int steps = 56;
    const double entry = distanceTo(layer.altitude, direction);
    const double stride = (distanceTo(layer.altitude + layer.thickness, direction) - entry) / steps;
    const Colour sunlight = sunlightOn(layer, direction);
    const Colour shade = Colour{0.05, 0.05, 0.075} + cloudlight(direction) * Colour{0.025, 0.02, 0.02};
    const double jitter = random.share();
    Colour light;
    double clear = 1;
    for (int step = 0; step < steps && clear > 0.01; ++step) {
        Vector point = direction * (entry + stride * (step + jitter));
        point.y = layer.altitude + layer.thickness * (step + jitter) / steps;
        point += warp(point / (2.5 * layer.billowSize), 2) * Vector{0.55, 0, 0.55} * layer.billowSize;
        const double bank = bankAt(layer, point);
        const double stopped = 1 - std::exp(-stride * density(layer, point, bank, 7));
        if (stopped <= 0)
            continue;
        const double depth = shadowDepth(layer, point, bank, random.share());
        light += (shade + sunlight * penetrating(depth)) * (clear * stopped);
        clear *= 1 - stopped;
    }
    const double visibility = bell(entry, 44 + 2 * layer.altitude);
    return mix(behind, light + behind * clear, visibility);
}

Colour paint(int column, int row)
{
    Random random(column, row, 3);
    const Vector direction = unit(sightLine({column / paintingScale, row / paintingScale}));
    Colour light = clearSky(direction);
    for (const Layer& layer : layers)
        light = throughLayer(layer, direction, light, random);
    const Colour sunDisc = Colour{70, 44, 16} * bell(offSun(direction), 0.007);
    return light + sunDisc;
}

} // namespace

Sky::Sky()
    : painting_(static_cast<int>(pictureWidth * paintingScale),
                static_cast<int>(vanishingPoint.row * paintingScale), paint)
{
}

Colour Sky::towards(Vector direction) const
{
    if (direction.z < 0.5)
        return skylight(direction);
    const Pixel pixel = pixelTowards(direction);
    return painting_.between(pixel.column * paintingScale, pixel.row * paintingScale);
}

Colour skylight(Vector direction)
{
    // Brighter than the sky in view, as if a graduated filter had held that back.
    const Colour dusk = mix(Colour{0.12, 0.13, 0.22}, Colour{0.72, 0.80, 1.0}, ramp(0, 0.9, direction.y));
    const Colour afterglow = Colour{3.2, 1.45, 0.55} * bell(offSun(direction), 0.7);
    // Red clouds out of view on the right give the shaded faces of the peaks their shape.
    const Colour sidelight = Colour{1.5, 0.6, 0.4} * ramp(0.4, 1, direction.x);
    return dusk + afterglow + sidelight;
}
