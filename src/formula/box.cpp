#include "formula/box.h"

#include <QGlyphRun>
#include <QPainter>

namespace zuvi::formula {
namespace {

/// The part of an image that holds visible ink.
QRect inkOf(const QImage& image)
{
    constexpr int faintest = 32;
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= faintest)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

// A font's own bounds include nearly empty columns, and many more in a slanted stand-in for italics.
// Spacing by them would be uneven, so the glyph is painted and trimmed.
Box::Box(const QRawFont& font, QChar character)
{
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(font.glyphIndexesForString(character));
    run.setPositions({QPointF()});

    const QRect bounds = font.boundingRect(run.glyphIndexes().value(0)).toAlignedRect();
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).drawGlyphRun(-bounds.topLeft(), run);

    const QRect ink = inkOf(image);
    ink_ = QRect({0, bounds.top() + ink.top()}, ink.size());
    marks_.push_back({image.copy(ink), ink_.topLeft()});
}

Box::Box(const QPainterPath& outline)
{
    // An outline that lies on a grid line must not claim the next dot for a rounding error.
    constexpr double slack = 0.05;
    ink_ = outline.boundingRect().adjusted(slack, slack, -slack, -slack).toAlignedRect();
    marks_.push_back({outline, {}});
}

void Box::add(const Box& other, QPoint offset)
{
    for (const Mark& mark : other.marks_)
        marks_.push_back({mark.shape, mark.origin + offset});
    ink_ |= other.ink_.translated(offset);
}

void paint(QPainter& painter, const Box& box, QPoint origin)
{
    for (const Mark& mark : box.marks()) {
        if (const auto* glyph = std::get_if<QImage>(&mark.shape))
            painter.drawImage(origin + mark.origin, *glyph);
        else
            painter.fillPath(std::get<QPainterPath>(mark.shape).translated(origin + mark.origin), Qt::black);
    }
}

} // namespace zuvi::formula
