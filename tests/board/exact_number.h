#pragma once

#include <compare>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace zuvi::test {

/// (whole + roots·√5) / denominator. These numbers are closed under arithmetic, and every interval end
/// on the board is one of them, so nothing is ever rounded.
class Exact {
public:
    Exact(std::int64_t whole = 0, std::int64_t roots = 0, std::int64_t denominator = 1)
    {
        if (denominator == 0)
            throw std::domain_error("division by zero");
        const std::int64_t common =
            std::gcd(std::gcd(whole, roots), denominator) * (denominator < 0 ? -1 : 1);
        whole_ = whole / common;
        roots_ = roots / common;
        denominator_ = denominator / common;
    }

    friend Exact operator+(Exact a, Exact b)
    {
        return {a.whole_ * b.denominator_ + b.whole_ * a.denominator_,
                a.roots_ * b.denominator_ + b.roots_ * a.denominator_, a.denominator_ * b.denominator_};
    }

    friend Exact operator*(Exact a, Exact b)
    {
        return {a.whole_ * b.whole_ + 5 * a.roots_ * b.roots_, a.whole_ * b.roots_ + a.roots_ * b.whole_,
                a.denominator_ * b.denominator_};
    }

    friend Exact operator-(Exact a, Exact b) { return a + b * -1; }

    friend Exact operator/(Exact a, Exact b)
    {
        return a * Exact(b.whole_ * b.denominator_, -b.roots_ * b.denominator_,
                         b.whole_ * b.whole_ - 5 * b.roots_ * b.roots_);
    }

    friend bool operator==(Exact a, Exact b) = default;

    friend std::strong_ordering operator<=>(Exact a, Exact b)
    {
        // Squaring a term and keeping its sign keeps the order.
        const Exact d = a - b;
        return d.whole_ * std::abs(d.whole_) <=> -5 * d.roots_ * std::abs(d.roots_);
    }

private:
    std::int64_t whole_;
    std::int64_t roots_;
    std::int64_t denominator_;
};

} // namespace zuvi::test
