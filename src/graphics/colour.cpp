/*
 * Turns the colours of a design into concrete ones and chooses the palette that the system colours
 * are read from. A fixed colour passes through resolve() unchanged, and a system one comes from
 * the active group of the scheme. Both functions use the same contrast check with black: it
 * decides when highlight text becomes white and when the desktop's scheme gives way to the light
 * one.
 */
#include "graphics/colour.h"

#include <cmath>

namespace zuvi {
namespace {

// Undoes the sRGB curve for a channel from 0 to 1, because luminance adds up linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

/// Whether the colour and black have the contrast of 4.5:1 that text needs.
bool contrastsWithBlack(const QColor& colour)
{
    const double luminance =
        0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    // Black has luminance 0, so a colour passes from 4.5 * 0.05 - 0.05 = 0.175 up.
    return (luminance + 0.05) / 0.05 >= 4.5;
}

} // namespace

QColor resolve(const Colour& colour, const QPalette& scheme)
{
    if (const auto* fixed = std::get_if<QColor>(&colour))
        return *fixed;

    const auto active = [&](QPalette::ColorRole role) { return scheme.color(QPalette::Active, role); };
    switch (std::get<SystemColour>(colour)) {
    case SystemColour::ButtonFace: return active(QPalette::Button);
    case SystemColour::ButtonText: return active(QPalette::ButtonText);
    case SystemColour::ButtonShadow: return active(QPalette::Dark);
    case SystemColour::WindowBackground: return active(QPalette::Base);
    case SystemColour::HighlightText:
        // Our highlight text stands on a black sky, and schemes with a pale highlight make it dark.
        const QColor text = active(QPalette::HighlightedText);
        return contrastsWithBlack(text) ? text : Qt::white;
    }
    Q_UNREACHABLE();
}

QPalette legibleScheme(const QPalette& desktop)
{
    if (contrastsWithBlack(resolve(SystemColour::ButtonFace, desktop)) &&
        contrastsWithBlack(resolve(SystemColour::WindowBackground, desktop)))
        return desktop;

    const QColor face(239, 239, 239);
    // Derives the other roles from the face, so the shades set below must come after it.
    QPalette light(face, face);
    light.setColor(QPalette::Dark, face.darker(150));
    light.setColor(QPalette::Shadow, face.darker(200));
    light.setColor(QPalette::Midlight, face.darker(118));
    light.setColor(QPalette::Highlight, QColor(48, 140, 198));
    light.setColor(QPalette::HighlightedText, Qt::white);
    return light;
}

} // namespace zuvi
