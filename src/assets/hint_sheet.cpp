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

/// A pen that writes the sheet line by line. Every piece is given its span, so that it keeps its place
/// in any font.
class Sheet {
public:
    Sheet(QPainter& painter, double density)
        : painter_(painter), density_(density),
          dotsPerUnit_(density * naturalSize.width / twipsPerPixel / unitsAcross)
    {
    }

    Sheet& line(double baseline)
    {
        baseline_ = dots(baseline);
        return *this;
    }

    Sheet& title(const QString& words, Span span)
    {
        const QColor darkBrown(102, 51, 0);
        return write(words, span, {Typeface::BookmanOldStyle, 14, QFont::Light, Slant::Italic}, darkBrown);
    }

    Sheet& text(const QString& words, Span span)
    {
        return write(words, span, {Typeface::BookmanOldStyle, 12, QFont::Light}, Qt::black);
    }

    Sheet& formula(QStringView notation, Span span)
    {
        const QSize room(dots(span.to) - dots(span.from), toDots(naturalSize.height, density_));
        const formula::Setting setting = formula::typeset(formula::parse(notation), {}, density_, room);
        formula::paint(painter_, setting.box, {dots(span.from), baseline_});
        return *this;
    }

    void bar(Span across, Span down)
    {
        painter_.fillRect(dots(across.from), dots(down.from), dots(across.to) - dots(across.from),
                          dots(down.to - down.from), Qt::black);
    }

    /// Opens to the right: its tip is at across.from, its two ends at across.to.
    void brace(Span across, Span down)
    {
        const int pen = dots(6);
        const auto sharp = [&](double units) { return qRound(units * dotsPerUnit_ - pen / 2.0) + pen / 2.0; };
        const QPointF tip(sharp(across.from), sharp((down.from + down.to) / 2));
        const double stem = sharp((across.from + across.to) / 2);
        const double ends = 2 * stem - tip.x();
        const double reach = dots((down.to - down.from) / 2);
        const double curl = 31 * dotsPerUnit_;

        QPainterPath path;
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

    Sheet& write(const QString& words, Span span, const Font& style, const QColor& colour)
    {
        QFont font = pictureFont(style, density_);
        const int width = dots(span.to) - dots(span.from);
        font.setStretch(qRound(100 * width / QFontMetricsF(font).horizontalAdvance(words)));
        painter_.setFont(font);
        painter_.setPen(colour);
        painter_.drawText(dots(span.from), baseline_, words);
        return *this;
    }

    QPainter& painter_;
    double density_;
    double dotsPerUnit_;
    int baseline_ = 0;
};

void paintSheet(QPainter& painter, double density)
{
    constexpr Span number{32, 124};

    // clang-format off
    Sheet sheet(painter, density);
    sheet.line(110).title("Справка", {630, 1131});

    sheet.line(231).text("x, если x", {448, 866}).text(">", {878, 929}).text("0", {940, 998});
    sheet.bar({876, 936}, {243, 249}); // under the ">", which makes it "greater or equal"
    sheet.line(363).text("1)", number).formula(u"|x| =", {156, 348});
    sheet.line(515).text("-x, если x<0", {438, 1028});
    sheet.brace({374, 449}, {150, 525});

    sheet.line(790).text("2)", number).formula(u"√{x^2} = |x|", {156, 548});

    sheet.line(957).text("3)", number).formula(u"|x| ≤ a,", {156, 448})
                   .text("=>", {480, 600}).formula(u"−a ≤ x ≤ a", {664, 1139});

    sheet.line(1123).text("4)", number).formula(u"|x| ≥ a", {156, 422})
                    .formula(u"x ≤ −a", {582, 882}).text("или", {914, 1095}).formula(u"x ≥ a", {1127, 1369});
    // clang-format on
}

} // namespace

Picture hintSheet()
{
    return {naturalSize, paintSheet};
}

} // namespace zuvi
