#pragma once

#include "graphics/picture.h"

#include <QIcon>

namespace zuvi {

/// The photograph that the pupil uncovers.
Picture sunset();

/// The drawing under the answers.
Picture schoolgirls();

/// The background of the help page.
Picture planet();

QIcon programIcon();

/// A JPEG file, averaged down or interpolated up to `drawnSize`.
Picture photograph(const QString& file, Size naturalSize, Size drawnSize);

/// An SVG file, scaled to `naturalSize`.
Picture drawing(const QString& file, Size naturalSize);

} // namespace zuvi
