/*
 * Stores each number as three 64-bit integers and computes without rounding. The arithmetic
 * operators build their results through the constructor, which brings them to one reduced form,
 * and multiply through `products`, which throws instead of wrapping round. The kind of exception
 * matters to callers: std::domain_error means that the mathematics has no answer, and `holds`
 * turns it into false, while the others pass through it.
 */
#pragma once

#include <QString>

#include <cmath>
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
        // Dividing by a common factor with the denominator's sign leaves the denominator positive:
        // 4/−6 has the factor −2 and becomes −2/3. Zero always becomes 0/1.
        const std::int64_t common =
            std::gcd(std::gcd(whole, roots), denominator) * (denominator < 0 ? -1 : 1);
        whole_ = whole / common;
        roots_ = roots / common;
        denominator_ = denominator / common;
    }

    friend Exact operator+(Exact a, Exact b)
    {
        return {products(a.whole_, b.denominator_, b.whole_, a.denominator_),
                products(a.roots_, b.denominator_, b.roots_, a.denominator_),
                products(a.denominator_, b.denominator_)};
    }

    friend Exact operator*(Exact a, Exact b)
    {
        // √5 · √5 goes into the whole part as 5, so (1 + √5)² is 6 + 2√5.
        return {products(a.whole_, b.whole_, products(5, a.roots_), b.roots_),
                products(a.whole_, b.roots_, a.roots_, b.whole_), products(a.denominator_, b.denominator_)};
    }

    friend Exact operator-(Exact a, Exact b) { return a + b * -1; }

    friend Exact operator/(Exact a, Exact b)
    {
        // Times its conjugate, the divisor is rational.
        const Exact conjugate = b.roots_ == 0 ? 1 : Exact(b.whole_, -b.roots_);
        // For 1 / (1 + √5) this is (1 + √5)(1 − √5) = −4, and the result is (−1 + √5)/4. A divisor
        // of zero makes it 0, and the constructor throws on the next line.
        const Exact rational = b * conjugate;
        return a * conjugate * Exact(rational.denominator_, 0, rational.whole_);
    }

    // Comparing the fields is enough because equal numbers reduce to the same three.
    friend bool operator==(Exact a, Exact b) = default;

    friend std::strong_ordering operator<=>(Exact a, Exact b)
    {
        // Denominators are positive, so the numerator alone gives the sign. For 2 and √5 it is 2 −
        // √5, and 4 − 5 = −1 puts 2 first.
        const Exact d = a - b;
        if (d.roots_ == 0)
            return d.whole_ <=> 0;
        // Squaring a term and keeping its sign keeps the order.
        return products(d.whole_, std::abs(d.whole_), products(5, d.roots_), std::abs(d.roots_)) <=> 0;
    }

    Exact squareRoot() const
    {
        if (*this < 0)
            throw std::domain_error("a root of a negative number");
        // √(w/d) is √(w·d)/d. For 5/4 the product is 20: 4/4 fails the test, but 2√5/4 passes. The
        // floating-point root is just a guess, and squaring it exactly decides. A number with a √5
        // part matches neither candidate, as both have rational squares.
        const auto square = static_cast<double>(products(std::abs(whole_), denominator_));
        for (const Exact root : {Exact(std::llround(std::sqrt(square)), 0, denominator_),
                                 Exact(0, std::llround(std::sqrt(square / 5)), denominator_)}) {
            if (root * root == *this)
                return root;
        }
        throw std::invalid_argument("a root is neither rational nor a multiple of √5");
    }

    QString toString() const
    {
        const QString above =
            roots_ == 0 ? QString::number(whole_) : QString("(%1 + %2√5)").arg(whole_).arg(roots_);
        return denominator_ == 1 ? above : QString("%1/%2").arg(above).arg(denominator_);
    }

private:
    /// a·b + c·d
    static std::int64_t products(std::int64_t a, std::int64_t b, std::int64_t c = 0, std::int64_t d = 0)
    {
        if (__builtin_mul_overflow(a, b, &a) || __builtin_mul_overflow(c, d, &c) ||
            __builtin_add_overflow(a, c, &a))
            throw std::overflow_error("the numbers grow too large");
        return a;
    }

    std::int64_t whole_;
    std::int64_t roots_;
    // Above zero, and without a factor common to all three.
    std::int64_t denominator_;
};

} // namespace zuvi::test
