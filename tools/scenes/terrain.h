#pragma once

#include "mesh.h"
#include "river.h"

/// The lie of the land at one point.
struct Site {
    Vector position;
    double fromRiver = 0;
    /// 0 in the open, 1 in closed forest.
    double woodland = 0;
    double hollowness = 0;
};

Site survey(const River& river, Vector point);

/// All the land in view, from under the camera to behind the mountains.
Mesh buildTerrain(const River& river);
