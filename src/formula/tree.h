#pragma once

#include <variant>
#include <vector>

namespace zuvi::formula {

struct Node;

/// What stands on one line, from left to right. A whole formula is a row.
using Row = std::vector<Node>;

/// The part that a character plays, which decides what may stand beside it and how far away.
enum class Role {
    Digit,
    Letter,
    Infinity,
    Sign,     ///< + or − before a term
    Operator, ///< + or − between two terms
    Relation,
    Union,
    Punctuation,
};

struct Symbol {
    char16_t character;
    Role role;
};

/// An interval, or an absolute value with '|' on both sides.
struct Fenced {
    char16_t open;
    Row content;
    char16_t close;
};

struct Fraction {
    Row numerator;
    Row denominator;
};

struct Radical {
    Row radicand;
};

/// Belongs to the node before it.
struct Superscript {
    Row content;
};

struct Node {
    std::variant<Symbol, Fenced, Fraction, Radical, Superscript> value;
};

} // namespace zuvi::formula
