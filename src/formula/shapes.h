#pragma once

#include <QPainterPath>

namespace zuvi::formula {

/// The signs, fences and lines of a formula at one size, as outlines fitted to the grid of dots.
///
/// No free font has them all in fitting widths, and a font's signs blur at small sizes. These follow the
/// proportions of the typeface Symbol, and their level and upright strokes are always sharp.
/// Every outline begins at x = 0; the baseline is y = 0, and y grows downwards.
class Shapes {
public:
    /// `em` is the font size in dots, and `density` the number of dots to a pixel.
    Shapes(double em, double density);

    /// A length in ems as whole dots, and never as none.
    int dots(double ems) const;

    /// The thickness of a line.
    int rule() const { return rule_; }

    /// One of − + = < > ≤ ≥ ∞ ∪.
    QPainterPath sign(char16_t character) const;

    /// One of | ( ) [ ], from one grid line down to another.
    QPainterPath fence(char16_t character, int top, int bottom) const;

    /// A level line at the height of the minus sign.
    QRect axisLine(int width) const;

    int radicalWidth() const;

    /// The radical sign, with a bar that goes on for `barLength` after radicalWidth().
    QPainterPath radical(int top, int barLength) const;

private:
    int centredLength(double ems) const;
    double axis() const;
    double stroke() const;

    QPainterPath chevron(const QRectF& frame) const;
    QPainterPath lessOrEqual(int width) const;
    QPainterPath infinity() const;
    QPainterPath cup() const;
    QPainterPath parenthesis(int top, int bottom) const;
    QPainterPath bracket(int top, int bottom) const;

    double em_;
    int heaviest_; ///< of a straight line
    int rule_;
};

} // namespace zuvi::formula
