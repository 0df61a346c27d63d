#pragma once

#include <QImage>
#include <QList>

#include <functional>

namespace zuvi::test {

/// The bounds of every connected patch of ink on a transparent image, from left to right. Dots that meet
/// at a corner are connected.
QList<QRect> patches(const QImage& image);

/// The bounds of all ink on a transparent image.
QRect inkBounds(const QImage& image);

/// The bounds of the dots within `area` whose colour passes a test.
QRect boundsOf(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& wanted);

} // namespace zuvi::test
