#pragma once

#include "film.h"

/// The clouds ahead of the camera, painted once so that the river can mirror them cheaply.
class Sky {
public:
    Sky();

    Colour towards(Vector direction) const;

private:
    Image painting_;
};

/// The whole dome without its detail, for lighting the land.
Colour skylight(Vector direction);
