/*
 * Computes exact values from formula trees by recursive descent. `sum` takes signs and factors,
 * `power` an operand with its exponent, and whatever is nested in a fraction, fence, root or
 * exponent goes back through `value`, which starts a fresh Evaluator on that row. The Evaluator
 * eats its row from the front of `rest_`, so the order in which alternatives are tried decides the
 * reading. `holds` splits a statement at its relation signs and compares neighbouring sides.
 */
#include "support/evaluator.h"

#include "formula/notation.h"

namespace zuvi::test {
namespace {

using namespace formula;

// A node that is no symbol gives u'\0', which none of the character sets used here contains.
char16_t characterOf(const Node& node)
{
    const auto* symbol = std::get_if<Symbol>(&node.value);
    return symbol ? symbol->character : u'\0';
}

bool isAmong(const Node& node, QStringView characters)
{
    return characters.contains(characterOf(node));
}

class Evaluator {
public:
    Evaluator(Nodes nodes, Letters letters) : rest_(nodes), letters_(letters) {}

    Exact sum()
    {
        Exact total;
        do {
            // The sign belongs to the whole product, so −3² is −(3 · 3) = −9. Factors that stand
            // side by side are multiplied: 2x at x = 3 is 6. An empty row, or one that ends in a
            // sign, throws in `operand`.
            Exact product = skip(u'−') ? -1 : 1;
            skip(u'+');
            do
                product = product * power();
            while (!rest_.empty() && !isAmong(rest_.front(), u"+−"));
            total = total + product;
        } while (!rest_.empty());
        return total;
    }

private:
    Exact power()
    {
        const Exact base = atDigit() ? number() : operand();
        const auto* exponent = take<Superscript>();
        if (!exponent)
            return base;
        Exact result = 1;
        // Counting down finds exponents that aren't whole: 5/2 goes to 3/2, then to 1/2, and
        // throws there. An exponent of 0 leaves the result at 1.
        for (Exact left = value(exponent->content, letters_); left != 0; left = left - 1) {
            if (left < 1)
                throw std::invalid_argument("an exponent is negative or not whole");
            result = result * base;
        }
        return result;
    }

    /// Whole, decimal or mixed.
    Exact number()
    {
        Exact result;
        while (atDigit())
            result = result * 10 + digit();
        if (skip(u',')) {
            // After 2, the digits of ",5" add 5/10, which makes 5/2.
            for (Exact place = 10; atDigit(); place = place * 10)
                result = result + digit() / place;
        }
        // A fraction right behind the digits is added, not multiplied: 2 and then 1/2 make 5/2.
        const auto* part = take<Fraction>();
        return part ? result + quotient(*part) : result;
    }

    Exact operand()
    {
        if (skip(u'x'))
            return letters_.x;
        if (letters_.a && skip(u'a'))
            return *letters_.a;
        if (skip(u'∞'))
            return infinity;
        if (const auto* fraction = take<Fraction>())
            return quotient(*fraction);
        if (const auto* fenced = take<Fenced>()) {
            const Exact inside = value(fenced->content, letters_);
            return fenced->open == u'|' ? std::max(inside, 0 - inside) : inside;
        }
        if (const auto* root = take<Radical>())
            return value(root->radicand, letters_).squareRoot();
        throw std::invalid_argument("something stands where a number or x is expected");
    }

    Exact quotient(const Fraction& fraction) const
    {
        return value(fraction.numerator, letters_) / value(fraction.denominator, letters_);
    }

    bool atDigit() const { return !rest_.empty() && QChar::isDigit(characterOf(rest_.front())); }
    Exact digit() { return take<Symbol>()->character - u'0'; }
    bool skip(char16_t character)
    {
        // `take` runs last, so nothing is used up unless the character matches.
        return !rest_.empty() && characterOf(rest_.front()) == character && take<Symbol>();
    }

    template <class Kind>
    const Kind* take()
    {
        // The pointer leads into the caller's tree, so it outlasts the move of `rest_`.
        const Kind* next = rest_.empty() ? nullptr : std::get_if<Kind>(&rest_.front().value);
        rest_ = rest_.subspan(next ? 1 : 0);
        return next;
    }

    Nodes rest_;
    Letters letters_;
};

} // namespace

Row read(QString text)
{
    return parse(text.replace('-', u'−'));
}

std::vector<Nodes> split(Nodes nodes, QStringView separators)
{
    std::vector<Nodes> parts;
    auto start = nodes.begin();
    for (auto node = start; node != nodes.end(); ++node) {
        // `exchange` hands over the old start and moves it past the separator. Empty parts are
        // kept, so n separators give n + 1 parts.
        if (isAmong(*node, separators))
            parts.emplace_back(std::exchange(start, node + 1), node);
    }
    parts.emplace_back(start, nodes.end());
    return parts;
}

Exact value(Nodes nodes, Letters letters)
{
    return Evaluator(nodes, letters).sum();
}

bool holds(Nodes statement, Letters letters)
{
    const std::vector<Nodes> sides = split(statement, u"=<>≤≥");
    if (sides.size() < 2)
        throw std::invalid_argument("the sign of the inequality is missing");
    try {
        for (std::size_t at = 1; at < sides.size(); ++at) {
            // The parts are views of one row, so the node just before a part is the sign that
            // split it off.
            const Node& relation = *std::prev(sides[at].data());
            const auto order = value(sides[at - 1], letters) <=> value(sides[at], letters);
            // Equal sides satisfy ≤ and ≥ as well as =. The first false link ends the chain, and
            // the sides after it are not read.
            if (!isAmong(relation, std::is_lt(order) ? u"<≤" : std::is_gt(order) ? u">≥" : u"=≤≥"))
                return false;
        }
        return true;
    } catch (const std::domain_error&) {
        return false;
    }
}

} // namespace zuvi::test
