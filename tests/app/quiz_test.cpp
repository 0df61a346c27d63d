/*
 * Drives the program through clicks, keys, menus and closed windows, then checks which windows are
 * visible, which cells are solved and with which status the program asked to end. Each game runs
 * in a fresh Quiz, whose exit callback only notes the status in exits_, so the test process lives
 * on. One test follows fixed sequences of moves, two pass in altered designs to provoke failures,
 * and one plays at random.
 */
#include "app/quiz.h"
#include "board/answer_key.h"
#include "board/cells.h"
#include "graphics/photograph.h"
#include "support/pupil.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <random>

using namespace zuvi;
using namespace zuvi::test;

namespace {

/// Plays at random, but never ends the program on purpose.
class Monkey {
public:
    // Needs a visible window to pick from, which the random test checks after each step. Half of
    // the draws, 5 to 9, make a sensible move in that window; the rest move it, resize it, click
    // anywhere or press a key.
    void act()
    {
        const QStringList visible = visibleWindows().split(' ');
        const QString& name = visible[below(visible.size())];
        switch (below(10)) {
        case 0: window(name)->move(below(300), below(300)); break;
        case 1:
            window(name)->setWindowState(oneOf(std::array{Qt::WindowNoState, Qt::WindowMaximized}));
            break;
        case 2: clickAt(name, {below(960), below(650)}); break;
        case 3:
        case 4: press(name, oneOf(keys)); break;
        default: name == "Form1" ? playOnTheBoard() : leave(name);
        }
    }

private:
    static constexpr std::array keys{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                     Qt::Key_Escape};

    void playOnTheBoard()
    {
        // 0 opens the help and 1 the hint; 2 to 6 click a tick box and 7 to 11 an answer, five
        // chances in twelve each. Leaving by the menu or the title bar is missing here, because
        // the random test demands that the program keeps running.
        const int choice = below(12);
        if (choice == 0)
            choose("Файл", "Справка");
        else if (choice == 1)
            click("Form1", "Command17");
        else
            click("Form1", choice < 7 ? oneOf(cells).tickBox : oneOf(answerKey).button);
    }

    // The help and the hint window both call their button Command1, so this leaves either.
    void leave(const QString& name) { below(2) ? click(name, "Command1") : closeByTitleBar(name); }

    int below(qsizetype limit) { return static_cast<int>(random_() % limit); }

    template <class Choice, std::size_t Count>
    const Choice& oneOf(const std::array<Choice, Count>& choices)
    {
        return choices.at(below(Count));
    }

    // The fixed seed repeats the same draws in each run, so a failure can be reproduced.
    std::mt19937 random_{16};
};

/// What the toolkit makes of the end of the desktop's session.
void logOut()
{
    QEvent quit(QEvent::Quit);
    QApplication::sendEvent(QApplication::instance(), &quit);
}

QMessageBox* failureBox()
{
    // Null if no modal widget is open and also if the open one is not a message box.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

} // namespace

class QuizTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Quiz> quiz_;
    QList<int> exits_;

    void start(const Designs& designs = {})
    {
        // The old quiz must go first: assigning the new one would build it while the old one still
        // lived, and windows are looked up by name.
        cleanup();
        quiz_ = std::make_unique<Quiz>([this](int status) { exits_ << status; }, designs);
        quiz_->start();
    }

    void dismissFailure(const QString& naming)
    {
        QVERIFY(failureBox());
        QVERIFY2(failureBox()->text().contains(naming), qUtf8Printable(failureBox()->text()));
        // The program may ask to end only once the pupil has closed the message.
        QVERIFY(exits_.isEmpty());
        QTest::keyClick(failureBox(), Qt::Key_Escape);
        QCOMPARE(exits_, QList{EXIT_FAILURE});
        QCOMPARE(visibleWindows(), "");
    }

private slots:
    // Qt Test calls this after each test function and data row; start() calls it too, for tests
    // that play several games.
    void cleanup()
    {
        quiz_.reset();
        exits_.clear();
    }

    void onlyTheBoardExistsAtFirst()
    {
        start();
        QVERIFY(window("Form1") && !window("Form2") && !window("Form3"));
    }

