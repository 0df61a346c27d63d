/*
 * Typesets formulas, paints them on a transparent image and measures the separate patches of ink.
 * set() does the whole way from notation to image, and patches() returns the marks ordered by
 * their left edges, so tests pick them by index. Sizes and distances are compared between images
 * or with sums worked out from the em.
 */
#include "formula/notation.h"
#include "formula/typesetter.h"
#include "support/ink.h"
#include "support/pupil.h"

#include <QPainter>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

constexpr QSize plenty(400, 200);

// The image keeps its full size even when the room is smaller, so ink that leaves the room stays
// visible to the tests.
QImage set(QStringView notation, formula::Scale scale = {}, double density = 1, QSize room = plenty)
{
    const formula::Setting setting = formula::typeset(formula::parse(notation), scale, density, room);
    QImage image(plenty, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    formula::paint(painter, setting.box, {0, setting.baseline});
    return image;
}

QList<QSize> sizes(const QImage& image)
{
    QList<QSize> result;
    for (const QRect& patch : patches(image))
        result << patch.size();
    return result;
}

} // namespace

class TypesetterTest : public QObject {
    Q_OBJECT

private slots:
    static void linesAreCrispAndAFractionHangsOnTheMinus_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("density");
        for (const double scale : {66.3, 100.0, 133.5}) {
            for (const double density : {1.0, 1.5, 2.0})
                QTest::addRow("%g%% at %g", scale, density) << scale << density;
        }
    }

    static void linesAreCrispAndAFractionHangsOnTheMinus()
    {
        const QFETCH(double, scale);
        const QFETCH(double, density);
        const QImage image = set(u"|−{2}/{3}|", {scale, scale}, density);
        const QList<QRect> marks = patches(image);
        // Two bars, the minus, the stroke and two digits. The stroke reaches further left than the
        // digits and so comes before them.
        QCOMPARE(marks.size(), 6);
        const QRect bar = marks[0];
        const QRect minus = marks[1];
        const QRect stroke = marks[2];

        // A crisp line is opaque black throughout its bounds; one blended pixel at an edge would
        // give a valid rectangle here.
        for (const QRect& line : {bar, minus, stroke})
            QCOMPARE(boundsOf(image, line, [](QRgb dot) { return dot != qRgb(0, 0, 0); }), QRect());
        // The stroke fills the same rows as the minus, so the two look like one line.
        QCOMPARE(stroke.top(), minus.top());
        QCOMPARE(stroke.bottom(), minus.bottom());
        for (const QRect& digit : {marks[3], marks[4]}) {
            QVERIFY(qAbs(digit.center().x() - stroke.center().x()) <= 1);
            QVERIFY(bar.top() < digit.top() && digit.bottom() < bar.bottom());
        }
    }

    static void fencesGrowWithTheirContent()
    {
        const auto fence = [](QStringView notation) { return patches(set(notation)).first(); };
        QVERIFY(fence(u"[√{5}]").height() > fence(u"[5]").height());
        QCOMPARE(fence(u"({1}/{2})").height(), fence(u"|{1}/{2}|").height());
        // Fences grow in height alone: around a fraction the parenthesis is as wide as around a
        // single digit.
        QCOMPARE(fence(u"({1}/{2})").width(), fence(u"(1)").width());
    }

    static void aSuperscriptIsSmallAndRaised()
    {
        const QList<QRect> marks = patches(set(u"2^2", {500, 500}));
        // At 500 percent the em is 80 pixels, so the superscript's foot is 80 × 45 / 100 = 36
        // pixels above that of the base.
        constexpr int em = 80;
        QVERIFY(qAbs(marks[1].height() - marks[0].height() * 7 / 12) <= 1);
        QCOMPARE(marks[0].bottom() - marks[1].bottom(), em * 45 / 100);
    }

    static void theScaleAcrossMovesCharactersWithoutStretchingThem()
    {
        const QImage plain = set(u"(−∞;12)", {100, 100}, 2);
        const QImage spread = set(u"(−∞;12)", {150, 100}, 2);
        // Equal sizes show that the marks themselves were not stretched; the pitch below shows
        // that they moved apart.
        QCOMPARE(sizes(spread), sizes(plain));
        const auto pitch = [](const QImage& image) {
            return patches(image).last().x() - patches(image).first().x();
        };
        QVERIFY(qAbs(pitch(spread) - pitch(plain) * 3 / 2) <= 4);
    }

    static void theDigitsOfANumberStandTogetherAtAnyScaleAcross()
    {
        const auto number = [](double across) {
            const QImage image = set(u"(12,5)", {across, 100}, 2);
            const QList<QRect> marks = patches(image);
            // Joins the 1, the comma and the 5; the 2 lies between them and is included. Cutting
            // the number out drops its offset, so the images can be compared pixel by pixel.
            return image.copy(marks.at(1) | marks.at(3) | marks.at(4));
        };
        QCOMPARE(number(150), number(100));
        QCOMPARE(number(80), number(100));
    }

    static void betweenWholeDensitiesAllFormulasHaveLinesOfOneWeight()
    {
        // At these densities a line's width is no whole number of pixels by itself, so rounding
        // could differ from one scale to the next.
        for (const double density : {1.25, 1.5, 1.75}) {
            // The bar, the minus and the bracket, which is as wide as its stem half-way down.
            const auto weights = [&](double scale) {
                const QImage image = set(u"[|−1|]", {scale, scale}, density);
                const QList<QRect> marks = patches(image);
                // One row of pixels half-way down, away from the bracket's arms, so its ink is as
                // wide as the stem.
                const QRect waist(marks[0].x(), marks[0].center().y(), marks[0].width(), 1);
                return QList{marks[1].width(), marks[2].height(), inkBounds(image.copy(waist)).width()};
            };
            for (int scale = 66; scale <= 134; scale += 4)
                QCOMPARE(weights(scale), weights(100));
        }
    }

    static void aFormulaWithoutRoomIsSetTighterThenSmallerThenRefused()
    {
        constexpr QStringView notation = u"|x−3| < 5";
        // Painting starts at x = 0, so the last inked column plus one is the width that the
        // formula takes.
        const int natural = inkBounds(set(notation)).right() + 1;
        const auto within = [&](int width) { return set(notation, {}, 1, {width, plenty.height()}); };

        QVERIFY(inkBounds(within(natural - 6)).right() < natural - 6);
        // Six pixels are gained from the gaps alone: the marks keep their sizes.
        QCOMPARE(sizes(within(natural - 6)), sizes(set(notation)));
        QVERIFY(inkBounds(within(natural * 2 / 3)).right() < natural * 2 / 3);
        // Ten pixels are too few even for the smallest setting, and typesetting reports a failure.
        QVERIFY(!failureOf([&] { within(10); }).isEmpty());
    }
};

QTEST_MAIN(TypesetterTest)
#include "typesetter_test.moc"
