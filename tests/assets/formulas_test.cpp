#include "assets/formulas.h"
#include "board/board_design.h"
#include "formula/notation.h"
#include "support/ink.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

/// The picture with nothing cut off, not even by its natural size.
QImage uncut(const Picture& picture, double density)
{
    constexpr Size canvas{3000, 1500};
    return render({canvas, picture.paint}, canvas, density);
}

/// The part of a container's picture that the pupil sees.
Size shownPart(const Container& container, const Design& board)
{
    Size shown = insideEdge(container.rect);
    for (const Element& element : board.elements) {
        const auto* button = std::get_if<PushButton>(&element);
        if (button && toPixels(button->rect).intersects(toPixels(container.rect)))
            shown.width = std::min(shown.width, button->rect.left - container.rect.left - edgeWidth);
    }
    return shown;
}

/// How many separate patches of ink a text makes if no two of its characters touch.
qsizetype patchCount(QStringView text)
{
    qsizetype count = 0;
    for (const QChar character : text) {
        if (!QStringView(u" {}^").contains(character))
            count += QStringView(u";≤≥").contains(character) ? 2 : 1;
    }
    return count;
}

bool containsExactly(const QImage& picture, const QImage& glyph)
{
    return std::ranges::any_of(patches(picture), [&](const QRect& patch) {
        return picture.copy(QRect(patch.topLeft(), glyph.size())) == glyph;
    });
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
        QCOMPARE(count, 32);
    }

    void everyCharacterShowsWholeAndApart()
    {
        const QFETCH_GLOBAL(Container, container);
        for (const double density : {1.0, 1.25, 1.5, 2.0}) {
            const QImage image = uncut(container.Picture, density);
            const QSize shown = toDots(shownPart(container, board_), density)
                                    .boundedTo(toDots(container.Picture.naturalSize, density));
            // A neighbour may cover the first pixel.
            const QRect clear = QRect({}, shown).adjusted(qRound(density) + 1, 1, -1, -1);
            QVERIFY2(clear.contains(inkBounds(image)), qPrintable(QString::number(density)));
            QCOMPARE(patches(image).size(), patchCount(formulaNamed(container.name).text));
        }
    }

    static void withTheStandInsNoFormulaHasToShrink()
    {
        const QFETCH_GLOBAL(Container, container);
        const Formula& content = formulaNamed(container.name);
        const auto* form = std::get_if<Typeset>(&content.form);
        if (!form || !QFontDatabase::hasFamily("Liberation Serif"))
            QSKIP("Plain text is never fitted, and a wider font may have to shrink.");
        for (const double density : {1.0, 1.5, 2.0}) {
            const formula::Box free =
                typeset(formula::parse(content.text), form->scale, density, {999, 999}).box;
            const QImage picture = uncut(container.Picture, density);
            QVERIFY(std::ranges::any_of(free.marks(), [&](const formula::Mark& mark) {
                const auto* glyph = std::get_if<QImage>(&mark.shape);
                return glyph && containsExactly(picture, *glyph);
            }));
        }
    }
};

QTEST_MAIN(FormulasTest)
#include "formulas_test.moc"
