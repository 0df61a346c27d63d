#pragma once

#include "elements/design.h"

namespace zuvi {

/// Form3: the hint sheet.
Design hintDesign();

} // namespace zuvi
