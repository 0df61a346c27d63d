/*
 * Decides what grows where and returns it as one Forest. `plantForest` grows a small stock of
 * meshes, lays out plots over the visible land, and lets `sow` put a plant, a stranded trunk or
 * nothing on each. Plants share the meshes and differ in place, turn, lean, size and tint. A plot
 * draws its luck from its own number, so its outcome doesn't depend on the plots before it.
 */
#include "forest.h"

#include "plants.h"
#include "terrain.h"
#include "view.h"

#include <optional>

namespace {

// The values serve as indices into `species` and as rows of the nursery, so all three must keep
// the same order.
enum Kind { Spruce, Fir, Pine, Larch, Poplar, Willow, Snag };

constexpr Colour brownBark{0.07, 0.05, 0.04};
constexpr Colour paleBark{0.3, 0.27, 0.24};

// In the order of Kind.
// Height, crown base, crown radius, roundness, branch slope, branches, leaves, leaf size, leaf, bark.
constexpr std::array species{
    Species{25, 0.08, 0.16, 0.0, -0.6, 210, 30, 0.014, {{0.024, 0.044, 0.032}, 0.5}, brownBark},
    Species{22, 0.12, 0.23, 0.1, -0.3, 190, 42, 0.015, {{0.032, 0.054, 0.028}, 0.5}, brownBark},
    Species{23, 0.45, 0.17, 0.6, 0.0, 55, 70, 0.015, {{0.044, 0.058, 0.028}, 0.5}, brownBark},
    Species{21, 0.18, 0.19, 0.2, -0.2, 150, 26, 0.013, {{0.13, 0.10, 0.03}, 0.7}, brownBark},
    Species{15, 0.25, 0.28, 1.0, 0.6, 70, 75, 0.022, {{0.12, 0.11, 0.03}, 0.8}, paleBark},
    Species{3.4, 0.0, 0.85, 0.9, 0.5, 40, 40, 0.08, {{0.07, 0.08, 0.035}, 0.6}, brownBark},
    Species{21, 0.3, 0.11, 0.3, -0.4, 45, 0, 0, {}, paleBark},
};

// For each kind, so 7 kinds make 42 meshes.
constexpr int variants = 6;

/// A row of variants for each kind.
using Nursery = Grid<std::shared_ptr<const Mesh>>;

/// Plants keep company: poplars and willows by the water, larches and pines in stands of their own.
std::optional<Kind> chooseKind(const Site& site, Random& random)
{
    // A broad pattern sets the stands and a finer one the thickets. Larches take the high end of
    // `stand` and pines the low end, so the two keep apart.
    const double stand = fractal(site.position / 90, 3);
    const double thicket = ramp(0, 0.4, fractal(site.position / 28, 3, 0.7));
    const double riverside = ramp(80, 15, site.fromRiver);
    // The lots are drawn in turn, so each chance applies to what the earlier ones left over:
    // spruces get 60 % of the remainder and firs 40 %. A site that misses this first draw can
    // still get a willow.
    if (site.position.y > 1.4 && random.chance(0.62 * site.woodland + 0.035 * thicket)) {
        if (random.chance(riverside * ramp(-0.05, 0.3, stand) * 0.7 + 0.01))
            return Poplar;
        if (random.chance(0.6 * ramp(0.2, 0.5, stand)))
            return Larch;
        if (random.chance(0.6 * ramp(-0.05, -0.4, stand)))
            return Pine;
        if (random.chance(0.035))
            return Snag;
        return random.chance(0.6) ? Spruce : Fir;
    }
    if (site.position.y > 0.8 && random.chance(thicket * (0.25 + riverside) + 0.03))
        return Willow;
    return std::nullopt;
}

Copy place(const std::shared_ptr<const Mesh>& mesh, Vector foot, Vector trunk, double size, Random& random)
{
    // A random direction crossed with the trunk gives a side at right angles to it, which turns
    // each copy differently about its trunk.
    const Vector side = unit(cross(trunk, random.direction()));
    const Colour tint = mix(Colour{0.7, 0.85, 0.9}, Colour{1.35, 1.15, 0.9}, random.share());
    return {mesh, foot, side, trunk, cross(side, trunk), size, tint};
}

/// What stands on a site, if anything. Floods leave dead trunks lying along the waterline.
std::optional<Copy> sow(const Site& site, const Nursery& nursery, Random& random)
{
    const int variant = static_cast<int>(random.between(0, variants));
    // This comes before the choice of kind, which would leave the lowest sites bare.
    const bool stranded = site.position.y > -0.1 && site.position.y < 0.7;
    if (stranded && random.chance(0.035)) {
        const Vector lying = heading(random.between(0, fullTurn));
        return place(nursery.at(variant, Snag), site.position + up * 0.3, lying, 14, random);
    }
    const std::optional<Kind> kind = chooseKind(site, random);
    if (!kind)
        return std::nullopt;
    const double age = mix(0.75, 1.0, site.woodland) + 0.4 * noise(site.position / 55);
    // At an age of 1, a spruce with its height of 25 comes out between 11.25 and 31.25.
    const double size = species[*kind].height * age * random.between(0.45, 1.25);
    // Dead trees lean more than living ones.
    const Vector trunk = unit(up + random.direction() * (*kind == Snag ? 0.18 : 0.04));
    return place(nursery.at(variant, *kind), site.position, trunk, size, random);
}

/// One plot for each plant in view. Far trees hide one another, so their plots can be larger.
std::vector<Vector> layOutPlots()
{
    std::vector<Vector> plots;
    // A fixed start gives the same plots in every run.
    Random random(1);
    double depth = 125;
    while (depth < 7500) {
        // At a depth of 4500 the spacing is 9.4 and half a row has 237 plots, so the row holds
        // 474. Rows widen with depth, as the view does.
        const double spacing = 4.4 + depth / 900;
        const int halfRow = static_cast<int>((0.49 * depth + 25) / spacing);
        for (int plot = -halfRow; plot < halfRow; ++plot)
            plots.push_back(Vector{plot + random.share(), 0, depth / spacing + random.share()} * spacing);
        depth += spacing;
    }
    return plots;
}

} // namespace

Forest plantForest(const River& river)
{
    const Nursery nursery(variants, species.size(), [](int variant, int kind) {
        return std::make_shared<const Mesh>(grow(species[kind], variant));
    });
    const std::vector<Vector> plots = layOutPlots();
    const Grid<std::optional<Copy>> sown(1, static_cast<int>(plots.size()), [&](int /*column*/, int plot) {
        // The 2 is the same for all plots, and the plot's number sets them apart.
        Random luck(plot, 2);
        return sow(survey(river, plots[plot]), nursery, luck);
    });
    // Empty plots drop out here, and the rest keep the order of the plots.
    std::vector<Copy> plants;
    for (int plot = 0; plot < sown.rows(); ++plot)
        if (const std::optional<Copy>& plant = sown.at(0, plot))
            plants.push_back(*plant);
    return Forest(std::move(plants));
}
