#include "sunset.h"

#include "air.h"
#include "forest.h"
#include "sky.h"
#include "terrain.h"
#include "view.h"

namespace {

constexpr int samplesAcrossPixel = 9;
constexpr double grain = 0.008;

constexpr Colour sunlight{6.6, 2.3, 0.6};

/// What comes back from leaves and soil where they hide the sky.
constexpr Colour bouncedLight{0.06, 0.06, 0.05};

/// Keeps a ray from meeting the surface that it leaves.
constexpr double clearance = 0.02;

/// The light comes from a little above the sun's disc, or the range would shade the whole valley.
Vector toLight(Random& random)
{
    return unit(toSun() + up * 0.047 + random.direction() * 0.008);
}

double distanceToWater(const Ray& ray)
{
    return ray.direction.y < 0 ? std::min(-ray.origin.y / ray.direction.y, farAway) : farAway;
}

class Landscape {
public:
    /// One random estimate of the light that arrives along a ray.
    Colour look(const Ray& ray, Random& random) const
    {
        const double toWater = distanceToWater(ray);
        const Hit hit = trace(ray, toWater);
        if (!hit.found())
            return withSunRays(sky_.towards(ray.direction), ray.direction, farAway);
        const Colour surface = hit.distance < toWater ? land(ray, hit, random) : water(ray, toWater, random);
        const Veil veil = veilAlong(ray, hit.distance, random);
        const Colour sunGlow = isOpen(veil.probe, toLight(random)) ? veil.sunGlow : Colour{};
        return withSunRays(surface * veil.clear + veil.skyGlow + sunGlow, ray.direction, hit.distance);
    }

private:
    Hit trace(const Ray& ray, double limit) const
    {
        Hit hit{limit};
        terrain_.trace(ray, hit);
        forest_.trace(ray, hit);
        return hit;
    }

    bool isOpen(Vector point, Vector direction) const
    {
        return direction.y > 0 && !trace({point + direction * clearance, direction}, farAway).found();
    }

    Colour land(const Ray& ray, const Hit& hit, Random& random) const
    {
        const auto [colour, translucency] = hit.material;
        const Vector point = ray.at(hit.distance);

        const Vector sunward = toLight(random);
        const double facing = dot(hit.normal, sunward);
        const double caught = std::max(facing, -facing * translucency);
        const Colour direct = caught > 0 && isOpen(point, sunward) ? sunlight * caught : Colour{};

        const bool throughLeaf = random.chance(translucency / (1 + translucency));
        const Vector scattered = unit((throughLeaf ? -hit.normal : hit.normal) + random.direction());
        const Colour ambient = isOpen(point, scattered) ? skylight(scattered) : bouncedLight;
        return colour * (direct + ambient * (1 + translucency));
    }

    Colour water(const Ray& ray, double distance, Random& random) const
    {
        const Vector point = ray.at(distance);
        const Vector normal = ripples(point);
        const double incidence = std::abs(dot(ray.direction, normal));
        Vector mirrored = ray.direction + normal * (2 * incidence);
        mirrored.y = std::abs(mirrored.y);
        // Above 1, because the sky that it mirrors is painted as a graduated filter would leave it.
        const double reflectance = mix(0.45, 2.9, std::pow(1 - incidence, 4));
        const Colour depths{0.012, 0.02, 0.024};
        const Colour waterTint{0.88, 1.1, 0.98};
        return depths + look({point, mirrored}, random) * waterTint * reflectance;
    }

    Sky sky_;
    River river_;
    Mesh terrain_ = buildTerrain(river_);
    Forest forest_ = plantForest(river_);
};

} // namespace

Image photographSunset()
{
    const Landscape landscape;
    const auto lightAt = [&](Pixel pixel, Random& random) {
        return landscape.look({eye, unit(sightLine(pixel))}, random);
    };
    return develop(expose(samplesAcrossPixel, lightAt), grain);
}
