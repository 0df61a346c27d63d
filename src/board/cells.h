#pragma once

#include <array>

namespace zuvi {

/// The names of the three elements of an exercise cell.
struct Cell {
    const char* frame;
    const char* tickBox;
    const char* picture;
};

// clang-format off
/// Row by row from the top left, four to a row.
inline constexpr std::array<Cell, 16> cells{{
    {"Label1",  "Check1",  "OLE2"},
    {"Label2",  "Check2",  "OLE3"},
    {"Label6",  "Check3",  "OLE34"},
    {"Label13", "Check4",  "OLE4"},

    {"Label4",  "Check5",  "OLE5"},
    {"Label5",  "Check6",  "OLE6"},
    {"Label3",  "Check7",  "OLE7"},
    {"Label14", "Check8",  "OLE8"},

    {"Label7",  "Check9",  "OLE9"},
    {"Label8",  "Check10", "OLE10"},
    {"Label9",  "Check11", "OLE11"},
    {"Label15", "Check12", "OLE12"},

    {"Label10", "Check13", "OLE25"},
    {"Label11", "Check14", "OLE26"},
    {"Label12", "Check15", "OLE27"},
    {"Label16", "Check16", "OLE28"},
}};
// clang-format on

/// Cells are numbered from 1.
constexpr const Cell& cellNumber(int number)
{
    return cells.at(number - 1);
}

} // namespace zuvi
