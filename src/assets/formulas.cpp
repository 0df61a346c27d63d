/*
 * Turns the formulas of the exercises and answers into pictures. formulaNamed() finds an entry of
 * the fixed table by its picture's name, and formulaPicture() wraps it in a Picture whose paint
 * function does the drawing later. The entry's form decides the path: Typeset is parsed, fitted to
 * its room and painted, while PlainText is a single drawText. Places and sizes stay in twips until
 * painting, when the density is known.
 */
#include "assets/formulas.h"

#include "formula/notation.h"
#include "graphics/failure.h"
#include "graphics/font.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace zuvi {
namespace {

// clang-format off
constexpr std::array formulas{
    // The exercises, cell by cell.                               place     scale            natural size
    Formula{u"OLE2",  u"|x−3| < 5",                       Typeset{{0, 0}, {131.9, 133.5}},     {9355, 1215}},
    Formula{u"OLE3",  u"|5−x| ≥ 3",                       Typeset{{0, 0}, {131.8, 133.5}},     {3385, 1020}},
    Formula{u"OLE34", u"|x−8| > 2x−20",                   Typeset{{0, 0}, {127.3, 128.3}},     {1966, 780}},
    Formula{u"OLE4",  u"x+|2x+1| < 2x+10",                Typeset{{0, 140}, {100, 100}},       {9355, 932}},
    Formula{u"OLE5",  u"|2x−8|+x ≤ 4",                    Typeset{{0, 0}, {125.4, 127.0}},     {1786, 960}},
    Formula{u"OLE6",  u"|3−x|−x ≤ 5",                     Typeset{{0, 0}, {125.1, 126.3}},     {1606, 840}},
    Formula{u"OLE7",  u"|x^2−3| ≤ 2",                     Typeset{{0, 0}, {117.2, 116.4}},     {1246, 5826}},
    Formula{u"OLE8",  u"|x^2+3| > 4",                     Typeset{{0, 0}, {115.1, 114.3}},     {1246, 767}},
    Formula{u"OLE9",  u"|x+1|−|2−x| < x",                 Typeset{{120, 70}, {100, 100}},      {2425, 858}},
    Formula{u"OLE10", u"|x−6| < |3−2x|",                  Typeset{{0, 0}, {120.4, 122.0}},     {1786, 735}},
    Formula{u"OLE11", u"|{x−3}/{2}| ≤ 5",                 Typeset{{120, 70}, {108.7, 107.2}},  {2425, 798}},
    Formula{u"OLE12", u"|{2x+5}/{x−3}| > 1",              Typeset{{60, 0}, {115.1, 114.7}},    {2425, 780}},
    Formula{u"OLE25", u"2x+|x+1| ≤ 3",                    Typeset{{0, 0}, {110.8, 112.5}},     {1531, 1215}},
    Formula{u"OLE26", u"|2x−3|+3x > 8",                   Typeset{{0, 0}, {119.2, 120.3}},     {1816, 1215}},
    Formula{u"OLE27", u"|2x+4|−|x−1| ≤ 2",                Typeset{{0, 0}, {106.6, 108.3}},     {1921, 1380}},
    Formula{u"OLE28", u"|{x+2}/{x−3}| ≥ 5",               Typeset{{0, 0}, {115.3, 114.4}},     {1156, 1095}},

    // The answers, button by button. Two are plain text, which is written as it stands and never fitted.
    Formula{u"OLE24", u"[−7;13]",                         Typeset{{420, 0}, {125.1, 126.2}},   {1810, 615}},
    Formula{u"OLE21", u"[−√{5};−1] ∪ [1;√{5}]",           Typeset{{0, 0}, {91.3, 91.3}},       {1561, 615}},
    Formula{u"OLE15", u"(−3{2}/{3};9)",                   Typeset{{640, 0}, {92.4, 79.6}},     {1810, 541}},
    Formula{u"OLE14", u"(-2;8)",                          PlainText{{560, 292}, 16},           {9355, 644}},
    Formula{u"OLE20", u"(−∞;−1) ∪ (1;+∞)",                Typeset{{0, 0}, {93.0, 95.3}},       {1561, 615}},
    Formula{u"OLE18", u"4",                               PlainText{{960, 218}, 12},           {1705, 495}},
    Formula{u"OLE31", u"(2,2;+∞)",                        Typeset{{480, 0}, {123.4, 124.4}},   {1810, 495}},
    Formula{u"OLE33", u"[2{1}/{6};3) ∪ (3;4{1}/{4}]",     Typeset{{180, 0}, {84.1, 83.2}},     {1810, 615}},
    Formula{u"OLE19", u"[−1;+∞)",                         Typeset{{480, 0}, {132.4, 133.5}},   {2839, 1041}},
    Formula{u"OLE23", u"(−∞;−3) ∪ (3;+∞)",                Typeset{{0, 0}, {100, 100}},         {1681, 615}},
    Formula{u"OLE32", u"[−7;−{1}/{3}]",                   Typeset{{640, 0}, {85.0, 84.4}},     {1810, 574}},
    Formula{u"OLE29", u"(−∞;−8) ∪ (−{2}/{3};3) ∪ (3;+∞)", Typeset{{0, 0}, {67.0, 66.3}},       {1816, 615}},
    Formula{u"OLE16", u"(−∞;2] ∪ [8;+∞)",                 Typeset{{0, 0}, {100, 100}},         {1560, 340}},
    Formula{u"OLE17", u"(−∞;12)",                         Typeset{{560, 0}, {108.7, 72.8}},    {1810, 615}},
    Formula{u"OLE30", u"(−∞;{2}/{3}]",                    Typeset{{660, 0}, {87.3, 86.8}},     {1810, 615}},
    Formula{u"OLE22", u"(−3;1) ∪ (3;+∞)",                 Typeset{{60, 0}, {104.2, 107.6}},    {1810, 615}},
};
// clang-format on

/// How far ink may reach: it stops a pixel short of the picture's own end, and two short of an edge that
/// the pupil sees.
constexpr Twips reach(Twips natural, Twips shown)
{
    // The stricter limit wins. With 15 twips to the pixel, a natural width of 1560 shown 1600 wide
    // gives min(1545, 1570) = 1545.
    return std::min(natural - twipsPerPixel, shown - 2 * twipsPerPixel);
}

Picture picture(const Formula& formula, const Typeset& form, Size shown)
{
    // The room is measured from the formula's corner, so the corner's offset comes off the reach.
    // For OLE11, 798 twips high with its corner at y = 70, a shown height of 813 or more leaves
    // 798 - 15 - 70 = 713.
    const Size room{reach(formula.naturalSize.width, shown.width) - form.corner.x,
                    reach(formula.naturalSize.height, shown.height) - form.corner.y};
    // Captures by value, because the function outlives this call and its reference parameters. The
    // notation is parsed at each painting, so a mistake in the table comes to light only when the
    // picture is painted.
    const auto paint = [=](QPainter& painter, double density) {
        try {
            const auto [box, baseline] =
                formula::typeset(formula::parse(formula.text), form.scale, density, toDots(room, density));
            // The baseline is counted from the top of the formula's margin, so adding it to the
            // corner gives the point where painting starts.
            formula::paint(painter, box, toDots(form.corner, density) + QPoint(0, baseline));
        } catch (const Failure& failure) {
            // The inner message doesn't say which entry failed, so the picture's name is put
            // before it.
            throw Failure(QString("Картинка %1. %2").arg(formula.name, QString(failure.what())));
        }
    };
    return {formula.naturalSize, paint, Inks::Black};
}

// The unused size keeps the signature equal to the other overload's, so that formulaPicture() can
// call either one in the same way.
Picture picture(const Formula& formula, const PlainText& form, Size /*shown*/)
{
    // The text is copied into a string of its own, as drawText takes a QString. The form is copied
    // too, since painting comes after this call has returned.
    const auto paint = [form, text = formula.text.toString()](QPainter& painter, double density) {
        painter.setFont(pictureFont({Typeface::TimesNewRoman, form.points}, density));
        painter.drawText(toDots(form.baseline, density), text);
    };
    return {formula.naturalSize, paint, Inks::Black};
}

} // namespace

const Formula& formulaNamed(QStringView name)
{
    // Names must be unique in the table: of two equal ones, the first is found and the second is
    // out of reach.
    const auto* found = std::ranges::find(formulas, name, &Formula::name);
    if (found == formulas.end())
        throw Failure(QString("Нет формулы для картинки %1.").arg(name));
    // The table lives as long as the program, so the reference stays valid.
    return *found;
}

Picture formulaPicture(const Formula& formula, Size shown)
{
    // The form's type picks the overload of picture(). A new alternative in Formula::form needs an
    // overload of its own, or this doesn't compile.
    return std::visit([&](const auto& form) { return picture(formula, form, shown); }, formula.form);
}

} // namespace zuvi
