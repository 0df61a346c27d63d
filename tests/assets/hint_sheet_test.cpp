// Checks that the hint sheet tells the truth, for a grid of values of x and a.

#include "assets/hint_sheet.h"
#include "support/evaluator.h"

#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

// A statement may offer several cases joined by "или" and holds when at least one of them does. A
// text without that word splits into itself alone, so plain statements go through here too.
bool says(const QString& statement, Letters letters)
{
    return std::ranges::any_of(statement.split("или"),
                               [&](const QString& each) { return holds(read(each), letters); });
}

} // namespace

class HintSheetTest : public QObject {
    Q_OBJECT

    QList<QStringList> lines_ = hintSheetText();

    // Finds a line by its first string. An unknown item gives lines_.size(), one past the last
    // valid index.
    qsizetype lineOf(const QString& item) const
    {
        return std::ranges::find(lines_, item, &QStringList::constFirst) - lines_.begin();
    }

private slots:
    static void initTestCase_data()
    {
        // This is global data, so the test slots run once for each of the seven values of x and
        // read it with QFETCH_GLOBAL.
        QTest::addColumn<int>("x");
        for (int x = -3; x <= 3; ++x)
            QTest::addRow("x = %d", x) << x;
    }

    /// The cases stand above and below their item. Zero is left to the bar that is drawn under a sign.
    void oneCaseOfTheDefinitionAppliesAndIsRight()
    {
        const QFETCH_GLOBAL(int, x);
        const qsizetype item = lineOf("1)");
        int applying = 0;
        for (const qsizetype line : {item - 1, item + 1}) {
            const QStringList valueAndCondition = lines_.at(line).join("").split(", если");
            if (says(valueAndCondition.at(1), {x})) {
                // The item's line holds the statement up to the value, and the case's line
                // supplies the rest.
                QVERIFY(says(lines_.at(item).at(1) + valueAndCondition.at(0), {x}));
                ++applying;
            }
        }
        QCOMPARE(applying, x == 0 ? 0 : 1);
    }

    void theIdentityHolds()
    {
        const QFETCH_GLOBAL(int, x);
        QVERIFY(says(lines_.at(lineOf("2)")).at(1), {x}));
    }

    void eachRuleSaysTheSameWithoutBars()
    {
        const QFETCH_GLOBAL(int, x);
        for (const char* item : {"3)", "4)"}) {
            QStringList pieces = lines_.at(lineOf(item));
            const QString withBars = pieces[1].remove(',');
            const QString without = pieces.sliced(2).join(' ').remove("=>");
            // Only the truth of the two sides is compared, since both may rightly be false. With a
            // = 2, x = −3 lies beyond −a, −2 on it and 0 between −a and a.
            for (const int a : {0, 1, 2})
                QVERIFY2(says(withBars, {x, a}) == says(without, {x, a}),
                         qPrintable(QString("item %1, a = %2").arg(item).arg(a)));
        }
    }
};

QTEST_APPLESS_MAIN(HintSheetTest)
#include "hint_sheet_test.moc"
