#include "assets/images.h"

#include "graphics/failure.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zuvi {
namespace {

[[noreturn]] void failToRead(const QString& file)
{
    throw Failure(QString("Не удаётся прочитать картинку «%1».").arg(file));
}

} // namespace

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
    for (const int pixels : {16, 32}) {
        const Size size{pixels * twipsPerPixel, pixels * twipsPerPixel};
        icon.addPixmap(QPixmap::fromImage(render(drawing(":/images/zuvi.svg", size), size, 1)));
    }
    return icon;
}

Picture photograph(const QString& file, Size naturalSize, Size drawnSize)
{
    const auto paint = [=](QPainter& painter, double density) {
        const QImage image(file, "jpeg");
        if (image.isNull())
            failToRead(file);
        painter.drawImage(
            0, 0, image.scaled(toDots(drawnSize, density), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    return {naturalSize, paint};
}

Picture drawing(const QString& file, Size naturalSize)
{
    const auto paint = [=](QPainter& painter, double density) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            failToRead(file);
        svg.render(&painter, QRect({}, toDots(naturalSize, density)));
    };
    return {naturalSize, paint};
}

} // namespace zuvi
