#include "air.h"

#include "view.h"

namespace {

constexpr Colour hazeColour{0.08, 0.08, 0.14};
constexpr Colour mistColour{0.30, 0.27, 0.33};

double hazeDensity(Vector point)
{
    const double upperAir = 1.6e-5 * std::exp(-point.y / 1800);
    const double overPlain = 1.5e-4 * std::exp(-point.y / 170) * ramp(200, 2500, point.z);
    return upperAir + overPlain;
}

/// Mist lies in banks on the low ground, and grows deeper and thinner towards the mountains.
double mistDensity(Vector point)
{
    const double depth = 27 + point.z / 113;
    if (point.y > 2.7 * depth)
        return 0;
    const double bank = fractal(point * Vector{0.0022, 0.016, 0.0036} + Vector{7, 0, 2}, 5, 0.6);
    return 7 / (point.z + 500) * ramp(0.08, 0.6, bank) * bell(point.y, depth) * ramp(350, 800, point.z);
}

/// 1 in a shaft of light and 0 in the shadow between two. They fan out from the sun and fade unevenly.
double shaftLight(Vector direction)
{
    const Vector bearing = unit(direction - toSun());
    const double fan = fractal(bearing * 2.1 + Vector{2, 8, 3}, 4, 0.6);
    return ramp(-0.45, 0.75, fan) * (1 + 0.7 * noise(direction * 12));
}

} // namespace

Veil veilAlong(const Ray& ray, double distance, Random& random)
{
    const int steps = 14;
    const double stride = distance / steps;
    const double jitter = random.share();
    Veil veil;
    for (int step = 0; step < steps; ++step) {
        const Vector point = ray.at(stride * (step + jitter));
        const double mist = mistDensity(point);
        const double density = hazeDensity(point) + mist;
        const double stopped = veil.clear * (1 - std::exp(-stride * density));
        veil.skyGlow += mix(hazeColour, mistColour, mist / density) * stopped;
        veil.clear -= stopped;
        if (random.chance(stopped / (1 - veil.clear)))
            veil.probe = point;
    }
    // A third of the warm glow comes from the clouds round the sun, and so reaches into the shadows.
    const Colour sunward = Colour{1.9, 0.68, 0.16} * std::exp(-offSun(ray.direction) / 0.17);
    const Colour warmth = (sunward + Colour{0.06, 0.02, 0.01}) * (1 - veil.clear);
    veil.skyGlow += warmth / 3;
    veil.sunGlow = warmth * 2 / 3;
    return veil;
}

Colour withSunRays(Colour behind, Vector direction, double distance)
{
    const double angle = offSun(direction);
    const double shaft = shaftLight(direction);
    const double airInFront = ramp(0, 13000, distance);
    // Added light shows against the dark peaks; against the bright sky only the shadows between do.
    const Colour rays = Colour{0.66, 0.24, 0.055} * shaft * std::exp(-angle / 0.105) * airInFront;
    const double contrast = 0.75 * bell(angle, 0.24) * ramp(0, 0.12, angle) * ramp(10000, 20000, distance);
    const Colour flare = Colour{4.4, 1.8, 0.45} * std::exp(-angle / 0.016) +
                         Colour{0.36, 0.085, 0.02} * std::exp(-angle / 0.07);
    return behind * mix(1.0, 0.6 + shaft, contrast) + rays + flare;
}
