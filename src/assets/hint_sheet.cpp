/*
 * Draws the reference card from a table of lines, whose pieces each have a span across the sheet.
 * Sheet turns the sheet's units into dots and writes the pieces, then adds the bar and the brace,
 * which are no characters. hintSheetText() reads the same table, so the painted words and the
 * reported ones can't drift apart.
 */
#include "assets/hint_sheet.h"

#include "formula/notation.h"
#include "formula/typesetter.h"
#include "graphics/font.h"

#include <QPainter>

namespace zuvi {
namespace {

constexpr Size naturalSize{9355, 2834};

/// The sheet is laid out in units of its own, about 1/600 inch: this many fill its natural width.
constexpr double unitsAcross = 3905;

struct Span {
    double from;
    double to;
};

// Title and Text are stretched to fill their span exactly, but for rounding. A Formula goes to the
// typesetter, which gets the span as its room.
enum class Kind { Title, Text, Formula };

/// Every piece is given its span, so that it keeps its place in any font.
struct Piece {
    Kind kind;
    QString words;
    Span span;
};

struct SheetLine {
    // In sheet units from the top. The natural height comes to 2834 * 3905 / 9355, or about 1183
    // units, so a baseline beyond that falls off the sheet.
    double baseline;
    std::vector<Piece> pieces;
};

std::vector<SheetLine> lines()
{
    using enum Kind;
    constexpr Span number{32, 124};

    // clang-format off
    return {
        { 110, {{Title, "Справка", {630, 1131}}}},

        { 231, {{Text, "x, если x", {448, 866}}, {Text, ">", {878, 929}}, {Text, "0", {940, 998}}}},
        { 363, {{Text, "1)", number}, {Formula, "|x| =", {156, 348}}}},
        { 515, {{Text, "-x, если x<0", {438, 1028}}}},

        { 790, {{Text, "2)", number}, {Formula, "√{x^2} = |x|", {156, 548}}}},
        { 957, {{Text, "3)", number}, {Formula, "|x| ≤ a,", {156, 448}},
                {Text, "=>", {480, 600}}, {Formula, "−a ≤ x ≤ a", {664, 1139}}}},
        {1123, {{Text, "4)", number}, {Formula, "|x| ≥ a", {156, 422}}, {Formula, "x ≤ −a", {582, 882}},
                {Text, "или", {914, 1095}}, {Formula, "x ≥ a", {1127, 1369}}}},
    };
    // clang-format on
}

/// A pen that writes in the sheet's units.
class Sheet {
public:
    // At density 1 a unit is 9355 / 15 / 3905, or about 0.16 dots, so the title's start at 630
    // lands on dot 101.
    Sheet(QPainter& painter, double density)
        : painter_(painter), density_(density),
          dotsPerUnit_(density * naturalSize.width / twipsPerPixel / unitsAcross)
    {
    }

    void write(const SheetLine& line)
    {
        const QColor darkBrown(102, 51, 0);
        constexpr Font titleFont{Typeface::BookmanOldStyle, 14, QFont::Light, Slant::Italic};
        constexpr Font textFont{Typeface::BookmanOldStyle, 12, QFont::Light};

        // text() and formula() both read baseline_, so it must be set before the first piece is
        // written.
        baseline_ = dots(line.baseline);
        for (const auto& [kind, words, span] : line.pieces) {
            switch (kind) {
            case Kind::Title: text(words, span, titleFont, darkBrown); break;
            case Kind::Text: text(words, span, textFont, Qt::black); break;
            case Kind::Formula: formula(words, span); break;
            }
        }
    }

    void bar(Span across, Span down)
    {
        // The width is the difference of two rounded ends, which keeps the bar in line with text
        // at the same units. The height is rounded as a thickness, so it doesn't vary with the
        // bar's place.
        painter_.fillRect(dots(across.from), dots(down.from), dots(across.to) - dots(across.from),
                          dots(down.to - down.from), Qt::black);
    }

    /// Opens to the right: its tip is at across.from, its two ends at across.to.
    void brace(Span across, Span down)
    {
        const int pen = dots(6);
        // Puts the middle of a stroke where both its edges fall on whole dots, which keeps
        // straight lines crisp. With a pen of 1 dot, 59.73 becomes 59.5, and the stroke fills
        // exactly dot 59.
        const auto sharp = [&](double units) { return qRound(units * dotsPerUnit_ - pen / 2.0) + pen / 2.0; };
        const QPointF tip(sharp(across.from), sharp((down.from + down.to) / 2));
        const double stem = sharp((across.from + across.to) / 2);
        // Mirrors the tip in the stem, so that the curls on both sides of it are equally wide even
        // after rounding.
        const double ends = 2 * stem - tip.x();
        // Whole dots, so that the ends are as sharp as the tip that they are measured from.
        const double reach = dots((down.to - down.from) / 2);
        const double curl = 31 * dotsPerUnit_;

        QPainterPath path;
        // Draws the upper half, then the lower one as its mirror image. Both start at the tip,
        // where the round caps cover the seam.
        for (const double side : {-1, 1}) {
            const auto at = [&](double x, double fromTip) { return QPointF(x, tip.y() + side * fromTip); };
            path.moveTo(tip);
            path.quadTo(at(stem, 0), at(stem, curl));
            path.lineTo(at(stem, reach - curl));
            path.quadTo(at(stem, reach), at(ends, reach));
        }
        painter_.strokePath(path, QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap));
    }

private:
    int dots(double units) const { return qRound(units * dotsPerUnit_); }

    void text(const QString& words, Span span, const Font& style, const QColor& colour)
    {
        QFont font = pictureFont(style, density_);
        const int width = dots(span.to) - dots(span.from);
        // The stretch is a percentage of the font's own width: words that measure 50 dots in a
        // span of 58 get 116.
        font.setStretch(qRound(100 * width / QFontMetricsF(font).horizontalAdvance(words)));
        painter_.setFont(font);
        painter_.setPen(colour);
        painter_.drawText(dots(span.from), baseline_, words);
    }

    void formula(QStringView notation, Span span)
    {
        // The height is that of the whole sheet, so in effect the span's width is what limits the
        // formula.
        const QSize room(dots(span.to) - dots(span.from), toDots(naturalSize.height, density_));
        const formula::Setting setting = formula::typeset(formula::parse(notation), {}, density_, room);
        // Uses the line's baseline and not the one in the setting, so that formulas stand level
        // with the words beside them.
        formula::paint(painter_, setting.box, {dots(span.from), baseline_});
    }

    QPainter& painter_;
    double density_;
    double dotsPerUnit_;
    int baseline_ = 0;
};

void paintSheet(QPainter& painter, double density)
{
    Sheet sheet(painter, density);
    for (const SheetLine& line : lines())
        sheet.write(line);
    sheet.bar({876, 936}, {243, 249}); // under the ">", which makes it "greater or equal"
    // Joins the two cases of |x|. Its tip, halfway down at 337.5, points at the "|x| =" on the
    // baseline 363.
    sheet.brace({374, 449}, {150, 525});
}

} // namespace

Picture hintSheet()
{
    return {naturalSize, paintSheet};
}

QList<QStringList> hintSheetText()
{
    QList<QStringList> text;
    for (const SheetLine& line : lines()) {
        QStringList& pieces = text.emplace_back();
        for (const Piece& piece : line.pieces)
            pieces << piece.words;
    }
    return text;
}

} // namespace zuvi
