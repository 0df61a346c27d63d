/*
 * Opens the board's design in a Window, without the quiz, and measures what shows: which widget
 * answers at a pixel, where lines and letters are drawn, where the focus goes. Solving a cell is
 * imitated by hiding its three elements. Positions are pixels of the design at its normal size, so
 * init() first takes the window out of its maximised state. Each test gets a new window, because
 * hidden cells would otherwise stay hidden for the next.
 */
#include "board/board_design.h"
#include "board/cells.h"
#include "elements/window.h"
#include "support/ink.h"
#include "support/pupil.h"

#include <QPainter>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

void hideCell(Window& board, const Cell& cell)
{
    for (const char* name : {cell.frame, cell.tickBox, cell.picture})
        board.hideElement(name);
}

// childAt() gives the topmost child at a point, so a pixel counts only where nothing lies over the
// wanted widget.
int pixelsShowing(const QString& name)
{
    const QWidget& wanted = element("Form1", name);
    int count = 0;
    for (int y = 0; y < wanted.height(); ++y) {
        for (int x = 0; x < wanted.width(); ++x)
            count += wanted.parentWidget()->childAt(wanted.pos() + QPoint(x, y)) == &wanted;
    }
    return count;
}

} // namespace

class BoardDesignTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> board_;

private slots:
    void init()
    {
        board_ = std::make_unique<Window>(boardDesign);
        board_->Show();
        QVERIFY(window("Form1")->isMaximized());
        window("Form1")->showNormal();
        // The window changes its size in its own time, so this waits. The pixel positions in the
        // tests hold only at 1012 × 652.
        QTRY_COMPARE(clientArea("Form1").size(), QSize(1012, 652));
    }

    void cleanup() { board_.reset(); }

    static void allElementsAreThere()
    {
        QCOMPARE(clientArea("Form1").children().size(), 89); // and three menu entries
        QCOMPARE(clientArea("Form1").childrenRect(), QRect(QPoint(5, -24), QPoint(960, 656)));
    }

    void thePhotographIsUncoveredCellByCell()
    {
        QCOMPARE(pixelsShowing("OLE1"), 67'502);
        hideCell(*board_, cellNumber(3));
        // Its left neighbour keeps three columns of it covered.
        QCOMPARE(pixelsShowing("OLE1"), 67'502 + (137 - 3) * 73 + 17 * 17);
        for (const Cell& cell : cells)
            hideCell(*board_, cell);
        QCOMPARE(pixelsShowing("OLE1"), 241'113);
    }

    void theFrameLinesShowBesideSolvedCells()
    {
        const QRgb shadow = resolve(SystemColour::ButtonShadow, window("Form1")->palette()).rgb();
        const auto lineWithin = [&](const QRect& area) {
            return boundsOf(look("Form1"), area, [&](QRgb dot) { return dot == shadow; });
        };
        const QRect besideCell4(543, 60, 10, 80);
        const QRect belowCell13(20, 495, 100, 10);
        // Until cell 4 goes, it covers columns 543 and 544 of the frame line and leaves only 545.
        // In the same way cell 13 leaves only row 497 of the rows 495 to 497.
        QCOMPARE(lineWithin(besideCell4), QRect(545, 60, 1, 80));
        QCOMPARE(lineWithin(belowCell13), QRect(20, 497, 100, 1));
        hideCell(*board_, cellNumber(4));
        hideCell(*board_, cellNumber(13));
        QCOMPARE(lineWithin(besideCell4), QRect(543, 60, 3, 80));
        QCOMPARE(lineWithin(belowCell13), QRect(20, 495, 100, 3));
    }

    static void theTitleShowsWhole()
    {
        const QWidget& label = element("Form1", "Label18");
        const QImage board = look("Form1");
        const QRect ink =
            boundsOf(board, {0, 0, 1000, 45}, [&](QRgb dot) { return dot != board.pixel(0, 0); });

        // The same word drawn with room on every side gives the size of its ink when nothing is
        // cut off. A label too small for its text would show less.
        QImage free(400, 100, QImage::Format_ARGB32_Premultiplied);
        free.fill(Qt::transparent);
        QPainter painter(&free);
        painter.setFont(label.font());
        painter.drawText(50, 50, "Дервотан");
        const QRect whole = boundsOf(free, free.rect(), [](QRgb dot) { return qAlpha(dot) > 0; });

        QCOMPARE(ink.size(), whole.size());
        QVERIFY(ink.top() > 0 && ink.left() - label.x() <= 2);
    }

    void tabGoesRoundInOrderAndSkipsSolvedCells()
    {
        // Hidden widgets take no focus, which is why Check15 is missing between 16 and 14 below.
        hideCell(*board_, cellNumber(15));
        QStringList expected;
        const auto then = [&](const QString& kind, std::initializer_list<int> numbers) {
            for (const int number : numbers)
                expected << kind + QString::number(number);
        };
        then("Command", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
        then("OLE", {1});
        then("Check", {16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
        then("OLE", {28, 26, 25, 12, 11, 10, 9, 8, 7, 6, 5, 4, 34, 3, 2});
        then("OLE", {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 29, 30, 31, 32, 33});

        for (const QString& name : expected) {
            // The name is checked before the Tab, so the round starts at Command1, where the focus
            // is when the window opens. After 65 stops the last Tab leads back to it.
            QCOMPARE(focused("Form1"), name);
            press("Form1", Qt::Key_Tab);
        }
        QCOMPARE(focused("Form1"), "Command1");
        press("Form1", Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused("Form1"), "OLE33");
    }
};

QTEST_MAIN(BoardDesignTest)
#include "board_design_test.moc"
