/*
 * Wraps an SVG file as a picture that loads the file at each painting, so a broken one fails only
 * then.
 */
#include "graphics/drawing.h"

#include <QSvgRenderer>

namespace zuvi {

Picture drawing(const QString& file, Size naturalSize)
{
    const auto paint = [=](QPainter& painter, double density) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            throw unreadable(file);
        svg.render(&painter, QRect({}, toDots(naturalSize, density)));
    };
    return {naturalSize, paint};
}

} // namespace zuvi
