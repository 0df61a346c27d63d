/*
 * Runs the program as a child process and steers it through its windows, polling the desktop until
 * an expected state shows. launch() comes first: it measures menuHeight_, which clicks on the
 * board and pictures of it add to their coordinates. QTest calls cleanup() after each test
 * function, which ends the process.
 */
#include "desktop/lesson.h"

#include "support/ink.h"

#include <QTest>

namespace zuvi::desktop {
namespace {

using test::boundsOf;

bool shows(const QString& title, const QRect& area, QRgb colour)
{
    const QImage window = look(title);
    return boundsOf(window, area & window.rect(), [&](QRgb dot) { return dot == colour; }).isValid();
}

} // namespace

// A failure is recorded but does not stop the caller, so later waits return at once instead of
// taking up to 20 seconds each.
void await(const std::function<bool()>& holds, const char* condition, const char* file, int line)
{
    if (!QTest::currentTestFailed())
        QTest::qVerify(QTest::qWaitFor(holds, 20'000), condition, qUtf8Printable(stack().join(", ")), file,
                       line);
}

void awaitStack(const QStringList& titles)
{
    AWAIT(stack() == titles && active() == titles.last());
}

/// Once the program has painted the far corner, it too knows that the window is maximised.
void awaitMaximised(const QString& title, QRgb background)
{
    AWAIT(isMaximised(title) && shows(title, {1200, 900, 1, 1}, background));
}

// Waits for the size alone, since the window manager may choose another position; callers compare
// with the returned place.
QRect moveAndResize(const QString& title, const QRect& frame)
{
    place(title, frame);
    AWAIT(geometry(title).size() == frame.size());
    return geometry(title);
}

void Lesson::launch(const QStringList& arguments)
{
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(ZUVI_PROGRAM, arguments);
    awaitStack({board});
    awaitMaximised(board, orange);
    // The first orange pixel down column 1200 marks the menu's lower edge, so the board must
    // already be maximised and painted.
    menuHeight_ = boundsOf(look(board), {1200, 0, 1, 100}, [](QRgb dot) { return dot == orange; }).top();
}

void Lesson::awaitSuccess()
{
    AWAIT(program_.state() == QProcess::NotRunning);
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

void Lesson::cleanup()
{
    program_.kill();
    program_.waitForFinished();
    // Windows can outlive the process for a moment, and the next launch() must not mistake them
    // for its own.
    AWAIT(stack().isEmpty());
}

void Lesson::clickBoard(QPoint point, int times) const
{
    click(board, point + QPoint(0, menuHeight_), times);
}

QImage Lesson::lookAtBoard() const
{
    return look(board).copy(0, menuHeight_, 961, 652);
}

void Lesson::openMenu() const
{
    click(board, {20, menuHeight_ / 2});
    // This spot is bare board until the open menu covers it.
    AWAIT(lookAtBoard().pixel(30, 10) != orange);
}

void Lesson::openHelp(const QStringList& expected) const
{
    openMenu();
    clickBoard({30, 12});
    awaitStack(expected);
    AWAIT(shows(help, {0, 112, 300, 20}, qRgb(255, 255, 255))); // the first rule
}

void Lesson::openHint() const
{
    clickBoard({420, 632});
    AWAIT(stack().endsWith(hint) && active() == hint);
    AWAIT(shows(hint, {100, 2, 90, 22}, qRgb(102, 51, 0))); // the title
}

void Lesson::leaveHelp()
{
    click(help, {240, 276});
}

void Lesson::leaveHint()
{
    click(hint, {268, 190});
}

} // namespace zuvi::desktop
