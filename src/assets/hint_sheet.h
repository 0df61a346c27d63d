#pragma once

#include "graphics/picture.h"

#include <QStringList>

namespace zuvi {

/// The reference card on the absolute value.
Picture hintSheet();

/// What it says, line by line and piece by piece.
QList<QStringList> hintSheetText();

} // namespace zuvi
