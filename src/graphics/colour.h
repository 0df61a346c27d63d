#pragma once

#include <QColor>
#include <QPalette>

#include <variant>

namespace zuvi {

enum class SystemColour { ButtonFace, ButtonText, ButtonShadow, HighlightText, WindowBackground };

/// A fixed colour, or one that follows the desktop's scheme.
using Colour = std::variant<QColor, SystemColour>;

QColor resolve(const Colour& colour, const QPalette& scheme);

/// The desktop's scheme, or a standard light one where black formulas could not be read on it.
QPalette legibleScheme(const QPalette& desktop);

} // namespace zuvi
