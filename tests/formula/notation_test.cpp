/*
 * Parses formulas and checks the resulting rows, or the position that a failure names. Valid input
 * is judged by the number, content and role of its entries. Malformed input comes from a table
 * whose positions count from 1.
 */
#include "formula/notation.h"
#include "support/pupil.h"

#include <QTest>

using namespace zuvi::formula;

class NotationTest : public QObject {
    Q_OBJECT

private slots:
    static void barsPairUpByWhatPrecedesThem()
    {
        // The entries are a fenced group, the minus and another fenced group. A bar after a term
        // closes, and one after an operator opens.
        QCOMPARE(parse(u"|x+1|−|2−x|").size(), 3U);

        const Row nested = parse(u"||x|−|a||");
        QCOMPARE(nested.size(), 1U);
        QCOMPARE(std::get<Fenced>(nested[0].value).content.size(), 3U);
    }

    static void aMinusIsAnOperatorOnlyAfterATerm()
    {
        const Row row = parse(u"−x − 1 ≤ −a");
        const auto role = [&](int index) { return std::get<Symbol>(row.at(index).value).role; };
        // Spaces leave no entry, so the three minuses are entries 0, 2 and 5; the last follows a
        // relation, not a term.
        QCOMPARE(role(0), Role::Sign);
        QCOMPARE(role(2), Role::Operator);
        QCOMPARE(role(5), Role::Sign);
    }

    static void aSuperscriptTakesTheWholeNumber() { QCOMPARE(parse(u"x^12").size(), 2U); }

    static void malformedNotationNamesThePosition_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<int>("position");
        const auto row = [](const char* fault, const QString& notation, int position) {
            QTest::newRow(fault) << notation << position;
        };
        row("nothing", " ", 2);
        row("hyphen for minus", "x-3", 2);
        row("Cyrillic letter for x", "2х", 2);
        // Eight characters long: where something is missing at the end, the position is one past
        // it.
        row("open bar", "|x−3 < 5", 9);
        row("empty bars", "||", 3);
        row("open interval", "(1;2", 5);
        row("stray fence", "x+1)", 4);
        // The parenthesis at 4 arrives while the bar is still open.
        row("crossed fences", "(|x)|", 4);
        row("missing end", "(1;)", 4);
        row("missing start", "(;1)", 2);
        row("group without a slash", "{1}{2}", 4);
        row("empty denominator", "{1}/{}", 6);
        row("bare slash", "1/2", 2);
        row("root without braces", "√5", 2);
        row("no base", "^2", 1);
        row("no exponent", "x^", 3);
        row("two exponents", "x^2^3", 4);
        row("dangling operator", "x+", 3);
        row("two signs", "x+−1", 3);
        row("two relations", "x <= 1", 4);
        // 32 levels are accepted and the next is refused, which keeps the nesting bounded however
        // long the input.
        row("endless nesting", QString(100'000, '('), 33);
    }

    static void malformedNotationNamesThePosition()
    {
        const QFETCH(QString, notation);
        const QFETCH(int, position);
        const QString failure = zuvi::test::failureOf([&] { parse(notation); });
        // The colon keeps position 3 from matching 33.
        QVERIFY2(failure.contains(QString("позиция %1:").arg(position)), qUtf8Printable(failure.right(80)));
    }
};

QTEST_APPLESS_MAIN(NotationTest)
#include "notation_test.moc"
