#include "graphics/font.h"

#include "graphics/units.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace zuvi {
namespace {

/// The typeface and its stand-ins, best first. Left to itself, the desktop picks far wider ones.
QStringList families(Typeface typeface)
{
    switch (typeface) {
    case Typeface::MsSansSerif: return {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
    case Typeface::BookmanOldStyle: return {"Bookman Old Style", "URW Bookman", "DejaVu Serif"};
    case Typeface::TimesNewRoman: return {"Times New Roman", "Liberation Serif", "DejaVu Serif"};
    }
    Q_UNREACHABLE();
}

QString installedFamily(Typeface typeface)
{
    const QStringList wanted = families(typeface);
    // QFontDatabase::hasFamily() runs through the desktop's substitution rules, and is far slower.
    const auto installed = [](const QString& family) { return !QFontDatabase::styles(family).isEmpty(); };
    const auto found = std::ranges::find_if(wanted, installed);
    return found != wanted.end() ? *found : wanted.first();
}

} // namespace

QFont widgetFont(const Font& font)
{
    QFont result(installedFamily(font.typeface));
    result.setPixelSize(qRound(font.points * pixelsPerPoint));
    result.setWeight(font.weight);
    result.setItalic(font.slant == Slant::Italic);
    return result;
}

QFont pictureFont(const Font& font, double density)
{
    QFont result = widgetFont(font);
    result.setPixelSize(qRound(font.points * pixelsPerPoint * density));
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

} // namespace zuvi
