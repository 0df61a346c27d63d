#pragma once

#include "graphics/picture.h"

namespace zuvi {

/// The reference card on the absolute value.
Picture hintSheet();

} // namespace zuvi
