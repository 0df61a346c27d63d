/*
 * Shapes and colours the land as one mesh of triangles. For a spot on the ground, survey takes the
 * distance from the river once, derives the valley's height and the woodland from it, and adds the
 * mountains' height. buildTerrain surveys a grid of such spots and joins neighbours into facets,
 * coloured from the finished sites. Hills and clearings blend in with soft edges, and a hill adds
 * both height and trees.
 */
#include "terrain.h"

#include "mountains.h"
#include "view.h"

namespace {

/// An oval on the ground, with its half-axes in metres.
struct Patch {
    Vector centre;
    double width;
    double depth;

    double weight(Vector point) const
    {
        return bell(point.x - centre.x, width) * bell(point.z - centre.z, depth);
    }
};

struct Hill {
    Patch patch;
    double height;
};

constexpr std::array hills{Hill{{{-115, 0, 205}, 90, 55}, 97}, Hill{{{430, 0, 1000}, 190, 100}, 34},
                           Hill{{{900, 0, 2000}, 400, 200}, 42}, Hill{{{-1300, 0, 3000}, 600, 260}, 45}};

// The rows must lie below the vanishing point's 392, or the line of sight never falls to the
// water. Pixel (540, 668) lands about 15 m to the right and 598 m ahead.
constexpr std::array clearings{
    Patch{groundUnder({540, 668}), 80, 70},   Patch{groundUnder({520, 555}), 110, 130},
    Patch{groundUnder({150, 535}), 200, 220}, Patch{groundUnder({350, 635}), 70, 90},
    Patch{groundUnder({520, 490}), 190, 330}, Patch{groundUnder({610, 650}), 60, 60},
    Patch{groundUnder({800, 560}), 110, 110}};

/// Below 0 lies water, and gravel bars rise out of it wherever the bed is shallow.
double valleyHeight(Vector point, double fromRiver)
{
    const double bars = 1.5 * fractal(point * Vector{0.017, 0, 0.02}, 6, 0.55);
    // Without bars this is -0.85 + 0.3 = -0.55 in midstream and 1.3 from 20 m out.
    const double bed = std::clamp(fromRiver / 20, -0.85, 1.0) + bars * ramp(40, 0, fromRiver) + 0.3;
    double upland = 9 + 14 * fractal(point / 330, 5);
    for (const Hill& hill : hills)
        upland += hill.height * hill.patch.weight(point);
    // Weighting by the bed keeps boulders near the waterline: at 1.3, less than a hundredth is
    // left.
    const double boulders = 1.3 * ramp(0.4, 0.8, fractal(point / 3.5, 2)) * bell(bed, 0.6);
    const double bank = 1.5 * ramp(8, 16, fromRiver);
    // Negative upland counts as 0, so the noise digs no basins below the water's level.
    return bed + boulders + bank + std::max(upland, 0.0) * ramp(15, 150, fromRiver);
}

/// The forest is closed near the camera and on the hills, and breaks into groves on the plain.
double woodlandAt(Vector point, double fromRiver)
{
    double vigour =
        fractal(point / 380 + Vector{2, 0.5, 7}, 5, 0.6) + mix(0.42, -0.1, ramp(1000, 2800, point.z));
    for (const Patch& clearing : clearings)
        vigour -= 0.9 * clearing.weight(point);
    for (const Hill& hill : hills)
        vigour += 0.6 * hill.patch.weight(point);
    return ramp(-0.08, 0.2, vigour) * ramp(6, 30, fromRiver);
}

Colour valleyColour(const Site& site)
{
    const Vector point = site.position;
    const double mottle = fractal(point / 14, 5, 0.85);
    const Colour gravel = Colour{0.135, 0.12, 0.095} * std::exp(1.2 * noise(point / 1.3)) *
                          mix(0.25, 1.0, ramp(0, 0.45, point.y));
    const double dryness = ramp(-0.35, 0.35, fractal(point / 75, 6, 0.7));
    const Colour grass = mix(Colour{0.038, 0.05, 0.024}, Colour{0.125, 0.09, 0.045}, dryness);
    const Colour soil = mix(grass, Colour{0.03, 0.04, 0.018}, site.woodland);
    // The mottle shifts the limit between gravel and soil, which would otherwise follow a contour.
    return mix(gravel, soil, ramp(0.7, 1.2, point.y + 0.6 * mottle)) * std::exp(0.9 * mottle);
}

Triangle facet(const Site& a, const Site& b, const Site& c)
{
    // The corners' order matters: both calls in buildTerrain pass them so that the normal of level
    // ground points up.
    const Vector normal = unit(cross(b.position - a.position, c.position - a.position));
    const double alpine = ramp(5800, 6800, a.position.z);
    const Colour colour = mix(valleyColour(a), mountainColour(a.position, normal, a.hollowness), alpine);
    return {a.position, b.position, c.position, {colour}};
}

} // namespace

// Expects a point at height 0, because the height found is added to it.
Site survey(const River& river, Vector point)
{
    const double fromRiver = river.distanceFromBed(point);
    const Mountainside mountain = mountainsideAt(point);
    const double height = valleyHeight(point, fromRiver) + mountain.height;
    return {point + up * height, fromRiver, woodlandAt(point, fromRiver), mountain.hollowness};
}

Mesh buildTerrain(const River& river)
{
    // The mesh fans out from the camera, so that every facet is about a pixel across.
    std::vector<double> depths{110};
    // Rows lie 0.42 m apart at first and 13 m from a depth of 3380 m.
    while (depths.back() < 15000)
        depths.push_back(depths.back() + std::min(depths.back() / 260, 13.0));
    const int margin = 60;
    const auto siteAt = [&](int column, int row) {
        // The vanishing point's row gives a level line, so the point stays at height 0.
        return survey(river, sightLine({1.0 * column - margin, vanishingPoint.row}) * depths[row]);
    };
    const Grid<Site> sites(pictureWidth + 2 * margin, static_cast<int>(depths.size()), siteAt);

    std::vector<Triangle> facets;
    for (int row = 1; row < sites.rows(); ++row)
        for (int column = 1; column < sites.columns(); ++column) {
            const Site& nearLeft = sites.at(column - 1, row - 1);
            const Site& farRight = sites.at(column, row);
            facets.push_back(facet(nearLeft, sites.at(column - 1, row), farRight));
            facets.push_back(facet(farRight, sites.at(column, row - 1), nearLeft));
        }
    return Mesh(std::move(facets));
}
