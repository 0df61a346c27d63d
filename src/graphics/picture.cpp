#include "graphics/picture.h"

#include <QPainter>

namespace zuvi {

QImage render(const Picture& picture, Size area, double density)
{
    const QSize size = toDots(picture.naturalSize, density).boundedTo(toDots(area, density));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paint(painter, density);
    painter.end();
    // Painting straight into the smaller format would start the toolkit's worker threads.
    return picture.inks == Inks::Black ? image.convertToFormat(QImage::Format_Alpha8) : image;
}

Failure unreadable(const QString& file)
{
    return Failure(QString("Не удаётся прочитать картинку «%1».").arg(file));
}

} // namespace zuvi
