/*
 * Typesets a parsed formula into one box that fits a given room, by trying sizes and spacings
 * until one fits. atoms() turns a row into boxes with blanks, recursing into fences, fractions,
 * radicals and superscripts, and joined() sets them side by side on the baseline. A Type caches
 * the characters of one size; a Typesetter borrows it and adds the spread and spacing of one try.
 */
#include "formula/typesetter.h"

#include "formula/shapes.h"
#include "graphics/failure.h"
#include "graphics/font.h"
#include "graphics/units.h"

#include <QRawFont>

#include <algorithm>
#include <map>
#include <span>

namespace zuvi::formula {
namespace {

constexpr double fullPoints = 12;
constexpr double scriptPoints = 7;

// Lengths in ems.
constexpr double leftMargin = 0.16;
constexpr double topMargin = 0.2;
constexpr double lineAscent = 0.7;
constexpr double lineDescent = 0.2;
constexpr double fenceOverhang = 0.13;
constexpr double fractionClearance = 0.22;
constexpr double fractionOverhang = 0.09;
constexpr double radicalClearance = 0.15;
constexpr double radicalInset = 0.11;
constexpr double digitWidth = 0.5;
constexpr double superscriptRise = 0.45;

// The blank on either side of something's ink, in ems.
constexpr double besideFence = 0.06;
constexpr double besideBar = 0.07;
constexpr double besideFraction = 0.08;
constexpr double besideRadical = 0.04;
constexpr double besideSuperscript = 0.02;

constexpr double beside(Role role)
{
    switch (role) {
    case Role::Digit: return 0.035;
    case Role::Letter: return 0.03;
    case Role::Infinity: return 0.04;
    case Role::Sign: return 0.05;
    case Role::Punctuation: return 0.07;
    case Role::Operator:
    case Role::Union: return 0.2;
    case Role::Relation: return 0.27;
    }
    Q_UNREACHABLE();
}

/// The characters of one size. Each is made once, however often a formula is tried.
class Type {
public:
    Type(double em, double density) : em_(em), density_(density), shapes_(em, density) {}

    // Scales the current size, so an exponent within an exponent shrinks twice: 12 points, 7, then
    // about 4.1.
    Type script() const { return {em_ * scriptPoints / fullPoints, density_}; }

    double em() const { return em_; }
    const Shapes& shapes() const { return shapes_; }

    const Box& character(const Symbol& symbol)
    {
        // The key is the character alone, which holds as long as no character is drawn differently
        // in two roles; a plus is the same as sign and operator. References into a map stay valid
        // when it grows.
        const auto [entry, isNew] = characters_.try_emplace(symbol.character);
        if (isNew)
            entry->second = make(symbol);
        return entry->second;
    }

private:
    Box make(const Symbol& symbol)
    {
        switch (symbol.role) {
        case Role::Letter: return {face(Slant::Italic), symbol.character};
        case Role::Digit:
        case Role::Punctuation: return {face(Slant::Upright), symbol.character};
        default: return Box(shapes_.sign(symbol.character));
        }
    }

    /// Unlike a QFont, a raw font takes sizes between whole dots.
    const QRawFont& face(Slant slant)
    {
        QRawFont& font = faces_[slant];
        if (!font.isValid()) {
            font = QRawFont::fromFont(
                pictureFont({Typeface::TimesNewRoman, fullPoints, QFont::Normal, slant}, 1));
            font.setPixelSize(em_);
        }
        return font;
    }

