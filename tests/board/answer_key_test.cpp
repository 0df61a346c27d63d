// Checks that beside each button stands the solution set of the exercise that it is bound to. The two are
// compared in exact arithmetic, but only at samples(). So this is no proof: it misses a fault that lies
// between the samples, such as a forgotten x ≠ 1/7, or outside −30…30 and away from the answer's ends.

#include "assets/formulas.h"
#include "board/answer_key.h"
#include "board/board_design.h"
#include "board/cells.h"
#include "support/evaluator.h"

#include <QSet>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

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

Interval interval(Nodes part)
{
    const auto* fenced = part.size() == 1 ? std::get_if<formula::Fenced>(&part.front().value) : nullptr;
    // A part without brackets is a single number: an interval from it to itself, with both ends
    // included.
    if (!fenced)
        return {true, value(part), value(part), true};
    const std::vector<Nodes> ends = split(fenced->content, u";");
    if (ends.size() != 2)
        throw std::invalid_argument("an interval needs two ends with a semicolon between them");
    // Only a square bracket includes its end, so "[−2;8)" contains −2 but not 8.
    return {fenced->open == u'[', value(ends[0]), value(ends[1]), fenced->close == u']'};
}

/// Every 1/60 from −30 to 30; at, beside and between the ends of the answer; and ±1000.
std::vector<Exact> samples(const std::vector<Interval>& set)
{
    std::vector<Exact> points;
    // Steps of 1/60 hit the halves, thirds, quarters, fifths and sixths in this range exactly:
    // −20/60 is stored as −1/3.
    for (int step = -1800; step <= 1800; ++step)
        points.emplace_back(step, 0, 60);
    const Exact hair(1, 0, 1000);
    for (const Interval& interval : set) {
        // The middle still tests an interval that is shorter than a step or lies beyond the grid.
        // For (−2;8) the points added are 3, then −2 and 8, each with a neighbour 1/1000 to either
        // side.
        points.push_back((interval.from + interval.to) / 2);
        for (const Exact end : {interval.from, interval.to}) {
            if (end != infinity && end != 0 - infinity)
                points.insert(points.end(), {end - hair, end, end + hair});
        }
    }
    points.insert(points.end(), {-1000, 1000});
    return points;
}

/// Why a text is not the answer to an exercise. Empty if every sample agrees.
QString objection(const QString& answer, const QString& exercise)
{
    try {
        const formula::Row inequality = read(exercise);
        const formula::Row parts = read(answer);
        std::vector<Interval> set;
        std::ranges::transform(split(parts, u"∪"), std::back_inserter(set), interval);
        const auto includes = [&](Exact x) {
            return std::ranges::any_of(set, [&](const Interval& each) { return each.contains(x); });
        };

        // Compared like a number, ∞ lies in an interval only if a square bracket includes it:
        // "[−∞;12)" is refused here, "(−∞;12)" is not.
        if (includes(infinity) || includes(0 - infinity))
            return "∞ takes a round bracket";
        for (const Exact x : samples(set)) {
            // The first disagreement ends the search. The grid comes first in samples(), in rising
            // order, so the message names the lowest grid point that disagrees, if there is one.
            if (holds(inequality, {x}) != includes(x))
                return QString(includes(x) ? "x = %1 is in the answer but is no solution"
                                           : "x = %1 is a solution but is not in the answer")
                    .arg(x.toString());
        }
        return {};
    } catch (const std::exception& failure) {
        // A text that can't be read or worked out is an objection like any other, so the caller
        // reports it together with the exercise and the answer.
        return QString("this test can't work it out: %1").arg(failure.what());
    }
}

QString textOf(const QString& picture)
{
    return formulaNamed(picture).text.toString();
}

/// A picture belongs to its button by position alone.
QString pictureBeside(const QString& button)
{
    const Design board = boardDesign();
    QPoint justLeft;
    for (const Element& element : board.elements) {
        // A point 20 pixels left of the button's corner and 20 below it. A button that isn't found
        // leaves justLeft at (0, 0).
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
            const QString answer = pictureBeside(row.button);
            for (int cell = 1; cell <= std::ssize(cells); ++cell) {
                const QString exercise = cellNumber(cell).picture;
                const QString fault = objection(textOf(answer), textOf(exercise));
                const QString message =
                    QString("Exercise %1 %2, answer %3 %4: %5")
                        .arg(exercise, textOf(exercise), answer, textOf(answer),
                             fault.isEmpty() ? "it solves this exercise too, but its button answers another"
                                             : fault);
                // An answer must solve its own cell and fail on the others. One that also fits a
                // second exercise is a fault too, though objection() finds nothing to say about
                // it.
                if (fault.isEmpty() != (cell == row.cell))
                    QFAIL(qUtf8Printable(message));
            }
            answered << row.cell;
        }
        // A set counts a cell once, so two buttons for the same cell would leave fewer than 16.
        QCOMPARE(answered.size(), 16);
    }

    static void theCheckSaysWhatIsWrong()
    {
        // Each case holds an exercise, a wrong or unreadable text and part of the objection to
        // expect. For x+|2x+1| < 2x+10 the true lower end is −11/3 = −220/60, so the first grid
        // point that "(−3{1}/{3};9)" leaves out is −219/60 = −73/20. √5 is on no grid, so only the
        // sample at the end itself finds the round bracket there. The last four cases can't be
        // worked out and must end in the catch of objection().
        const std::vector<std::array<QString, 3>> cases{
            {"|x−3| < 5", "[−2;8)", "x = -2 is in the answer"},
            {"|x−3| < 5", "(−2;9)", "x = 8 is in the answer"},
            {"|x−8| > 2x−20", "[−∞;12)", "round bracket"},
            {"|x^2−3| ≤ 2", "[−√{5};−1] ∪ [1;√{5})", "√5) is a solution"},
            {"|x^2−3| ≤ 2", "[1;√{5}]", "is a solution"},
            {"|{x+2}/{x−3}| ≥ 5", "[2{1}/{6};4{1}/{4}]", "x = 3 is in the answer"},
            {"x+|2x+1| < 2x+10", "(−3{1}/{3};9)", "x = -73/20 is a solution"},
            {"√{x^2} < 2", "(0;2)", "x = -119/60 is a solution"},
            {"|x^2−1| < 1", "(0;√{2})", "a root is neither"},
            {"|x^9| < 1", "(−1;1)", "too large"},
            {"|x−3|", "(−2;8)", "sign of the inequality"},
            {"|x−3| < 5", "(−2,8)", "semicolon"},
        };
        for (const auto& [exercise, answer, expected] : cases) {
            const QString said = objection(answer, exercise);
            QVERIFY2(said.contains(expected), qUtf8Printable(answer + ": " + said));
        }
    }
};

QTEST_APPLESS_MAIN(AnswerKeyTest)
#include "answer_key_test.moc"
