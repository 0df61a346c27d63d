// Proves the quiz: beside each button stands exactly the solution set of the exercise that it is bound to.

#include "assets/formulas.h"
#include "board/answer_key.h"
#include "board/board_design.h"
#include "board/cells.h"
#include "board/exact_number.h"
#include "formula/notation.h"

#include <QSet>
#include <QTest>

#include <span>

using namespace zuvi;
using namespace zuvi::formula;
using zuvi::test::Exact;

namespace {

using Nodes = std::span<const Node>;

/// Stands for ∞: no end and no sample comes near it.
const Exact infinity = 10'000;

char16_t characterOf(const Node& node)
{
    const auto* symbol = std::get_if<Symbol>(&node.value);
    return symbol ? symbol->character : u'\0';
}

/// The position of the first of some characters, or the size.
std::size_t find(Nodes nodes, QStringView characters)
{
    return std::ranges::find_if(nodes,
                                [&](const Node& node) { return characters.contains(characterOf(node)); }) -
           nodes.begin();
}

/// Reads a row as a number, for one value of x.
class Evaluator {
public:
    static Exact value(Nodes nodes, Exact x = 0) { return Evaluator(nodes, x).sum(); }

private:
    Evaluator(Nodes nodes, Exact x) : rest_(nodes), x_(x) {}

    Exact sum()
    {
        Exact total;
        while (!rest_.empty()) {
            Exact product = skip(u'−') ? -1 : 1;
            skip(u'+');
            do
                product = product * power();
            while (find(rest_, u"+−") > 0);
            total = total + product;
        }
        return total;
    }

    Exact power()
    {
        const Exact base = atDigit() ? number() : operand();
        Exact result = base;
        if (const auto* exponent = take<Superscript>()) {
            for (Exact left = value(exponent->content); left > 1; left = left - 1)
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
            for (Exact place = 10; atDigit(); place = place * 10)
                result = result + digit() / place;
        }
        const auto* part = take<Fraction>();
        return part ? result + quotient(*part) : result;
    }

    Exact operand()
    {
        if (skip(u'x'))
            return x_;
        if (skip(u'∞'))
            return infinity;
        if (const auto* fraction = take<Fraction>())
            return quotient(*fraction);
        if (const auto* fenced = take<Fenced>()) {
            const Exact inside = value(fenced->content, x_);
            return fenced->open == u'|' ? std::max(inside, 0 - inside) : inside;
        }
        if (const auto* root = take<Radical>(); root && value(root->radicand) == 5)
            return {0, 1};
        throw std::invalid_argument("not a term that this test can evaluate");
    }

    Exact quotient(const Fraction& fraction) const
    {
        return value(fraction.numerator, x_) / value(fraction.denominator, x_);
    }

    bool atDigit() const { return !rest_.empty() && QChar::isDigit(characterOf(rest_.front())); }
    Exact digit() { return take<Symbol>()->character - u'0'; }
    bool skip(char16_t character)
    {
        return !rest_.empty() && characterOf(rest_.front()) == character && take<Symbol>();
    }

    template <class Kind>
    const Kind* take()
    {
        const Kind* next = rest_.empty() ? nullptr : std::get_if<Kind>(&rest_.front().value);
        rest_ = rest_.subspan(next ? 1 : 0);
        return next;
    }

    Nodes rest_;
    Exact x_;
};

bool satisfies(Nodes inequality, Exact x)
{
    const std::size_t at = find(inequality, u"<>≤≥");
    try {
        const auto order =
            Evaluator::value(inequality.first(at), x) <=> Evaluator::value(inequality.subspan(at + 1), x);
        const QStringView holding = std::is_lt(order) ? u"<≤" : std::is_gt(order) ? u">≥" : u"≤≥";
        return holding.contains(characterOf(inequality[at]));
    } catch (const std::domain_error&) {
        return false; // x is outside the domain
    }
}

struct Interval {
    bool fromIncluded;
    Exact from;
    Exact to;
    bool toIncluded;

