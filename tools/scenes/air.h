#pragma once

#include "box_tree.h"
#include "noise.h"

/// What the haze and the mist do to the light along a line of sight.
struct Veil {
    /// The share of the light from behind that gets through.
    double clear = 1;
    Colour skyGlow;
    /// It counts only if the sun reaches `probe`, a point drawn by lot from where the glow arises.
    Colour sunGlow;
    Vector probe;
};

Veil veilAlong(const Ray& ray, double distance, Random& random);

/// Lays the sun's rays and its flare over the light that comes from a distance.
Colour withSunRays(Colour behind, Vector direction, double distance);
