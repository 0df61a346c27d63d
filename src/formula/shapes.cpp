/*
 * Draws the signs, fences and radicals of a formula as filled outlines, sized from an em in dots.
 * The constructor settles the thickness of a line, and dots() turns other lengths into whole dots.
 * axisLine() rounds the place of the minus, and the other signs except the union take their middle
 * from it, so they line up. Right-hand forms are the left-hand ones mirrored.
 */
#include "formula/shapes.h"

#include <QPen>
#include <QTransform>

#include <algorithm>

namespace zuvi::formula {
namespace {

QPainterPath rectangles(std::initializer_list<QRect> rects)
{
    QPainterPath path;
    // Under the default odd-even rule the crossing of a plus and the corners of a bracket would be
    // holes.
    path.setFillRule(Qt::WindingFill);
    for (const QRect& rect : rects)
        path.addRect(rect);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QList<QPointF>(corners));
    path.closeSubpath();
    return path;
}

QPainterPath mirrored(const QPainterPath& path)
{
    // Maps x to right − x, so an outline from 0 to 3 keeps its extent with its sides swapped. The
    // rounded shift keeps whole edges on the grid.
    return QTransform(-1, 0, 0, 1, qRound(path.boundingRect().right()), 0).map(path);
}

} // namespace

// Half a point in twelve. It rounds up sooner than down: a line too light for its digits fades away.
// But it is never wider than a pixel, or at a density such as 1.25 a formula would have lines twice as
// heavy as those of a slightly smaller neighbour.
Shapes::Shapes(double em, double density)
    : em_(em), heaviest_(std::max(1, static_cast<int>(density))),
      rule_(std::clamp(qRound(em / 24 + 0.4), 1, heaviest_))
{
}

int Shapes::dots(double ems) const
{
    return std::max(1, qRound(ems * em_));
}

/// A length that has a line exactly in its middle.
int Shapes::centredLength(double ems) const
{
    // Both sides of the line get the same whole number of dots. With em 16 and a rule of 1, 0.49
    // em is 7.84 dots: (7.84 − 1) / 2 rounds to 3, and the length is 7.
    return rule_ + 2 * dots((ems - rule_ / em_) / 2);
}

QRect Shapes::axisLine(int width) const
{
    return {0, -qRound(0.29 * em_ + rule_ / 2.0), width, rule_};
}

double Shapes::axis() const
{
    // Taken from the rounded line, and as a QRectF, because QRect::center() would lose the half: a
    // line from −5 to −4 has its middle at −4.5.
    return QRectF(axisLine(1)).center().y();
}

/// The thickness of a slanted or curved stroke, which needs a little more ink to look as dark as a line.
double Shapes::stroke() const
{
    return std::max(1.0 * rule_, 0.052 * em_) * 1.08;
}

QPainterPath Shapes::sign(char16_t character) const
{
    const QRect minus = axisLine(centredLength(0.49));
    // Divides evenly, since centredLength() leaves an even rest: 7 − 1 gives arms of 3 on all four
    // sides.
    const int arm = (minus.width() - rule_) / 2;
    const int width = centredLength(0.51); // of a relation
    const QRectF square(0, axis() - width / 2.0, width, width);

    switch (character) {
    case u'−': return rectangles({minus});
    case u'+': return rectangles({minus, QRect(arm, minus.top() - arm, rule_, minus.width())});
    case u'=': {
        const int apart = dots(0.2);
        const QRect upper = axisLine(width).translated(0, -apart / 2);
        return rectangles({upper, upper.translated(0, apart)});
    }
    case u'<': return chevron(square);
    case u'>': return mirrored(chevron(square));
    case u'≤': return lessOrEqual(width);
    case u'≥': return mirrored(lessOrEqual(width));
    case u'∞': return infinity();
    case u'∪': return cup();
    // Any other character is undefined behaviour, so a sign that the parser learns to read needs a
    // case here as well.
    default: Q_UNREACHABLE();
    }
}

QPainterPath Shapes::chevron(const QRectF& frame) const
{
    const double thickness = 1.1 * stroke(); // measured upright, across a slanted stroke
    const double middle = frame.center().y();
    // Where the inner edges meet: they run parallel to the outer ones, one thickness further in. A
    // frame of 9 by 9 with a thickness of 1.2 gives 9 · 1.2 / 7.8, about 1.4. The frame must be
    // higher than the thickness.
    const double notch = frame.width() * thickness / (frame.height() - thickness);
    return polygon({{0, middle - thickness / 2},
                    frame.topRight(),
                    {frame.right(), frame.top() + thickness},
                    {notch, middle},
                    {frame.right(), frame.bottom() - thickness},
                    frame.bottomRight(),
                    {0, middle + thickness / 2}});
}

QPainterPath Shapes::lessOrEqual(int width) const
{
    const int height = centredLength(0.46);
    const int gap = dots(0.07);
    // The quarter dot settles ties upwards: −9.5 becomes −9.75 and rounds to −10.
    const int top = qRound(axis() - (height + gap + rule_) / 2.0 - 0.25);
    QPainterPath path = chevron(QRectF(0, top, width, height));
    path.addRect(0, top + height + gap, width, rule_);
    return path;
}