    double em_;
    double density_;
    Shapes shapes_;
    std::map<Slant, QRawFont> faces_;
    std::map<char16_t, Box> characters_;
};

/// A box in a row, with the blanks that it wants before and after it, in dots.
struct Atom {
    Box box;
    double before;
    double after = before;
};

using Nodes = std::span<const Node>;
using Atoms = std::vector<Atom>;

/// The digits that some nodes begin with, and the decimal comma among them.
Nodes leadingNumber(Nodes nodes)
{
    const auto is = [&](std::size_t at, QStringView characters) {
        const auto* symbol = at < nodes.size() ? std::get_if<Symbol>(&nodes[at].value) : nullptr;
        return symbol && characters.contains(symbol->character);
    };
    constexpr QStringView digits = u"0123456789";
    std::size_t length = 0;
    // A comma counts only after a digit and before another: 2,5 is one number, but the last comma
    // of x≤3, is left for an atom of its own.
    while (is(length, digits) || (length > 0 && is(length, u",") && is(length + 1, digits)))
        ++length;
    return nodes.first(length);
}

class Typesetter {
public:
    /// `spread` is the scale across over the scale down; `spacing` is the share of every blank to keep.
    Typesetter(Type& type, double spread, double spacing)
        : type_(type), shapes_(type.shapes()), spread_(spread), spacing_(spacing)
    {
    }

    Setting formula(const Row& content) const
    {
        Box box;
        box.add(row(content), {shapes_.dots(leftMargin * spread_), 0});
        // lineTop() is negative, so this is the margin plus the height above the baseline: 3 + 11
        // = 14 dots at em 16 if nothing rises above lineAscent.
        const int baseline = shapes_.dots(topMargin) - lineTop(box);
        return {std::move(box), baseline};
    }

private:
    Box row(const Row& content) const { return joined(atoms(content)); }

    Atoms atoms(Nodes rest) const
    {
        Atoms result;
        while (!rest.empty()) {
            const Nodes digits = leadingNumber(rest);
            if (digits.empty())
                std::visit([&](const auto& value) { this->append(result, value); }, rest.front().value);
            else
                result.push_back(number(digits));
            rest = rest.subspan(std::max<std::size_t>(digits.size(), 1));
        }
        return result;
    }

    /// A number is spread as one character, or 12 would read as 1 and 2.
    Atom number(Nodes digits) const
    {
        const Typesetter unspread(type_, 1, spacing_);
        Atoms line;
        for (const Node& digit : digits)
            unspread.append(line, std::get<Symbol>(digit.value));
        return spread({joined(line), line.front().before, line.back().after});
    }

    /// Each gap is rounded on its own, so that equal blanks come out equal.
    static Box joined(const Atoms& atoms)
    {
        Box box;
        const Atom* previous = nullptr;
        for (const Atom& atom : atoms) {
            // The blanks before the first atom and after the last are left out, so the caller adds
            // whatever margin it wants.
            box.add(atom.box, {previous ? box.width() + gap(previous->after + atom.before) : 0, 0});
            previous = &atom;
        }
        return box;
    }

    void append(Atoms& line, const Symbol& symbol) const
    {
        const Box& box = type_.character(symbol);
        // The slim 1 takes as much room as any other digit.
        const double padding = symbol.role == Role::Digit ? (digitWidth - box.width() / type_.em()) / 2 : 0;
        // A 1 with 4 dots of ink at em 16 gets (0.5 − 0.25) / 2 = 0.125 em, or 2 dots, on each
        // side: 8 in all, half an em. A wide digit falls back on the blank of its role.
        line.push_back(character(box, std::max(beside(symbol.role), padding)));
    }

    void append(Atoms& line, const Fenced& fenced) const
    {
        // Joined below only to measure its height. The atoms go into the line one by one, so that
        // the gaps next to the fences count the blanks on both sides.
        const Atoms content = atoms(fenced.content);
        const Box extent = joined(content);
        // At em 16 plain content gives −11 − 2 = −13 here and 3 + 2 = 5 below. A fence inside
        // makes the outer one taller, as its ink counts in extent.
        const int top = lineTop(extent) - shapes_.dots(fenceOverhang);
        const int bottom = std::max(extent.bottom(), shapes_.dots(lineDescent)) + shapes_.dots(fenceOverhang);
        const auto fence = [&](char16_t which) {
            return character(Box(shapes_.fence(which, top, bottom)), which == u'|' ? besideBar : besideFence);
        };
        line.push_back(fence(fenced.open));
        line.insert(line.end(), content.begin(), content.end());
        line.push_back(fence(fenced.close));
    }

