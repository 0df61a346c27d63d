#pragma once

#include "graphics/failure.h"
#include "graphics/units.h"

#include <QImage>

#include <functional>

class QPainter;

namespace zuvi {

/// A picture that is all black takes a quarter of the memory.
enum class Inks { Coloured, Black };

struct Picture {
    Size naturalSize;

    /// Paints in dots from the picture's top-left corner. Throws a Failure if the content is broken.
    std::function<void(QPainter&, double density)> paint;

    Inks inks = Inks::Coloured;
};

/// The top-left part of the picture that fits into an area, transparent where nothing is painted.
QImage render(const Picture& picture, Size area, double density);

/// What a picture throws when its file is missing or does not decode.
Failure unreadable(const QString& file);

} // namespace zuvi