    // The name of a row is its script: moves() splits it at the spaces and carries out each word.
    // An empty second column means that the program has ended.
    static void moves_data()
    {
        QTest::addColumn<QString>("visible");
        // clang-format off
        QTest::newRow("help")                       << "Form2";
        QTest::newRow("help return")                << "Form1";
        QTest::newRow("help closeHelp")             << "Form1";
        QTest::newRow("hint hint")                  << "Form1 Form3";
        QTest::newRow("hint next")                  << "Form1";
        QTest::newRow("hint closeHint hint")        << "Form1 Form3";
        QTest::newRow("hint help")                  << "Form2 Form3";
        QTest::newRow("hint help closeHint")        << "Form2";
        QTest::newRow("hint help closeHelp")        << "Form1 Form3";
        // The hint shows Form3 beside Form1, the help swaps Form1 for Form2, and "next" swaps
        // Form3 for Form1, which leaves Form2 open as well.
        QTest::newRow("hint help next")             << "Form1 Form2";
        QTest::newRow("hint help next help")        << "Form2";
        QTest::newRow("hint help next return")      << "Form1";
        QTest::newRow("help return hint exit")      << "";
        QTest::newRow("hint help next closeBoard")  << "";
        QTest::newRow("logout")                     << "";
        QTest::newRow("help logout")                << "";
        QTest::newRow("hint logout")                << "";
        QTest::newRow("hint help logout")           << "";
        // clang-format on
    }

    void moves()
    {
        const std::map<QString, std::function<void()>> moves{
            {"help", [] { choose("Файл", "Справка"); }},
            {"hint", [] { click("Form1", "Command17"); }},
            {"exit", [] { choose("Файл", "Выход"); }},
            {"return", [] { click("Form2", "Command1"); }},
            {"next", [] { click("Form3", "Command1"); }},
            {"closeBoard", [] { closeByTitleBar("Form1"); }},
            {"closeHelp", [] { closeByTitleBar("Form2"); }},
            {"closeHint", [] { closeByTitleBar("Form3"); }},
            {"logout", logOut},
        };
        const QFETCH(QString, visible);
        start();
        // An unknown word makes at() throw, so a misspelt row can't pass by doing nothing.
        for (const QString& move : QString(QTest::currentDataTag()).split(' '))
            moves.at(move)();
        QCOMPARE(visibleWindows(), visible);
        // Comparing the whole list also catches a program that asks to end twice.
        QCOMPARE(exits_, visible.isEmpty() ? QList{EXIT_SUCCESS} : QList<int>());
    }

    void aFailureStopsItsHandlerAtThatStep()
    {
        start({.board = [] {
            Design design = boardDesign();
            std::erase_if(design.elements, [](const Element& element) {
                return std::visit([](const auto& each) { return each.name == "OLE11"; }, element);
            });
            return design;
        }});
        // The right answer solves cell 11 before the handler looks for the missing OLE11, and the
        // verdict would come after that. So the cell stays solved and the verdict stays empty.
        click("Form1", "Check11");
        click("Form1", "Command1");
        QCOMPARE(solvedCells(), QList{11});
        QCOMPARE(verdict(), "");
        dismissFailure("OLE11");
    }

    void aBrokenPictureIsReportedWhenItsWindowIsShown()
    {
        const auto broken = [](Design design) {
            // photograph() only keeps the path, so an SVG passes for a JPEG until it is painted;
            // then the decoder throws a failure that names the file.
            const Picture noJpeg = photograph(":/images/zuvi.svg", {90, 90}, {90, 90});
            design.elements.emplace_back(Image{"Image2", {0, 0, 90, 90}, noJpeg});
            return [design] { return design; };
        };
        start({.help = broken(helpDesign())});
        choose("Файл", "Справка");
        dismissFailure("zuvi.svg");

        start({.board = broken(boardDesign())});
        dismissFailure("zuvi.svg");
    }

    void randomPlayNeverLosesTheWindowsOrASolvedCell()
    {
        Monkey monkey;
        for (int game = 0; game < 4; ++game) {
            start();
            QList<int> solved;
            for (int step = 0; step < 1000; ++step) {
                monkey.act();
                QApplication::processEvents();
                QVERIFY(visibleWindows().contains("Form1") || visibleWindows().contains("Form2"));
                QVERIFY(exits_.isEmpty() && !failureBox());
                // Newly solved cells are welcome, but none may vanish. The algorithm needs both
                // lists in ascending order.
                QVERIFY(std::ranges::includes(solvedCells(), solved));
                solved = solvedCells();
            }
            // Without a solved cell, the check above would have proved nothing.
            QVERIFY(!solved.isEmpty());
        }
    }
};

QTEST_MAIN(QuizTest)
#include "quiz_test.moc"
