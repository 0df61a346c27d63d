// The real program under a real window manager, with real clicks and keys.

#include "desktop/lesson.h"
#include "support/ink.h"

#include <QTest>

using namespace zuvi::desktop;
using zuvi::test::boundsOf;

class DesktopTest : public Lesson {
    Q_OBJECT

    static QPoint tickBox(int cell)
    {
        // Cells are numbered row by row, four to a row: cell 7 has column (7 − 1) % 4 = 2 and row
        // (7 − 1) / 4 = 1, so it gives (392, 248). at() throws for a cell outside 1 to 16.
        return {std::array{128, 256, 392, 528}.at((cell - 1) % 4),
                std::array{136, 248, 360, 480}.at((cell - 1) / 4)};
    }

    // Two columns of eight, so button 10 gives (952, 116). Above 16 the places of the second
    // column would repeat.
    static QPoint button(int number) { return {number <= 8 ? 776 : 952, 68 + 48 * ((number - 1) % 8)}; }

    /// Tells the two verdicts apart by their width.
    QString verdict() const
    {
        const int width =
            boundsOf(lookAtBoard(), {12, 524, 536, 80}, [](QRgb dot) { return qGray(dot) < 60; }).width();
        return width == 0 ? "" : width < 210 ? "Верно" : "Не верно";
    }

    /// An exercise is grey, and the photograph under it is not.
    bool isUncovered(int cell) const
    {
        const QRect blank(tickBox(cell) - QPoint(80, 34), QSize(60, 10));
        // A grey dot has equal red, green and blue, so its grey value is its red. One coloured dot
        // is enough to show the photograph.
        return boundsOf(lookAtBoard(), blank, [](QRgb dot) { return qGray(dot) != qRed(dot); }).isValid();
    }

private slots:
    void aWholeGame()
    {
        // Qt obeys options such as -title, -geometry and -platform on its command line. The
        // program has to open as usual all the same: with another title, the next line wouldn't
        // find the window.
        launch({"-reverse", "-title", "Other", "-platform", "none", "-geometry", "100x100", "--help"});
        QCOMPARE(iconSizes(board), (QStringList{"16 x 16", "32 x 32"}));
        QCOMPARE(verdict(), "");
        type({"Return"});
        AWAIT(verdict() == "Не верно");

        // The first answer by keys alone: Command1 has the focus, and Check11 lies 23 stops after it.
        type(QStringList(23, "Tab") + QStringList{"space"} + QStringList(23, "shift+Tab") +
             QStringList{"KP_Enter"});
        AWAIT(isUncovered(11) && verdict() == "Верно");

        // A spent answer is wrong for another cell, also when double-clicked.
        clickBoard(tickBox(7));
        clickBoard(button(1), 2);
        AWAIT(verdict() == "Не верно");

        // Buttons 2 to 16 answer these cells in turn. Cell 7 is ticked anew, because the miss
        // above cleared its tick.
        for (int number = 2; const int cell : {7, 4, 1, 8, 5, 14, 16, 6, 10, 15, 12, 2, 3, 13, 9}) {
            // The verdict is already right from the round before, so only a cell that was covered
            // until now proves that this answer counted.
            QVERIFY(!isUncovered(cell));
            clickBoard(tickBox(cell));
            clickBoard(button(number++));
            AWAIT(isUncovered(cell) && verdict() == "Верно");
        }

        openMenu();
        type({"Down", "Down", "Return"});
        awaitSuccess();
    }

    void theMovesBetweenTheWindows()
    {
        launch();
        clickBoard(tickBox(3));
        clickBoard(tickBox(11));
        clickBoard(button(1));
        AWAIT(isUncovered(11));
        // This part holds the tick boxes and the verdict. Comparing it shows that the tick of cell
        // 3, the solved cell 11 and the verdict outlast the visit to the help window.
        const QRect game(0, 0, 560, 610);
        const QImage left = lookAtBoard().copy(game);

        openHelp();
        QCOMPARE(geometry(help).size(), QSize(875, 588));
        type({"Tab", "space"});
        awaitStack({board});
        AWAIT(isMaximised(board) && lookAtBoard().copy(game) == left);

        // At first the sheet has the focus, so only the Enter after Tab leaves; later the button has it.
        openHint();
        QCOMPARE(geometry(hint).size(), QSize(312, 206));
        moveAndResize(hint, {960, 60, 313, 207});
        type({"Return", "Escape"});
        // This point lies beyond the 1012 × 652 of the design and clear of the hint, so the click
        // raises the board without pressing anything on it.
        clickBoard({1100, 800});
        awaitStack({hint, board});
        openHint();
        type({"Tab", "Return"});
        awaitStack({board});
        openHint();
        type({"Return"});
        awaitStack({board});

        openHint();
        openHelp({hint, help});
        activate(hint);
        awaitStack({help, hint});
        // Stacks are listed lowest first. Leaving the hint must bring up the board, not the help
        // window just beneath it.
        leaveHint();
        awaitStack({help, board});
        openHelp();
        close(help);
        awaitStack({board});

        openHint();
        close(hint);
        awaitStack({board});
        openHint();
        close(board);
        awaitSuccess();
    }

