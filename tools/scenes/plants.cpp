/*
 * Builds a plant as a loose heap of triangles: a thin trunk, branches set around it and leaves
 * scattered along each branch. All of it draws on one sequence of random numbers, so a seed always
 * gives the same plant, and an added or reordered draw changes everything grown after it.
 */
#include "plants.h"

namespace {

void addLimb(std::vector<Triangle>& plant, Vector base, Vector tip, double radius, Colour bark)
{
    // A limb must have some length and not run along this fixed level direction, or the cross
    // product vanishes and there is no side to build on.
    const Vector side = unit(cross(tip - base, {0.6, 0, 0.8})) * radius;
    const Vector front = cross(unit(tip - base), side);
    const std::array ring{side, front, -side, -front, side};
    for (std::size_t face = 0; face + 1 < ring.size(); ++face)
        plant.push_back({base + ring[face], base + ring[face + 1], tip, {bark}});
}

/// A leaf stands for a whole spray of needles or leaves, which is all that shows from afar.
void addLeaf(std::vector<Triangle>& plant, const Material& foliage, Vector place, double size, Random& random)
{
    const auto corner = [&] { return place + random.direction() * size; };
    const Material leaf{foliage.colour * random.between(0.7, 1.3), foliage.translucency};
    plant.push_back({corner(), corner(), corner(), leaf});
}

/// `level` runs from 0 at the crown's base to 1 at its top.
void addBranch(std::vector<Triangle>& plant, const Species& species, double level, Vector outwards,
               Random& random)
{
    // The cone starts at 0.6, is widest low down and closes at the top. The egg is widest halfway
    // up and closes at both ends.
    const double cone = std::pow(1 - level, 0.9) * std::min(1.0, 0.6 + 3 * level);
    const double egg = 2 * std::sqrt(level * (1 - level));
    const double reach = mix(cone, egg, species.roundness) * random.between(0.5, 1.25);
    const Vector base = up * mix(species.crownBase, 0.97, level);
    const Vector span = (outwards + up * mix(species.branchSlope, 0.3, level)) * reach * species.crownRadius;
    addLimb(plant, base, base + span, 0.003, species.bark);
    // Short branches carry fewer leaves, rounded up: 10 per branch at a reach of 0.55 makes 7.5,
    // so 8 grow.
    for (int leaf = 0; leaf < species.leavesPerBranch * (0.2 + reach); ++leaf) {
        // The root crowds leaves towards the tip, with three quarters of them on the outer half.
        const double along = std::sqrt(random.share());
        const Vector scatter = random.direction() * length(span) * mix(0.16, 0.3, species.roundness);
        addLeaf(plant, species.leaf, base + span * along + scatter, species.leafSize * (0.55 + 0.6 * reach),
                random);
    }
}

} // namespace

Mesh grow(const Species& species, int seed)
{
    Random random(seed, species.branches);
    std::vector<Triangle> plant;
    addLimb(plant, up * -0.05, up, 0.014, species.bark);
    for (int branch = 0; branch < species.branches; ++branch) {
        // Branches grow in whorls, and wind and shade leave gaps that make each crown lopsided.
        const double whorls = 19 + seed;
        // With seed 1 there are 20 whorls. A share of 0.5 picks whorl 10, and the level falls
        // between 0.51 and 0.5475. It stays below 1, as the root and power in the branch's reach
        // require.
        const double whorl = std::floor(whorls * random.share());
        const double level = (whorl + random.between(0.2, 0.95)) / whorls;
        const Vector outwards = heading(random.between(0, fullTurn));
        // A branch that falls in a gap is not replaced, so a plant may have fewer than its species
        // names.
        if (noise(outwards * 0.8 + up * (5 * level + 9.3 * seed)) > -0.25)
            addBranch(plant, species, level, outwards, random);
    }
    return Mesh(std::move(plant));
}