    bool contains(Exact x) const
    {
        return (fromIncluded ? x >= from : x > from) && (toIncluded ? x <= to : x < to);
    }
};

std::vector<Interval> solutionSet(const Row& answer)
{
    if (!std::holds_alternative<Fenced>(answer.front().value))
        return {{true, Evaluator::value(answer), Evaluator::value(answer), true}};

    std::vector<Interval> set;
    for (const Node& node : answer) {
        if (characterOf(node) == u'∪')
            continue;
        const auto& [open, content, close] = std::get<Fenced>(node.value);
        const std::size_t at = find(content, u";");
        set.push_back({open == u'[', Evaluator::value(Nodes(content).first(at)),
                       Evaluator::value(Nodes(content).subspan(at + 1)), close == u']'});
    }
    return set;
}

/// At, beside and between the ends, far beyond them, and on a fine grid for pieces that the answer lacks.
std::vector<Exact> samples(const std::vector<Interval>& set)
{
    std::vector<Exact> points{-1000, 1000};
    for (int step = -1800; step <= 1800; ++step)
        points.emplace_back(step, 0, 60);
    const Exact hair(1, 0, 1000);
    for (const Interval& interval : set) {
        points.push_back((interval.from + interval.to) / 2);
        for (const Exact end : {interval.from, interval.to}) {
            if (end != infinity && end != 0 - infinity)
                points.insert(points.end(), {end - hair, end, end + hair});
        }
    }
    return points;
}

bool solves(const Row& answer, const Row& exercise)
{
    const std::vector<Interval> set = solutionSet(answer);
    const auto includesInfinity = [](const Interval& i) {
        return i.contains(infinity) || i.contains(0 - infinity);
    };
    return std::ranges::none_of(set, includesInfinity) && std::ranges::all_of(samples(set), [&](Exact x) {
               return satisfies(exercise, x) ==
                      std::ranges::any_of(set, [&](const Interval& i) { return i.contains(x); });
           });
}

Row drawnIn(const QString& picture)
{
    // Plain text has a hyphen where a formula has a minus.
    return parse(formulaNamed(picture).text.toString().replace('-', u'−'));
}

/// A picture belongs to its button by position alone.
QString pictureBeside(const QString& button)
{
    const Design board = boardDesign();
    QPoint justLeft;
    for (const Element& element : board.elements) {
        if (const auto* each = std::get_if<PushButton>(&element); each && each->name == button)
            justLeft = toPixels(each->rect).topLeft() + QPoint(-20, 20);
    }
    for (const Element& element : board.elements) {
        if (const auto* each = std::get_if<Container>(&element);
            each && toPixels(each->rect).contains(justLeft))
            return each->name;
    }
    return {};
}

} // namespace

class AnswerKeyTest : public QObject {
    Q_OBJECT

private slots:
    static void eachAnswerSolvesItsOwnExerciseAndNoOther()
    {
        QSet<int> answered;
        for (const KeyRow& row : answerKey) {
            const Row answer = drawnIn(pictureBeside(row.button));
            for (int cell = 1; cell <= std::ssize(cells); ++cell) {
                QVERIFY2(solves(answer, drawnIn(cellNumber(cell).picture)) == (cell == row.cell),
                         qPrintable(QString("%1 against cell %2").arg(row.button).arg(cell)));
            }
            answered << row.cell;
        }
        QCOMPARE(answered.size(), 16);
    }

    static void theProofCatchesASlipOfThePen()
    {
        const std::vector<std::pair<QStringView, QStringView>> slips{
            {u"|x−3| < 5", u"[−2;8)"},
            {u"|x−3| < 5", u"(−2;9)"},
            {u"|x−8| > 2x−20", u"[−∞;12)"},
            {u"|x^2−3| ≤ 2", u"[−√{5};−1] ∪ [1;√{5})"},
            {u"|x^2−3| ≤ 2", u"[1;√{5}]"},
            {u"|{x+2}/{x−3}| ≥ 5", u"[2{1}/{6};4{1}/{4}]"},
            {u"x+|2x+1| < 2x+10", u"(−3{1}/{3};9)"},
        };
        for (const auto& [exercise, answer] : slips)
            QVERIFY2(!solves(parse(answer), parse(exercise)), answer.toUtf8());
    }
};

QTEST_APPLESS_MAIN(AnswerKeyTest)
#include "answer_key_test.moc"
