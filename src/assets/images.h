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

} // namespace zuvi
