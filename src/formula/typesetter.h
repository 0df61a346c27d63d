#pragma once

#include "formula/box.h"
#include "formula/tree.h"

namespace zuvi::formula {

/// In per cent of a formula's own size, which is 12 points. The scale down sizes the characters; the
/// scale across only moves them.
struct Scale {
    double across = 100;
    double down = 100;
};

struct Setting {
    Box box;      ///< x = 0 is the left edge of the formula's margin
    int baseline; ///< how far the baseline lies below the top edge of that margin
};

/// Sets a formula so that its margin and its ink stay within `room`, in dots. One that is too large is
/// set tighter and, only if that is not enough, smaller. No two of its marks touch.
Setting typeset(const Row& formula, Scale scale, double density, QSize room);

} // namespace zuvi::formula
