/*
 * Pairs each picture of the program with its resource and its natural size in twips.
 */
#include "assets/images.h"

#include "graphics/drawing.h"
#include "graphics/photograph.h"

namespace zuvi {

Picture sunset()
{
    return photograph(":/images/sunset.jpg", {9000, 7560}, {8983, 7550});
}

Picture schoolgirls()
{
    return drawing(":/images/schoolgirls.svg", {4690, 2550});
}

Picture planet()
{
    constexpr Size size{1024 * twipsPerPixel, 768 * twipsPerPixel};
    return photograph(":/images/planet.jpg", size, size);
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is rendered from the drawing itself, at one dot per pixel, so neither icon is a
    // scaled copy of the other.
    for (const int pixels : {16, 32}) {
        const Size size{pixels * twipsPerPixel, pixels * twipsPerPixel};
        icon.addPixmap(QPixmap::fromImage(render(drawing(":/images/zuvi.svg", size), size, 1)));
    }
    return icon;
}

} // namespace zuvi
