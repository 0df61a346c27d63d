#pragma once

#include "formula/tree.h"

#include <QStringView>

namespace zuvi::formula {

/// Reads a formula written on one line:
///
///     0 … 9  x  a  ∞  −  +  =  <  >  ≤  ≥  ∪  ;  ,     stand for themselves; the minus is U+2212
///     |A|                                            absolute value
///     (A)  [A]  (A]  [A)                             fences
///     {N}/{D}                                        fraction; 2{1}/{6} is a mixed number
///     √{R}                                           square root
///     x^2  x^{A}                                     superscript
///
/// Blanks are for reading only. Anything else throws a Failure that names the position, counted from 1.
Row parse(QStringView notation);

} // namespace zuvi::formula
