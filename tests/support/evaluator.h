#pragma once

#include "formula/tree.h"
#include "support/exact_number.h"

#include <QString>

#include <optional>
#include <span>

// Reads formulas as mathematics. What it can't work out exactly, it refuses with a std::exception that
// says why.

namespace zuvi::test {

using Nodes = std::span<const formula::Node>;

/// Stands for ∞, far beyond any number on the board.
inline const Exact infinity = 10'000;

struct Letters {
    Exact x;
    std::optional<Exact> a{};
};

/// Takes plain text as well, which has a hyphen where a formula has a minus.
formula::Row read(QString text);

/// The parts between any of some characters.
std::vector<Nodes> split(Nodes nodes, QStringView separators);

Exact value(Nodes nodes, Letters letters = {});

/// Whether an equation, an inequality or a chain of them is true. Outside its domain it is not.
bool holds(Nodes statement, Letters letters);

} // namespace zuvi::test
