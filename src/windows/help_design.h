#pragma once

#include "elements/design.h"

namespace zuvi {

/// Form2: the rules of play and the credits, over a planet in space.
Design helpDesign();

} // namespace zuvi