QPainterPath Shapes::infinity() const
{
    const double width = dots(0.71);
    const double pen = 0.8 * stroke(); // any heavier, and the loops fill up at small sizes
    const double reachX = (width - pen) / 2;
    const double reachY = (centredLength(0.38) - pen) / 2;
    const double crest = 0.58 * reachX;

    QPainterPath line(QPointF(width / 2, axis()));
    // Each pass draws one loop from the middle and back, the right one first. It comes in heading
    // up and left, the way the second one leaves, so the strokes cross without a kink.
    for (const double side : {1, -1}) {
        const auto at = [&](double x, double y) {
            return QPointF(width / 2 + side * x, axis() + y * reachY);
        };
        line.cubicTo(at(0.3 * crest, -0.55), at(0.6 * crest, -1), at(crest, -1));
        line.cubicTo(at(0.83 * reachX, -1), at(reachX, -0.55), at(reachX, 0));
        line.cubicTo(at(reachX, 0.55), at(0.83 * reachX, 1), at(crest, 1));
        line.cubicTo(at(0.6 * crest, 1), at(0.3 * crest, 0.55), at(0, 0));
    }
    line.closeSubpath();
    return QPainterPathStroker(QPen(Qt::black, pen)).createStroke(line);
}

QPainterPath Shapes::cup() const
{
    const int width = dots(0.56);
    const int top = -dots(0.6);
    const QRectF outer(0, -width, width, width);
    const QRectF inner = outer.adjusted(rule_, rule_, -rule_, -stroke());

    QPainterPath path(QPointF(0, top));
    // arcTo() first draws a line to the start of its arc, which makes the straight side. The outer
    // arc runs counter-clockwise from the left through the bottom, and the inner one back.
    path.arcTo(outer, 180, 180);
    path.lineTo(outer.right(), top);
    path.lineTo(inner.right(), top);
    path.arcTo(inner, 0, -180);
    path.lineTo(inner.left(), top);
    path.closeSubpath();
    return path;
}

QPainterPath Shapes::fence(char16_t character, int top, int bottom) const
{
    switch (character) {
    case u'|': return rectangles({QRect(0, top, rule_, bottom - top)});
    case u'(': return parenthesis(top, bottom);
    case u')': return mirrored(parenthesis(top, bottom));
    case u'[': return bracket(top, bottom);
    case u']': return mirrored(bracket(top, bottom));
    default: Q_UNREACHABLE();
    }
}

/// Two hooks that taper to their tips; in a tall parenthesis a straight piece joins them.
QPainterPath Shapes::parenthesis(int top, int bottom) const
{
    const double width = dots(0.26);
    const double belly = std::max(stroke(), 0.075 * em_);
    const double tip = 0.8 * stroke();
    // Up to 1.8 em the hooks meet and the straight piece has no length. At em 16, a height of 40
    // gives hooks of 14.4 with 11.2 between them.
    const double hook = std::min((bottom - top) / 2.0, 0.9 * em_);
    const double upper = top + hook;
    const double lower = bottom - hook;
    const double bend = 0.6 * hook;

    QPainterPath path(QPointF(width - tip / 2, top));
    path.quadTo(0, upper - bend, 0, upper);
    path.lineTo(0, lower);
    path.quadTo(0, lower + bend, width - tip / 2, bottom);
    path.lineTo(width, bottom - tip / 2);
    path.quadTo(belly, lower + bend, belly, lower);
    path.lineTo(belly, upper);
    path.quadTo(belly, upper - bend, width, top + tip / 2);
    path.closeSubpath();
    return path;
}

QPainterPath Shapes::bracket(int top, int bottom) const
{
    const int stem = std::min(dots(0.065), heaviest_);
    const int width = stem + std::max(2, dots(0.16));
    return rectangles({QRect(0, top, stem, bottom - top), QRect(0, top, width, rule_),
                       QRect(0, bottom - rule_, width, rule_)});
}

int Shapes::radicalWidth() const
{
    return dots(0.55);
}

QPainterPath Shapes::radical(int top, int barLength) const
{
    const double width = radicalWidth();
    const double thin = 0.95 * stroke();
    const double thick = 1.6 * stroke();
    const double foot = dots(0.06);
    // The shoulder lies 58% of the way up: between a foot at 1 and a top at −14 that is −7.7. The
    // width does not grow with the height, so a taller sign is steeper.
    const double shoulder = foot - 0.58 * (foot - top);
    const double tickX = 0.26 * width;
    const double footX = 0.56 * width;

    // One outline round all four strokes, clockwise from the free end of the tick.
    return polygon({{0, shoulder + 0.1 * em_},
                    {tickX, shoulder},
                    {footX, foot - 1.9 * thick},
                    {width - thin / 2, 1.0 * top},
                    {width + barLength, 1.0 * top},
                    {width + barLength, 1.0 * top + rule_},
                    {width + thin / 4, 1.0 * top + rule_},
                    {footX + thin / 4, foot},
                    {footX - thin / 2, foot},
                    {tickX - thick / 2, shoulder + 1.3 * thin},
                    {thin / 4, shoulder + 0.1 * em_ + thin / 2}});
}

} // namespace zuvi::formula
