/*
 * Plays sequences of clicks on a real board and compares what is then to be seen: the verdict, the
 * solved cells and the ticks. A case is a script of element names separated by spaces, which
 * click() works one by one on Form1. Each case starts a Quiz of its own, so nothing carries over
 * from the one before. A second test solves the board button by button and watches which widgets
 * disappear.
 */
#include "app/quiz.h"
#include "board/answer_key.h"
#include "board/cells.h"
#include "support/pupil.h"

#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

class AnswerRuleTest : public QObject {
    Q_OBJECT

private slots:
    // Command1 answers cell 11, Command2 cell 7, Command3 cell 4.
    static void play_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QList<int>>("solved");
        QTest::addColumn<QList<int>>("ticked");
        const auto row = [](const char* name, const char* clicks, const char* verdict,
                            const QList<int>& solved, const QList<int>& ticked) {
            QTest::newRow(name) << clicks << verdict << solved << ticked;
        };

        // clang-format off
        row("ticks alone",                "Check4 Check7 Check4 OLE1 OLE11",             "",         {},      {7});
        row("nothing ticked",             "Command1",                                    "Не верно", {},      {});
        row("right",                      "Check11 Command1",                            "Верно",    {11},    {});
        row("other ticks don't hinder",   "Check7 Check11 Command1",                     "Верно",    {11},    {7});
        // A miss clears the ticks, so the last column is empty although three boxes were ticked. A
        // right answer leaves the other ticks alone, as the row above shows.
        row("other ticks don't help",     "Check1 Check7 Check16 Command1",              "Не верно", {},      {});
        row("a tick serves later",        "Check7 Check11 Command1 Command2",            "Верно",    {7, 11}, {});
        row("double-click on right",      "Check11 Command1 Command1",                   "Верно",    {11},    {});
        row("spent answer, other cell",   "Check11 Command1 Check7 Command1",            "Не верно", {11},    {});
        row("double-click on that",       "Check11 Command1 Check7 Command1 Command1",   "Не верно", {11},    {});
        // Command3 misses because cell 4 isn't ticked. The spent Command1 must not bring back the
        // verdict that it earned before.
        row("spent answer after a miss",  "Check11 Command1 Command3 Command1",          "Не верно", {11},    {});
        // By the last click no tick is showing, as those of 11 and 7 went with their cells, so the
        // spent Command1 leaves the verdict right.
        row("hidden ticks don't hinder",  "Check11 Command1 Check7 Command2 Command1",   "Верно",    {7, 11}, {});
        row("the verdict outlasts ticks", "Check11 Command1 Check7",                     "Верно",    {11},    {7});
        // clang-format on
    }

    static void play()
    {
        const QFETCH(QString, clicks);
        Quiz quiz([](int) {});
        quiz.start();
        for (const QString& name : clicks.split(' '))
            click("Form1", name);
        QTEST(verdict(), "verdict");
        QTEST(solvedCells(), "solved");
        QTEST(tickedCells(), "ticked");
    }

    static void eachButtonHidesTheThreeElementsOfItsCell()
    {
        Quiz quiz([](int) {});
        quiz.start();
        QSet<QString> expected;
        for (const KeyRow& row : answerKey) {
            const Cell& cell = cellNumber(row.cell);
            click("Form1", cell.tickBox);
            click("Form1", row.button);
            expected.unite({cell.frame, cell.tickBox, cell.picture});

            QSet<QString> hidden;
            for (const QWidget* each : clientArea("Form1").findChildren<QWidget*>()) {
                if (each->isHidden())
                    hidden << each->objectName();
            }
            // The expected set grows by three names a round, so a widget that goes too early, too
            // late or with a foreign cell fails in that round.
            QCOMPARE(hidden, expected);
        }
        // These are 16 cells with three names each. An element shared by two cells would make it
        // fewer.
        QCOMPARE(expected.size(), 48);
    }
};

QTEST_MAIN(AnswerRuleTest)
#include "answer_rule_test.moc"
