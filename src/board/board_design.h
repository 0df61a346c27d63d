#pragma once

#include "elements/design.h"

namespace zuvi {

/// Form1: the grid of exercises over the photograph, the answers beside it and the verdict below.
Design boardDesign();

} // namespace zuvi
