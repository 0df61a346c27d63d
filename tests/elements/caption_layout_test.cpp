/*
 * Checks how layOutCaption breaks and indents captions, using invented letter widths so that each
 * result can be worked out by hand without a font. A row pairs a caption with its expected lines,
 * written as "indent:text".
 */
#include "elements/caption_layout.h"

#include <QTest>

using namespace zuvi;

class CaptionLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Letters are 10 wide, spaces 2, an em 10 and the label 150.
    static void lines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        const auto row = [](const char* name, const QString& caption, const QStringList& lines) {
            QTest::newRow(name) << caption << lines;
        };
        const auto spaces = [](int count) { return QString(count, ' '); };

        row("empty", "", {});
        // 14 letters and 5 spaces take 140 + 10 = 150, the whole label; the sixth space in the
        // next row makes 152 and forces a break.
        row("an exact fit", "abcdefg     abcdefg", {"0:abcdefg     abcdefg"});
        row("a break uses up its spaces", "abcdefg      abcdefg ab ", {"0:abcdefg", "0:abcdefg ab"});
        row("a word wider than the label", "abcdefghijklmnopq r", {"0:abcdefghijklmnopq", "0:r"});
        row("a few leading spaces", "   ab", {"0:   ab"});
        // 20 for the spaces and 140 for the word exceed 150, so the word moves down and leaves an
        // empty line.
        row("leading spaces that push a word down", spaces(10) + "abcdefghijklmn",
            {"0:", "0:abcdefghijklmn"});
        // 10 + 80 + 10 is 100, yet the long run still breaks the line.
        row("a long run that would fit", "a" + spaces(40) + "b", {"0:a", "0:b"});
        row("a run of several lines' width", "a" + spaces(300) + "b", {"0:a", "0:b"});
        row("a long lead indents", spaces(40) + "ab cd", {"80:ab cd"});
        // The text is 102 wide, so the lead of 80 shrinks to 150 − 102 = 48.
        row("a long lead gives way", spaces(40) + "abcde abcde" + spaces(40) + "f",
            {"48:abcde abcde", "0:f"});
        row("a lead that fills the line in the named fonts", spaces(50) + "ab", {"0:", "0:ab"});
    }

    static void lines()
    {
        const QFETCH(QString, caption);
        const auto widthOf = [](const QString& text) {
            // Counts 10 for each character, then takes 8 back for a space: "a b" is 30 − 8 = 22.
            return static_cast<int>(10 * text.size() - 8 * text.count(' '));
        };
        QStringList lines;
        for (const CaptionLine& line : layOutCaption(caption, 150, {widthOf, 10}))
            lines << QString("%1:%2").arg(line.indent).arg(line.text);
        QTEST(lines, "lines");
    }
};

QTEST_APPLESS_MAIN(CaptionLayoutTest)
#include "caption_layout_test.moc"
