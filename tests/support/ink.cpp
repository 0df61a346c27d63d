/*
 * Measures where the dots of an image lie that pass a colour test. `patches` scans a copy and lets
 * `erasePatch` wipe out each patch it meets, so none is reported twice.
 */
#include "support/ink.h"

namespace zuvi::test {
namespace {

bool isInk(QRgb colour)
{
    return qAlpha(colour) >= 16;
}

QRect erasePatch(QImage& image, QPoint start)
{
    QRect bounds;
    // A list of its own instead of recursion keeps a large patch from exhausting the call stack.
    QList<QPoint> todo{start};
    while (!todo.isEmpty()) {
        const QPoint dot = todo.takeLast();
        if (!image.valid(dot) || !isInk(image.pixel(dot)))
            continue;
        // The dot must go before its neighbours are queued, since it is queued again among them
        // and the loop would never end.
        image.setPixel(dot, 0);
        bounds |= QRect(dot, dot);
        for (int neighbour = 0; neighbour < 9; ++neighbour)
            todo << dot + QPoint(neighbour % 3 - 1, neighbour / 3 - 1);
    }
    return bounds;
}

} // namespace

QList<QRect> patches(const QImage& image)
{
    QImage rest = image;
    QList<QRect> result;
    // Going column by column meets the patches in the order of their left edges.
    for (int x = 0; x < rest.width(); ++x) {
        for (int y = 0; y < rest.height(); ++y) {
            if (isInk(rest.pixel(x, y)))
                result << erasePatch(rest, {x, y});
        }
    }
    return result;
}

QRect inkBounds(const QImage& image)
{
    return boundsOf(image, image.rect(), isInk);
}

QRect boundsOf(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& wanted)
{
    // Stays a null rectangle if no dot passes.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (wanted(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace zuvi::test