    void theFocusComesBackWhereItWasLeft()
    {
        launch();
        clickBoard(tickBox(7));
        openHelp();
        leaveHelp();
        awaitStack({board});
        // Takes the tick of cell 7 off and puts it on again, which works only if the focus is back
        // on Check7.
        type({"space", "space"});
        type(QStringList(26, "shift+Tab")); // from Check7 back to Command2, its answer

        type({"alt", "Down", "Return"});
        awaitStack({help});
        type({"Return"});
        awaitStack({board});
        // This presses Command2 only if the focus outlasted both the menu and the help window.
        type({"Return"});
        AWAIT(isUncovered(7));
    }

    void windowsComeBackWhereTheyWereLeft()
    {
        launch();
        const QRect maximised = geometry(board);
        openHelp();
        const QRect helpPlace = moveAndResize(help, {230, 170, 700, 500});
        leaveHelp();
        awaitStack({board});
        awaitMaximised(board, orange);
        setMaximised(board, false);
        AWAIT(geometry(board).size() == QSize(1012, 652 + menuHeight()));
        // When maximised, the inside starts right below the title bar, so a smaller top could push
        // the bar off the screen.
        QVERIFY2(geometry(board).top() >= maximised.top(), "the title bar is on the screen");
        const QRect boardPlace = moveAndResize(board, {40, 60, 990, 700});
        openHint();
        const QRect hintPlace = moveAndResize(hint, {900, 700, 330, 220});

        // Each round is compared with the same first place, so an error of a few pixels per visit,
        // such as a frame counted twice, adds up and shows.
        for (int visit = 0; visit < 3; ++visit) {
            leaveHint();
            awaitStack({board});
            openHelp();
            AWAIT(geometry(help) == helpPlace);
            leaveHelp();
            awaitStack({board});
            AWAIT(geometry(board) == boardPlace);
            openHint();
            AWAIT(geometry(hint) == hintPlace);
        }
        leaveHint();
        awaitStack({board});

        openHelp();
        setMaximised(help, true);
        awaitMaximised(help, grey);
        for (int visit = 0; visit < 3; ++visit) {
            leaveHelp();
            awaitStack({board});
            openHelp();
            awaitMaximised(help, grey);
        }
        setMaximised(help, false);
        AWAIT(geometry(help) == helpPlace);

        // Closed by its title bar, the help window starts afresh.
        close(help);
        awaitStack({board});
        openHelp();
        QCOMPARE(geometry(help).size(), QSize(875, 588));
    }

    void withAllThreeVisibleAKeyStillLeadsToTheBoard()
    {
        launch();
        setMaximised(board, false);
        AWAIT(geometry(board).width() == 1012);
        openHint();
        moveAndResize(hint, {960, 20, 313, 207}); // clear of the board's buttons
        // Gives the hint's button the focus, so that Return leaves the window later on.
        type({"Tab"});
        for (const QString& left : {help, hint}) {
            const QString other = left == help ? hint : help;
            openHelp({hint, help});
            activate(hint);
            awaitStack({help, hint});
            leaveHint();
            awaitStack({help, board});
            openHint();

            activate(other);
            AWAIT(active() == other);
            activate(left);
            awaitStack({board, other, left});
            // The next window down is the other one, and yet the board, the lowest of the three,
            // must come up.
            type({"Return"});
            awaitStack({other, board});
        }
    }

    void aMinimisedWindowComesBack()
    {
        launch();
        openHint();
        minimise(hint);
        AWAIT(isMinimised(hint) && active() == board);
        openHint();
        AWAIT(!isMinimised(hint));

        minimise(board);
        AWAIT(isMinimised(board));
        // The board is minimised at this moment, so leaving the hint has to restore it, and
        // maximised as it was.
        leaveHint();
        awaitStack({board});
        AWAIT(!isMinimised(board) && isMaximised(board));
        setMaximised(board, false);
        AWAIT(geometry(board).size() == QSize(1012, 652 + menuHeight()));
    }

    static void aHeldKeyPressesNothingInTheWindowThatComesForward_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Enter") << "Return";
        QTest::newRow("Space") << "space";
    }

    void aHeldKeyPressesNothingInTheWindowThatComesForward()
    {
        const QFETCH(QString, key);
        launch();
        openHelp();
        // The first press leaves the help window, and the repeats then reach the board, where
        // Command1 has the focus. If one of them counted as a press, the verdict would be "Не
        // верно", since nothing is ticked.
        hold(key);
        awaitStack({board});
        openHint(); // the program has now seen every key
        leaveHint();
        awaitStack({board});
        QCOMPARE(verdict(), "");
    }

    static void withoutADisplayItSaysSo()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(ZUVI_PROGRAM);
        QVERIFY(program.waitForFinished());
        // Ending by a signal, as an abort does, would count as a crash, so the program has to exit
        // by itself with a failing code.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        QVERIFY(QString(program.readAllStandardError()).contains("дисплею"));
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