    void append(Atoms& line, const Fraction& fraction) const
    {
        const Box above = row(fraction.numerator);
        const Box below = row(fraction.denominator);
        const int width = std::max(above.width(), below.width()) + 2 * gap(blank(fractionOverhang));
        const QRect bar = shapes_.axisLine(width);
        const int clearance = shapes_.dots(fractionClearance);

        QPainterPath outline;
        outline.addRect(bar);
        Box box(outline);
        // Both offsets start from the ink, not the baseline, and leave exactly the clearance
        // between it and the bar. An odd dot left over in centring goes to the right.
        const QPoint up((width - above.width()) / 2, box.top() - clearance - above.bottom());
        const QPoint down((width - below.width()) / 2, box.bottom() + clearance - below.top());
        box.add(above, up);
        box.add(below, down);
        line.push_back({box, blank(besideFraction)});
    }

    void append(Atoms& line, const Radical& radical) const
    {
        const Box radicand = row(radical.radicand);
        const int inset = gap(blank(radicalInset));
        // The upper edge of the bar, so its thickness and the clearance both lie below: −11 − 2 −
        // 1 = −14 at em 16.
        const int top = lineTop(radicand) - shapes_.dots(radicalClearance) - shapes_.rule();

        Box box(shapes_.radical(top, radicand.width() + 2 * inset));
        box.add(radicand, {shapes_.radicalWidth() + inset, 0});
        line.push_back({box, blank(besideRadical)});
    }

    void append(Atoms& line, const Superscript& superscript) const
    {
        // The script typesetter keeps a reference to this Type, which therefore has to be declared
        // first; the box copies its marks and outlives both.
        Type smaller = type_.script();
        const Typesetter script(smaller, spread_, spacing_);
        Box box;
        // The rise counts in the em of the line, not of the script, and takes no account of how
        // tall the base is.
        box.add(script.row(superscript.content), {0, -shapes_.dots(superscriptRise)});
        line.push_back({box, blank(besideSuperscript)});
    }

    Atom character(const Box& box, double blankEms) const
    {
        return spread({box, blankEms * type_.em() * spacing_});
    }

    /// Ink keeps its width at any spread: what it would have gained goes to its blanks.
    Atom spread(const Atom& atom) const
    {
        // At full spacing the atom takes spread times its room: with a spread of 1.2, 10 dots of
        // ink and blanks of 2, the gain is 1, each blank 3.4 and the whole 16.8, or 1.2 · 14.
        const double gain = spacing_ * (spread_ - 1) * atom.box.width() / 2;
        return {atom.box, atom.before * spread_ + gain, atom.after * spread_ + gain};
    }

    // For atoms whose contents are already spread, so it adds no gain for ink.
    double blank(double ems) const { return ems * type_.em() * spread_ * spacing_; }

    // A spread under 1 can shrink blanks to nothing or below; one dot still keeps the ink apart.
    static int gap(double blank) { return std::max(1, qRound(blank)); }

    /// A line of small letters is as tall as a line of digits.
    int lineTop(const Box& box) const { return std::min(box.top(), -shapes_.dots(lineAscent)); }

    Type& type_;
    const Shapes& shapes_;
    double spread_;
    double spacing_;
};

} // namespace

Setting typeset(const Row& formula, Scale scale, double density, QSize room)
{
    const double fullEm = fullPoints * pixelsPerPoint * density * scale.down / 100;

    // Steps of 4 from 100 end at 52, the smallest size tried. The size goes down only after all 15
    // spacings fail, so tighter blanks are preferred to smaller characters; a formula that is too
    // tall gains only from the size.
    for (int size = 100; size >= 50; size -= 4) {
        Type type(fullEm * size / 100, density);
        for (int spacing = 100; spacing >= 30; spacing -= 5) {
            Setting setting = Typesetter(type, scale.across / scale.down, spacing / 100.0).formula(formula);
            if (setting.box.width() <= room.width() &&
                setting.baseline + setting.box.bottom() <= room.height())
                return setting;
        }
    }
    throw Failure("Формула не помещается в отведённое ей место.");
}

} // namespace zuvi::formula
