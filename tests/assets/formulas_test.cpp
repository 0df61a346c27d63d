/*
 * Checks that the formulas on the board can be read at four screen densities, judging by the ink
 * in the rendered pictures and not by the layout. The containers are global test data, so each
 * test runs once per container, and init() first makes sure that its formula can be set at all.
 * The tests then compare the ink with the part of the picture that the pupil sees, with the number
 * of characters, and with the same formula set in ample room.
 */
#include "assets/formulas.h"
#include "board/board_design.h"
#include "formula/notation.h"
#include "support/ink.h"
#include "support/pupil.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

constexpr std::array densities{1.0, 1.25, 1.5, 2.0};

/// The picture with nothing cut off, not even by its natural size.
QImage uncut(const Picture& picture, double density)
{
    // 200 by 100 pixels. It also replaces the natural size, because render() cuts the picture to
    // the smaller of the two.
    constexpr Size canvas{3000, 1500};
    return render({canvas, picture.paint}, canvas, density);
}

/// The part of a container's picture that the pupil sees.
Size shownPart(const Container& container, const Design& board)
{
    Size shown = insideEdge(container.rect);
    for (const Element& element : board.elements) {
        const auto* button = std::get_if<PushButton>(&element);
        // A button over the right part of a container hides everything from its left edge on. One
        // that starts 1500 twips to the right of the container leaves 1500 less edgeWidth, as the
        // picture begins inside the edge.
        if (button && toPixels(button->rect).intersects(toPixels(container.rect)))
            shown.width = std::min(shown.width, button->rect.left - container.rect.left - edgeWidth);
    }
    return shown;
}

/// How many separate patches of ink a text makes if no two of its characters touch.
qsizetype patchCount(QStringView text)
{
    // Spaces, braces and carets leave no ink, and the four signs below consist of two pieces. So
    // "x^{2}=4" gives 1 + 1 + 2 + 1 = 5. Any other character made of separate pieces, such as "i",
    // would have to join that list.
    qsizetype count = 0;
    for (const QChar character : text) {
        if (!QStringView(u" {}^").contains(character))
            count += QStringView(u";=≤≥").contains(character) ? 2 : 1;
    }
    return count;
}

bool containsExactly(const QImage& picture, const QImage& glyph)
{
    // Compares dot for dot from the corner of each patch, so a glyph is found only if its ink
    // starts at the corner of its own image.
    return std::ranges::any_of(patches(picture), [&](const QRect& patch) {
        return picture.copy(QRect(patch.topLeft(), glyph.size())) == glyph;
    });
}

QByteArray complaint(const Container& container, double density, const QString& fault)
{
    return QString("%1 %2 %3 (on a screen at %4 %). See \"Changing an exercise\" in README.md.")
        .arg(container.name, formulaNamed(container.name).text, fault)
        .arg(density * 100)
        .toUtf8();
}

} // namespace

Q_DECLARE_METATYPE(Container)

class FormulasTest : public QObject {
    Q_OBJECT

    Design board_ = boardDesign();

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<Container>("container");
        int count = 0;
        for (const Element& element : board_.elements) {
            const auto* container = std::get_if<Container>(&element);
            if (container && container->name != "OLE1" && container->name != "OLE13") {
                QTest::newRow(qPrintable(container->name)) << *container;
                ++count;
            }
        }
        // Keeps containers that drop out of the board from shortening the test unnoticed.
        QCOMPARE(count, 32);
    }

    /// A formula that can't be set at all fails here, and not with an exception in the middle of a test.
    static void init()
    {
        const QFETCH_GLOBAL(Container, container);
        for (const double density : densities) {
            if (const QString failure = failureOf([&] { uncut(container.Picture, density); });
                !failure.isEmpty())
                QFAIL(complaint(container, density, "can't be set: " + failure));
        }
    }

    void everyCharacterShowsWholeAndApart()
    {
        const QFETCH_GLOBAL(Container, container);
        for (const double density : densities) {
            const QImage image = uncut(container.Picture, density);
            const QSize shown = toDots(shownPart(container, board_), density)
                                    .boundedTo(toDots(container.Picture.naturalSize, density));
            // A neighbour may cover the first pixel.
            const QRect clear = QRect({}, shown).adjusted(qRound(density) + 1, 1, -1, -1);
            // At a density of 1.5 the ink must keep 2 + 1 = 3 dots from the left edge and 1 from
            // the others.
            if (!clear.contains(inkBounds(image)))
                QFAIL(complaint(container, density, "reaches the edge of its picture"));
            // Too few patches mean that characters touch, too many that one has come apart.
            if (patches(image).size() != patchCount(formulaNamed(container.name).text))
                QFAIL(complaint(container, density, "has characters that touch or fall apart"));
        }
    }

    static void withTheStandInsNoFormulaHasToShrink()
    {
        const QFETCH_GLOBAL(Container, container);
        const Formula& content = formulaNamed(container.name);
        const auto* form = std::get_if<Typeset>(&content.form);
        if (!form || !QFontDatabase::hasFamily("Liberation Serif"))
            QSKIP("Plain text is never fitted, and a wider font may have to shrink.");
        // Setting a formula tighter is allowed and only moves its characters, so whole pictures
        // can't be compared. Setting it smaller changes the characters themselves, so a single
        // glyph from the roomy setting, found unchanged in the picture, shows that the size was
        // kept.
        for (const double density : {1.0, 1.5, 2.0}) {
            const formula::Box free =
                typeset(formula::parse(content.text), form->scale, density, {999, 999}).box;
            const QImage picture = uncut(container.Picture, density);
            const bool keepsItsSize = std::ranges::any_of(free.marks(), [&](const formula::Mark& mark) {
                const auto* glyph = std::get_if<QImage>(&mark.shape);
                return glyph && containsExactly(picture, *glyph);
            });
            if (!keepsItsSize)
                QFAIL(complaint(container, density, "does not fit its picture at its scale"));
        }
    }
};

QTEST_MAIN(FormulasTest)
#include "formulas_test.moc"
