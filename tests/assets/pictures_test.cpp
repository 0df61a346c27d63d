/*
 * Renders the program's pictures at several densities and measures where their ink lands. whole()
 * draws a picture at its natural size, and inkBounds(), boundsOf() or patches() turn the result
 * into rectangles. Those are compared exactly, or through near() where an edge may be off by a
 * fraction of a pixel or more. Files that don't decode have to fail with a message, which
 * failureOf() collects.
 */
#include "assets/hint_sheet.h"
#include "assets/images.h"
#include "graphics/drawing.h"
#include "graphics/photograph.h"
#include "support/ink.h"
#include "support/pupil.h"

#include <QTemporaryFile>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

QImage whole(const Picture& picture, double density = 1)
{
    return render(picture, picture.naturalSize, density);
}

// QRect::right() is left + width − 1, but that of QRectF is left + width. Converting first keeps
// this one pixel out of the tolerance.
bool near(const QRect& actual, const QRectF& expected, double tolerance)
{
    const QRectF edges(actual);
    return qAbs(edges.left() - expected.left()) <= tolerance &&
           qAbs(edges.right() - expected.right()) <= tolerance &&
           qAbs(edges.top() - expected.top()) <= tolerance &&
           qAbs(edges.bottom() - expected.bottom()) <= tolerance;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    static void thePicturesTakeTheirPlacesAtAnyDensity()
    {
        QCOMPARE(inkBounds(whole(sunset())), QRect(0, 0, 599, 503));
        // 1007 isn't twice 503, so the height must keep its fraction until the density has
        // multiplied it.
        QCOMPARE(inkBounds(whole(sunset(), 2)), QRect(0, 0, 1198, 1007));
        QCOMPARE(inkBounds(whole(planet())), QRect(0, 0, 1024, 768));
        QVERIFY(near(inkBounds(whole(schoolgirls())), {24, 0, 240, 170}, 1));
        QVERIFY(near(inkBounds(whole(schoolgirls(), 2)), {48, 0, 480, 340}, 1));
        QCOMPARE(programIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    }

    static void aPhotographIsReducedByAveraging()
    {
        QImage stripes(400, 400, QImage::Format_RGB32);
        // 400 is a multiple of 4, so the white dots form upright stripes, one column in four.
        // Their mean grey is 255 / 4, about 64.
        for (int dot = 0; dot < 400 * 400; ++dot)
            stripes.setPixelColor(dot % 400, dot / 400, dot % 4 == 0 ? Qt::white : Qt::black);
        QTemporaryFile file;
        QVERIFY(file.open() && stripes.save(file.fileName(), "jpeg", 100));

        const QImage reduced = whole(photograph(file.fileName(), {1500, 1500}, {1500, 1500}));
        // Averaging brings the dots to within 4 of 64, while picking single columns would leave 0
        // or 255. The empty rectangle means that no dot strays.
        QCOMPARE(boundsOf(reduced, reduced.rect(), [](QRgb dot) { return qAbs(qGray(dot) - 64) > 4; }),
                 QRect());
    }

    static void aPictureThatDoesNotDecodeIsAFailure()
    {
        constexpr Size size{150, 150};
        QVERIFY(failureOf([&] { whole(photograph(":/images/zuvi.svg", size, size)); }).contains("zuvi.svg"));
        QVERIFY(failureOf([&] { whole(drawing(":/images/planet.jpg", size)); }).contains("planet.jpg"));

        QFile intact(":/images/sunset.jpg");
        QTemporaryFile truncated;
        QVERIFY(intact.open(QIODevice::ReadOnly) && truncated.open());
        truncated.write(intact.read(intact.size() / 2));
        truncated.close();
        QVERIFY(!failureOf([&] { whole(photograph(truncated.fileName(), size, size)); }).isEmpty());
    }

    static void theHintSheetKeepsItsLayout_data()
    {
        QTest::addColumn<double>("density");
        for (const double density : {1.0, 1.5, 2.0})
            QTest::addRow("%g", density) << density;
    }

    static void theHintSheetKeepsItsLayout()
    {
        const QFETCH(double, density);
        // Pixels for one unit of the coordinates used below, about 0.16 at density 1. The bar from
        // 876 to 936 is thus some 9.6 pixels wide.
        const double unit = density * 9355 / 15 / 3905;
        const auto units = [&](double left, double top, double right, double bottom) {
            return QRectF(QPointF(left, top) * unit, QPointF(right, bottom) * unit);
        };
        const QImage sheet = whole(hintSheet(), density);
        const QList<QRect> marks = patches(sheet);
        const auto has = [&](const QRectF& place, double pixels) {
            return std::ranges::any_of(
                marks, [&](const QRect& mark) { return near(mark, place, pixels * density); });
        };

        QVERIFY2(units(25, 5, 1369, 1170).contains(inkBounds(sheet)), "clear of the edges and of the button");
        QVERIFY2(has(units(876, 243, 936, 249), 0.7), "the bar");
        const QRectF overTheBar = units(874, 150, 938, 240);
        // Exactly one patch may lie wholly above the bar: none would mean a lost sign, two a sign
        // in pieces or a stray mark.
        QCOMPARE(std::ranges::count_if(marks, [&](const QRect& mark) { return overTheBar.contains(mark); }),
                 1);
        QVERIFY2(has(units(173, 278, 177, 398), 1.6), "the first bar of item 1");
        // This is 760 units below the first, about 121 pixels at density 1, so a wrong line
        // spacing in between shows here.
        QVERIFY2(has(units(173, 1038, 177, 1158), 1.6), "the first bar of item 4");
        QVERIFY2(has(units(371, 147, 452, 528), 1.6), "the brace");
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
