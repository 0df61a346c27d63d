// The real program on a desktop with two screens.

#include "desktop/lesson.h"

#include <QGuiApplication>
#include <QTest>

using namespace zuvi::desktop;

namespace {

// The screens lie side by side, so x = 1280 is the first column of the projector.
constexpr QRect laptop(0, 0, 1280, 1024);
constexpr QRect projector(1280, 0, 1280, 1024);

// The place is checked first, because a board maximised on the wrong screen would pass the second
// wait as well.
void awaitMaximisedOn(const QRect& screen, const QString& title, QRgb background)
{
    AWAIT(screen.contains(geometry(title)));
    awaitMaximised(title, background);
}

void sendTo(const QRect& screen, const QString& title, QRgb background)
{
    place(title, screen); // Openbox keeps it maximised
    awaitMaximisedOn(screen, title, background);
}

} // namespace

class ProjectorTest : public Lesson {
    Q_OBJECT

    void visitHelp() const
    {
        openHelp();
        leaveHelp();
        awaitStack({board});
    }

private slots:
    void theMaximisedBoardComesBackToItsScreenAndRestoresThere()
    {
        launch();
        // The first time it has never been restored; afterwards it last was on the other screen.
        for (const QRect& screen : {projector, laptop, projector}) {
            sendTo(screen, board, orange);
            // Form2 replaces the board on the desktop, so leaving it makes the board appear afresh
            // and choose its screen again.
            visitHelp();
            awaitMaximisedOn(screen, board, orange);
            setMaximised(board, false);
            AWAIT(geometry(board).size() == QSize(1012, 652 + menuHeight()) &&
                  screen.contains(geometry(board)));
            // Maximised again, as the next round's sendTo() expects.
            setMaximised(board, true);
            awaitMaximised(board, orange);
        }
    }

    void aWindowAcrossBothScreensStaysWhereItIs()
    {
        launch();
        openHint();
        sendTo(laptop, board, orange);
        // Columns 1150 to 1479 put 130 pixels on the laptop and 200 on the projector.
        const QRect across = moveAndResize(hint, {1150, 300, 330, 220});
        leaveHint();
        awaitStack({board});
        openHint();
        AWAIT(geometry(hint) == across);
    }

    /// Comes last: the projector stays unplugged.
    void windowsLeftOnAScreenThatHasGoneComeBackOnTheOther()
    {
        launch();
        sendTo(projector, board, orange);
        openHint();
        // From x = 1270 just 10 of the 330 columns are on the laptop, so the hint mostly belongs
        // to the screen that will go.
        moveAndResize(hint, {1270, 300, 330, 220});
        leaveHint();
        awaitStack({board});
        openHelp();
        // Form2 is moved to the laptop, so the hidden board and hint are what the unplugging
        // leaves without a screen.
        moveAndResize(help, {100, 100, 700, 500});

        unplugProjector();
        // The test's own list of screens tells when the desktop has noticed the change.
        AWAIT(QGuiApplication::screens().size() == 1);
        leaveHelp();
        awaitStack({board});
        awaitMaximisedOn(laptop, board, orange);
        openHint();
        AWAIT(geometry(hint).size() == QSize(330, 220) && laptop.contains(geometry(hint)));
    }
};

QTEST_MAIN(ProjectorTest)
#include "projector_test.moc"
