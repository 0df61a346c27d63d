#pragma once

#include "vector.h"

struct Mountainside {
    double height = 0;
    /// Positive in a gully, negative on a rib.
    double hollowness = 0;
};

/// The range above a point of the plain.
Mountainside mountainsideAt(Vector point);

/// Forest, scree, rock or snow, by height and shelter.
Colour mountainColour(Vector point, Vector normal, double hollowness);
