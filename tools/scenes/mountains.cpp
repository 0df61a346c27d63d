/*
 * Shapes and colours a mountain range. Points placed in the picture become ridge lines in the
 * world, and the highest flank falling from them gives a smooth base. Four rounds of gullies carve
 * that base, then crags and treetops are added. The hollowness gathered while carving is returned
 * with the height, and the colouring takes such a value to choose between forest, rock and snow.
 */
#include "mountains.h"

#include "view.h"

#include <array>
#include <span>

namespace {

/// The point that a pixel shows at a depth.
constexpr Vector crest(double column, double row, double depth)
{
    // Changing only the depth keeps a point at the same place in the picture, but moves it in the
    // world and so changes its height there.
    return eye + sightLine({column, row}) * depth;
}

// The ridges are drawn by hand, as lines in the picture.
constexpr std::array mainRidge{
    crest(-120, 290, 11000), crest(-10, 268, 11600), crest(50, 286, 11900),  crest(128, 256, 11000),
    crest(172, 250, 10900),  crest(228, 290, 11900), crest(290, 268, 11700), crest(332, 236, 11200),
    crest(356, 240, 11500),  crest(398, 200, 11500), crest(432, 240, 11700), crest(462, 234, 11800),
    crest(505, 276, 12000),  crest(548, 272, 11500), crest(620, 322, 11000), crest(720, 372, 10200)};
constexpr std::array farRidge{crest(500, 300, 14000), crest(604, 280, 14200), crest(642, 298, 14400),
                              crest(676, 292, 14200), crest(728, 314, 14400), crest(820, 310, 14400)};
constexpr std::array rightRidge{crest(620, 368, 11400), crest(716, 324, 12000), crest(764, 294, 12000),
                                crest(812, 268, 11800), crest(858, 290, 12200), crest(896, 276, 12000),
                                crest(940, 284, 11800), crest(985, 258, 11200), crest(1130, 290, 11000)};
constexpr std::array summitSpur{crest(398, 204, 11500), crest(428, 280, 10400), crest(462, 306, 9800),
                                crest(540, 380, 8600)};
constexpr std::array leftSpur{crest(168, 254, 10900), crest(196, 312, 9800), crest(300, 378, 8600)};
constexpr std::array leftFoothill{crest(-120, 330, 7200), crest(40, 350, 7200), crest(210, 392, 6800)};
constexpr std::array rightFoothill{crest(700, 390, 7800), crest(880, 346, 8000), crest(1130, 322, 7600)};

/// The height of the flanks that fall from a ridge and ease into the plain.
double flanks(std::span<const Vector> ridge, Vector point)
{
    const Vector level{1, 0, 1};
    double highest = 0;
    for (std::size_t end = 1; end < ridge.size(); ++end) {
        const Vector run = (ridge[end] - ridge[end - 1]) * level;
        // The nearest place on this stretch of ridge, seen from above and held between its two
        // ends. Neighbouring points of a ridge must therefore differ in plan, or this divides by
        // zero.
        const double along = std::clamp(dot(point - ridge[end - 1], run) / dot(run, run), 0.0, 1.0);
        const Vector top = mix(ridge[end - 1], ridge[end], along);
        // Higher ridges reach further. A top at 2000 has its foot 700 + 2300 = 3000 away; at 1500
        // the rise is 0.5, and squaring it gives a height of 500. The square also lets the flank
        // run out level at its foot.
        const double rise = std::max(0.0, 1 - length((point - top) * level) / (700 + 1.15 * top.y));
        highest = std::max(highest, top.y * rise * rise);
    }
    return highest;
}

/// The range before erosion.
double massif(Vector point)
{
    return std::max({flanks(mainRidge, point), flanks(farRidge, point), flanks(rightRidge, point),
                     flanks(summitSpur, point), flanks(leftSpur, point), flanks(leftFoothill, point),
                     flanks(rightFoothill, point)});
}

/// Measured over a long step, so that it turns gently across a crest.
Vector massifSlope(Vector point)
{
    const double step = 280;
    const auto rise = [&](Vector way) { return massif(point + way * step) - massif(point - way * step); };
    return Vector{rise({1, 0, 0}), 0, rise({0, 0, 1})} / (2 * step);
}

struct Relief {
    double height = 0;
    Vector slope;
};

/// Ribs and gullies one unit apart that run down a slope: short trains of waves, blended.
Relief gullies(Vector point, Vector slope)
{
    // Level and at right angles to the slope, so the waves change along the hillside and the ribs
    // run down it. The 0.15 avoids a division by zero on flat ground and widens the waves where
    // the slope is gentle.
    const Vector across = cross(up, slope) / (length(slope) + 0.15);
    Relief sum;
    double weights = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const Vector cell{std::floor(point.x) + i, 0, std::floor(point.z) + j};
            // Seeding by cell gives neighbouring points the same wave centres, so the blend
            // carries on smoothly from one cell to the next.
            Random random(static_cast<int>(cell.x), static_cast<int>(cell.z));
            const Vector offset = point - cell - Vector{random.share(), 0, random.share()};
            const double weight = bell(length(offset), 0.45);
            const double phase = dot(offset, across) * fullTurn;
            // From 1 on a rib, where the absolute value leaves a sharp edge, to -0.6 on the round
            // floor of a gully.
            sum.height += weight * (1 - 1.6 * std::abs(std::sin(phase / 2)));
            // The sine falls away on both sides of a rib and is zero on it, so the slope has no
            // jump where the height has its edge.
            sum.slope += across * (-weight * std::sin(phase));
            weights += weight;
        }
    return {sum.height / weights, sum.slope / weights};
}

} // namespace

