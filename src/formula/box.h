#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>

#include <variant>
#include <vector>

class QPainter;
class QRawFont;

namespace zuvi::formula {

/// One character or line of a formula.
struct Mark {
    std::variant<QImage, QPainterPath> shape;
    QPoint origin; ///< where the shape's own (0, 0) lies
};

/// Typeset marks, in whole dots. The baseline is y = 0, and y grows downwards.
class Box {
public:
    Box() = default;

    /// One character of a font. Its ink begins at x = 0.
    Box(const QRawFont& font, QChar character);

    /// One filled outline, where it is drawn.
    explicit Box(const QPainterPath& outline);

    void add(const Box& other, QPoint offset = {});

    const std::vector<Mark>& marks() const { return marks_; }

    // The edges of the ink as grid lines; QRect's own right() and bottom() are one short of them.
    int top() const { return ink_.y(); }
    int bottom() const { return ink_.y() + ink_.height(); }
    int width() const { return ink_.x() + ink_.width(); }

private:
    std::vector<Mark> marks_;
    QRect ink_;
};

/// Paints in black, with the left end of the baseline at `origin`.
void paint(QPainter& painter, const Box& box, QPoint origin);

} // namespace zuvi::formula
