#pragma once

#include "vector.h"

#include <vector>

class River {
public:
    River();

    /// How far a point lies outside the river's bed; negative inside it.
    double distanceFromBed(Vector point) const;

private:
    /// The bed is a chain of overlapping round pools.
    struct Pool {
        Vector centre;
        double radius;
    };

    std::vector<Pool> pools_;
};

/// The water's normal at a point.
Vector ripples(Vector point);
