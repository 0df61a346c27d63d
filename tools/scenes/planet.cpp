#include "planet.h"

#include <array>

namespace {

struct Disc {
    Pixel centre;
    double radius;

    /// The point under a pixel, in radii: on the ball's near side, or level with its centre beside it.
    Vector pointUnder(Pixel pixel) const
    {
        const Vector flat{(pixel.column - centre.column) / radius, (centre.row - pixel.row) / radius, 0};
        return {flat.x, flat.y, -std::sqrt(std::max(0.0, 1 - dot(flat, flat)))};
    }
};

constexpr int samplesAcrossPixel = 3;
constexpr double grain = 0.005;

constexpr Disc planet{{375, 410}, 224};
constexpr Disc moon{{612, 580}, 25};
constexpr Pixel sun{580, 300};

// The light comes more from the side than the sun's place suggests, or only a thread would be lit.
constexpr Vector toLight{0.885, 0.455, 0.10};
constexpr Colour earthshine{0.004, 0.006, 0.011};

struct Storm {
    Vector eye;
    double radius;
    double twist;
};

constexpr std::array storms{Storm{{0.62, 0.10, -0.78}, 0.13, 3.2}, Storm{{0.78, -0.38, -0.50}, 0.2, -1.5},
                            Storm{{0.25, 0.55, -0.80}, 0.2, 0.9}, Storm{{-0.3, -0.3, -0.9}, 0.3, -2.5}};

/// Winds the globe round the eye of each storm, most tightly beside it.
Vector swirled(Vector point)
{
    for (const Storm& storm : storms) {
        const double angle = storm.twist * std::exp(-length(point - storm.eye) / storm.radius * 1.5);
        const Vector onAxis = storm.eye * dot(storm.eye, point);
        point = mix(onAxis, point, std::cos(angle)) + cross(storm.eye, point) * std::sin(angle);
    }
    return point;
}

double cloudCover(Vector point)
{
    const Vector blown = swirled(point) + warp(point * 3.5, 4) * 0.05;
    const double latitude = dot(blown, {-0.3, 0.93, -0.2});
    const double bands = fractal(blown * 2 + Vector{3, latitude * 5.5, 8}, 7, 0.66);
    const double puffs = fractal(mix(point, blown, 0.3) * 38, 4, 0.8);
    // The rules run over the top of the globe, so the weather is fair there.
    const double clearPole = 0.13 * ramp(0.6, 0.85, point.y);
    return std::pow(ramp(-0.4, 0.85, bands + 0.22 * puffs - clearPole), 1.7);
}

Colour surfaceColour(Vector point)
{
    const double height = fractal(point * 1.9 + Vector{4.2, 1.3, 6.6}, 9, 0.58) - 0.1;
    const Colour sea = mix(Colour{0.002, 0.016, 0.058}, Colour{0.008, 0.06, 0.11}, ramp(-0.05, 0, height));
    const double dryness = ramp(-0.15, 0.55, fractal(point * 5, 7, 0.68) + height);
    const Colour land = mix(Colour{0.03, 0.065, 0.018}, Colour{0.21, 0.145, 0.075}, dryness);
    return mix(sea, land * (0.3 + ridged(point * 22, 4, 0.6)), ramp(0, 0.01, height));
}

/// Sunlight reddens towards the edge of night, where it has come through the most air.
Colour daylight(double sunHeight)
{
    const Colour filter = transmitted(Colour{0.012, 0.027, 0.045} / (std::max(sunHeight, 0.0) + 0.04));
    return filter * (2.4 * ramp(-0.08, 0.2, sunHeight) * std::max(0.0, sunHeight + 0.08));
}

/// The cover a little nearer the sun casts shadows on the ground and gives the clouds their relief.
Colour globe(Vector point)
{
    const double cover = cloudCover(point);
    const double sunwardCover = cloudCover(unit(point + toLight * 0.008));
    const Colour ground = surfaceColour(point) * (1 - 0.75 * sunwardCover);
    const Colour cloud =
        white * std::max(0.3, 0.85 + 0.6 * (cover - sunwardCover) + 0.2 * fractal(point * 24, 3));
    return mix(ground, cloud, cover) * (daylight(dot(point, toLight)) + earthshine);
}

/// The blue of the air: a veil over the disc that thickens to a bright line at the limb.
Colour airglow(Vector point)
{
    const double altitude = length(point) - 1;
    const double depth = std::exp(-altitude / 0.0065) * 0.09 / (0.06 - point.z);
    const double lit = std::pow(ramp(-0.3, 0.9, dot(point, toLight)), 1.5) + 0.003;
    // Beside the sun, haze throws the light forwards and the line burns white.
    const double forwards = depth * depth * 1.3 * std::exp(-length(point - planet.pointUnder(sun)) / 0.17);
    return (white - transmitted(Colour{0.15, 0.42, 1.1} * depth)) * (1.8 * lit) +
           Colour{1, 0.8, 0.6} * std::min(forwards, 3.0);
}

double moonRelief(Vector point)
{
    Random random(5);
    double height = 0.012 * fractal(point * 6, 4);
    for (int crater = 0; crater < 150; ++crater) {
        const double radius = 0.05 + 0.2 * std::pow(random.share(), 4);
        const double distance = length(point - random.direction()) / radius;
        height += radius * (0.05 * bell(distance - 1, 0.25) - 0.12 * ramp(1, 0.4, distance));
    }
    return height;
}

Colour moonlight(Vector point)
{
    const double step = 0.01;
    const double rise = (moonRelief(unit(point + toLight * step)) - moonRelief(point)) / step;
    const double lit = std::max(0.0, dot(point, toLight) - 0.1 - rise) * ramp(0, 0.2, dot(point, toLight));
    const double shade = mix(0.5, 1.0, ramp(-0.2, 0.2, fractal(point * 2, 5, 0.6)));
    return (Colour{0.10, 0.094, 0.088} * lit + earthshine * 0.5) * shade;
}

/// At most one star stands in each square of sky, and few of them are bright.
Colour stars(Pixel pixel)
{
    const double side = 8;
    const double across = std::floor(pixel.column / side);
    const double down = std::floor(pixel.row / side);
    Random random(static_cast<int>(across), static_cast<int>(down), 7);
    const Vector star{across + random.between(0.15, 0.85), down + random.between(0.15, 0.85), 0};
    if (!random.chance(0.2 + 0.3 * fractal(star / 30, 3)))
        return {};
    const double brightness = std::min(0.006 / std::pow(random.between(0.001, 1), 1.05), 0.26);
    const Colour tint = mix(Colour{1, 0.82, 0.66}, Colour{0.7, 0.84, 1}, random.share());
    return tint * brightness * bell(length(star * side - Vector{pixel.column, pixel.row, 0}), 0.65);
}

Colour glare(Pixel pixel)
{
    const Vector offset{pixel.column - sun.column, sun.row - pixel.row, 0};
    const double distance = length(offset);
    const Vector bearing = unit(offset);
    // Rays that point up at the rules are kept short.
    const double reach = mix(46, 27, ramp(0.15, 0.8, bearing.y)) * (1 + 0.3 * noise(bearing * 7));
    const double spikes = std::pow(std::max(0.0, 0.45 + fractal(bearing * 4.5 + up * 3, 5, 0.68)), 2.6);
    const double rays = (0.2 + spikes) * std::exp(-distance / reach) * 48 / (distance + 12);
    const double core = 40 * bell(distance, 9) + 7 * std::exp(-distance / 14);
    const double halo = 0.03 * bell(distance - 80, 20) + 0.06 * std::exp(-distance / 65);
    return Colour{1, 0.95, 0.9} * (core + rays) + Colour{1, 0.24, 0.15} * halo;
}

/// Graduated filters over the rows that carry white text. They hold the highlights back and leave the
/// shadows alone, so that no band shows.
Colour filtered(Colour light, double row)
{
    const double brightestUnderText = 0.115;
    const double overRules = std::pow(ramp(310, 236, row), 3) * ramp(70, 115, row);
    const double overCredits = 0.75 * std::pow(ramp(450, 540, row), 3);
    const double luminance = dot(light, {0.2126, 0.7152, 0.0722});
    return light / std::hypot(1, (overRules + overCredits) * luminance / brightestUnderText);
}

Colour space(Pixel pixel)
{
    const Vector onMoon = moon.pointUnder(pixel);
    if (onMoon.z < 0)
        return moonlight(onMoon);
    const Vector onPlanet = planet.pointUnder(pixel);
    return (onPlanet.z < 0 ? globe(onPlanet) : stars(pixel)) + airglow(onPlanet);
}

} // namespace

Image photographPlanet()
{
    const auto lightAt = [](Pixel pixel, Random& /*random*/) {
        return filtered(space(pixel) + glare(pixel), pixel.row);
    };
    return develop(expose(samplesAcrossPixel, lightAt), grain);
}
