#pragma once

#include <array>

namespace zuvi {

/// An answer button, and the number of the cell whose exercise it answers.
struct KeyRow {
    const char* button;
    int cell;
};

// clang-format off
inline constexpr std::array<KeyRow, 16> answerKey{{
    {"Command1", 11},    {"Command9",   6},
    {"Command2",  7},    {"Command10", 10},
    {"Command3",  4},    {"Command11", 15},
    {"Command4",  1},    {"Command12", 12},
    {"Command5",  8},    {"Command13",  2},
    {"Command6",  5},    {"Command14",  3},
    {"Command7", 14},    {"Command15", 13},
    {"Command8", 16},    {"Command16",  9},
}};
// clang-format on

} // namespace zuvi
