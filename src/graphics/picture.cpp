#include "graphics/picture.h"

#include <QPainter>

namespace zuvi {

QImage render(const Picture& picture, Size area, double density)
{
    const QSize size = toDots(picture.naturalSize, density).boundedTo(toDots(area, density));
    QImage image(size,
                 picture.inks == Inks::Black ? QImage::Format_Alpha8 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paint(painter, density);
    return image;
}

Failure unreadable(const QString& file)
{
    return Failure(QString("Не удаётся прочитать картинку «%1».").arg(file));
}

} // namespace zuvi
