#pragma once

#include "formula/typesetter.h"
#include "graphics/picture.h"

#include <QStringView>

#include <variant>

namespace zuvi {

/// Set from the notation of formula/notation.h.
struct Typeset {
    Point corner; ///< the top-left one of the formula's margin
    formula::Scale scale;
};

/// Written as it stands, in one upright font.
struct PlainText {
    Point baseline; ///< its left end
    double points;
};

/// What an exercise picture or an answer picture shows.
struct Formula {
    QStringView name;
    QStringView text;
    std::variant<Typeset, PlainText> form;
    Size naturalSize;
};

const Formula& formulaNamed(QStringView name);

/// Its ink keeps clear of the edges of `shown`, the top-left part of the picture that can be seen.
Picture formulaPicture(const Formula& formula, Size shown);

} // namespace zuvi
