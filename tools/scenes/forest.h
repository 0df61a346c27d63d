#pragma once

#include "mesh.h"
#include "river.h"

using Forest = BoxTree<Copy>;

/// Every tree, bush and piece of driftwood in the valley.
Forest plantForest(const River& river);
