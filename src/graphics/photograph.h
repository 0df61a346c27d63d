#pragma once

#include "graphics/picture.h"

#include <QString>

namespace zuvi {

/// A JPEG file, averaged down or interpolated up to `drawnSize`.
Picture photograph(const QString& file, Size naturalSize, Size drawnSize);

} // namespace zuvi
