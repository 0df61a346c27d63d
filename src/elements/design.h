#pragma once

#include "graphics/colour.h"
#include "graphics/font.h"
#include "graphics/picture.h"
#include "graphics/units.h"

#include <QString>

#include <variant>
#include <vector>

// A window and its elements as plain data. Positions are measured from the top-left corner of the client
// area, which lies below the menu bar. Properties of a design, and the operations named after them, are
// written with a capital.

namespace zuvi {

/// The width of a sunken edge, which lies inside its element's rectangle.
constexpr Twips edgeWidth = 2 * twipsPerPixel;

constexpr Size insideEdge(Rect rect)
{
    return {rect.width - 2 * edgeWidth, rect.height - 2 * edgeWidth};
}

enum class Border { None, Sunken };
enum class Align { Left, Right, Centred };
enum class Backing { Transparent, Opaque };
enum class State { Normal, Maximised };

// The surface layer: painted on the window itself, beneath the windowed layer, and deaf to input.

struct Label {
    QString name;
    Rect rect;
    int TabIndex = 0;
    QString Caption{};
    Colour BackColor = SystemColour::ButtonFace;
    Colour ForeColor = SystemColour::ButtonText;
    Border BorderStyle = Border::None;
    Align Alignment = Align::Left;
    Backing BackStyle = Backing::Opaque;
    zuvi::Font Font{};
};

struct Line {
    QString name;
    Point from;
    Point to;
    Colour BorderColor;
    int BorderWidth = 1; ///< in pixels
};

struct Image {
    QString name;
    Rect rect;
    zuvi::Picture Picture;
};

// The windowed layer: takes clicks and the keyboard focus.

struct TickBox {
    QString name;
    Rect rect;
    int TabIndex = 0;
};

struct PushButton {
    QString name;
    Rect rect;
    int TabIndex = 0;
    QString Caption{};
    zuvi::Font Font{};
};

/// Shows a picture inside a sunken edge.
struct Container {
    QString name;
    Rect rect;
    int TabIndex = 0;
    Colour BackColor = SystemColour::WindowBackground;
    zuvi::Picture Picture;
};

using Element = std::variant<Label, Line, Image, TickBox, PushButton, Container>;

struct MenuEntry {
    QString name;
    QString Caption;
    std::vector<MenuEntry> entries{};
};

struct Design {
    QString name;
    QString Caption;
    Colour BackColor = SystemColour::ButtonFace;
    State WindowState = State::Normal;
    Size clientArea;
    std::vector<Element> elements{}; ///< within each layer, the first is topmost
    std::vector<MenuEntry> menu{};
};

} // namespace zuvi
