#pragma once

#include "mesh.h"
#include "noise.h"

/// How a kind of plant grows. Lengths are shares of its height.
struct Species {
    double height;      ///< in metres
    double crownBase;   ///< where the lowest branches leave the trunk
    double crownRadius; ///< the longest branch
    double roundness;   ///< 0 for a cone, 1 for an egg
    double branchSlope; ///< of the lowest branches; negative ones droop
    int branches;
    int leavesPerBranch;
    double leafSize;
    Material leaf;
    Colour bark;
};

/// Grows one plant of a species, one unit tall, different for every seed.
Mesh grow(const Species& species, int seed);
