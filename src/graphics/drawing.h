#pragma once

#include "graphics/picture.h"

#include <QString>

namespace zuvi {

/// An SVG file, scaled to `naturalSize`.
Picture drawing(const QString& file, Size naturalSize);

} // namespace zuvi
