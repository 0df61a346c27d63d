#pragma once

#include <QFont>

namespace zuvi {

enum class Typeface { MsSansSerif, BookmanOldStyle, TimesNewRoman };
enum class Slant { Upright, Italic };

struct Font {
    Typeface typeface = Typeface::MsSansSerif;
    double points = 8.25;
    QFont::Weight weight = QFont::Normal;
    Slant slant = Slant::Upright;
};

/// The font for a widget: in the named typeface, or in the best stand-in that is installed.
QFont widgetFont(const Font& font);

/// The same for a picture, which is painted in dots and on no background of its own.
QFont pictureFont(const Font& font, double density);

} // namespace zuvi
