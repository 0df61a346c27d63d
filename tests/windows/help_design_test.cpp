/*
 * Checks the help window as it is really laid out and drawn. The window is shown once, and the
 * tests then reach its elements by name through `element`. Line breaks come from the labels
 * themselves, and the place of the letters from rendering a label and measuring its ink, so the
 * results depend on the installed fonts.
 */
#include "assets/images.h"
#include "elements/widgets.h"
#include "elements/window.h"
#include "support/ink.h"
#include "support/pupil.h"
#include "windows/help_design.h"

#include <QFontDatabase>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

LabelWidget& label(const QString& name)
{
    return dynamic_cast<LabelWidget&>(element("Form2", name));
}

QStringList linesOf(const QString& name)
{
    QStringList lines;
    for (const CaptionLine& line : label(name).lines())
        lines << line.text;
    return lines;
}

/// Where a label's letters lie in the window.
QRect lettersOf(const QString& name)
{
    QImage image(label(name).size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The empty flags leave out the background, which would count as ink and hide where the
    // letters are.
    label(name).render(&image, {}, {}, {});
    return inkBounds(image).translated(label(name).pos());
}

} // namespace

class HelpDesignTest : public QObject {
    Q_OBJECT

    Window help_{helpDesign};

private slots:
    // QTest runs this before the tests, which need the window laid out.
    void initTestCase() { help_.Show(); }

    static void eachRuleBeginsALineAndAllAreClearOfTheButton()
    {
        // Joined by line breaks, "\n2. " is found only where a line begins with it.
        const QString rules = linesOf("Label2").join('\n');
        QVERIFY(rules.startsWith("1. ") && rules.contains("\n2. ") && rules.contains("\n3. ") &&
                rules.contains("\n4. "));
        // With all white space made equal, this shows that wrapping neither lost nor doubled a
        // word.
        QCOMPARE(rules.simplified(), label("Label2").Caption().simplified());
        QVERIFY(lettersOf("Label2").left() <= 1);
        QVERIFY(lettersOf("Label2").bottom() < element("Form2", "Command1").y());
    }

    static void theCreditsStandOnThreeLines()
    {
        const LabelWidget& credits = label("Label3");
        const std::vector<CaptionLine> lines = credits.lines();
        // Without the expected font, extra lines prove nothing about the text. With it they are a
        // failure.
        if (lines.size() > 3 && !QFontDatabase::hasFamily("Liberation Sans"))
            QSKIP("A wider font may have to wrap an author line or an address that fits otherwise.");
        QVERIFY2(lines.size() == 3, "The author line or the contact address is too long for its line.");
        QVERIFY(lines[1].text.startsWith("По техническим") && lines[2].text.startsWith("обращаться"));

        // The author line is set off to the right. A long one gives up its indent, so its end is what counts.
        const auto& [author, indent] = lines.front();
        QVERIFY(author.isEmpty() ||
                indent + credits.fontMetrics().horizontalAdvance(author) > credits.width() * 2 / 3);
        // Rendering stops at the label's edge, so ink on its last row could belong to letters that
        // are cut off. One row must stay free.
        QVERIFY(lettersOf("Label3").bottom() < label("Label3").geometry().bottom());
    }

    static void thePlanetIsDimBehindTheRules()
    {
        const QImage picture = render(planet(), planet().naturalSize, 1);
        // From window coordinates to those of the picture, which is rendered at its natural size.
        const QRect behind = lettersOf("Label2").translated(-element("Form2", "Image1").pos());
        // White has a contrast of 4.5:1 against this grey.
        constexpr int brightest = 118;
        const auto tooBright = [](QRgb dot) { return qGray(dot) > brightest; };
        // A null rectangle means that no dot is too bright. Otherwise the failure message shows
        // where such dots lie.
        QCOMPARE(boundsOf(picture, behind & QRect(0, 0, 1024, 231), tooBright), QRect());
    }
};

QTEST_MAIN(HelpDesignTest)
#include "help_design_test.moc"