Mountainside mountainsideAt(Vector point)
{
    const Vector bent = point + warp(point / 1000, 3) * Vector{80, 0, 230};
    const double base = massif(bent);
    // Out of reach of every ridge the base is exactly 0, and the plain stays flat.
    if (base <= 0)
        return {};
    // Each finer set of gullies follows the slopes that the coarser ones left, so they branch.
    Vector slope = massifSlope(bent);
    double carved = 0;
    double hollowness = 0;
    for (const double spacing : {900, 410, 190, 85}) {
        const Relief relief = gullies(bent / spacing, slope);
        const double depth = ramp(-0.1, 0.55, length(slope));
        // Height grows with the spacing: at full depth the widest ribs add 900 * 0.16 = 144 and
        // their gullies take away 86. Hollowness leaves the spacing out, so fine gullies count as
        // much as wide ones.
        carved += relief.height * spacing * 0.16 * depth;
        hollowness -= relief.height * depth;
        slope += relief.slope * (0.42 * depth);
    }
    // Taking 0.66 away lets the crags cut into the rock as well as stand out from it.
    const double crags = 215 * (ridged(point / 460, 6, 0.55) - 0.66);
    const double treetops = 16 * noise(point / 17) * ramp(600, 300, base) * ramp(0, 60, base);
    // The carving fades towards the foot, so the range meets the plain without a step. Crags have
    // half their strength at a base of 650 and all of it from 1300.
    return {base + carved * ramp(0, 420, base) + crags * std::min(base / 1300, 1.0) + treetops, hollowness};
}

Colour mountainColour(Vector point, Vector normal, double hollowness)
{
    const double patches = fractal(point / 420, 6, 0.7);
    // Height counts ten times as much as distance here, which draws the noise out into layers. The
    // part taken from x tilts them, by about 38 down for every 100 along.
    const double strata = fractal(point * Vector{0.002, 0.02, 0.002} + up * (point.x / 130), 4, 0.7);
    const Colour rock = Colour{0.062, 0.054, 0.056} * (1 + 0.9 * strata) * (1 + 0.6 * ramp(0, 1, hollowness));
    // Patches of 0.25 bring the tree line down by 100, and gullies lower it too.
    const double bare = ramp(430, 560, point.y + 400 * patches + 130 * hollowness);
    const double shelter = 0.3 * hollowness + 0.7 * normal.y + 0.3 * patches + 0.1 * strata;
    // Low ground works against snow twice: gently from 1350 down, then strongly from 650 down.
    const double thaw = 0.45 * ramp(1350, 500, point.y) + ramp(650, 300, point.y);
    const double snowy = ramp(0.44, 0.56, shelter - thaw);
    const Colour forest = Colour{0.014, 0.02, 0.015} * std::exp(2 * patches);
    const Colour snow = Colour{0.42, 0.38, 0.44} * (1 + 0.4 * strata);
    return mix(forest, mix(rock, snow, snowy), bare);
}
