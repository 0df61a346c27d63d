/*
 * Builds small forms from designs, shows them as real widgets and checks their pixels, focus and
 * values. Most tests take a designer from withButton(), hand it to a Window, then act on the form
 * by mouse, keyboard or method call. The helpers find the form by the name "Form", which stays the
 * same when its caption changes. The palette belongs to the whole application, so cleanup() puts
 * the desktop's own back after each test function.
 */
#include "elements/window.h"
#include "support/ink.h"
#include "support/pupil.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace zuvi;
using namespace zuvi::test;

namespace {

constexpr QColor red(255, 0, 0);
constexpr QColor green(0, 255, 0);
constexpr QColor blue(0, 0, 255);

// Designs measure in twips, 15 to a pixel here: a client area of 3000 twips is 200 pixels wide.
constexpr Rect pixels(int left, int top, int width, int height)
{
    return {left * twipsPerPixel, top * twipsPerPixel, width * twipsPerPixel, height * twipsPerPixel};
}

/// A picture that tries to paint far beyond its natural size.
Picture flood(Size naturalSize, QColor colour)
{
    // Starts left of and above the origin, so that missing clipping on any side would show up as
    // stray colour.
    return {naturalSize,
            [=](QPainter& painter, double) { painter.fillRect(-999, -999, 9999, 9999, colour); }};
}

// Adds a button in columns 150 to 189, clear of the elements under test, as a second stop for the
// focus. The designer keeps its own copy of the elements and can be called again, as a form shown
// after discard() needs.
Window::Designer withButton(std::vector<Element> elements)
{
    elements.emplace_back(PushButton{.name = "Command1", .rect = pixels(150, 0, 40, 30), .TabIndex = 0});
    return [=] {
        return Design{.name = "Form",
                      .Caption = "Form",
                      .BackColor = blue,
                      .clientArea = {3000, 3000},
                      .elements = elements};
    };
}

/// What a held key sends, whether or not the toolkit has marked it as a repeat.
void repeat(QWidget& target, Qt::Key key, bool marked, quint64 time)
{
    // A held key repeats as a release followed by a press, and both carry the same time.
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent event(type, key, {}, {}, marked);
        event.setTimestamp(time);
        QApplication::sendEvent(&target, &event);
    }
}

// Compares exact colours, so blended edge pixels do not count. The result is a bounding box:
// something on top that hides just the middle leaves it unchanged.
QRect areaOf(QColor colour)
{
    const QImage image = look("Form");
    return boundsOf(image, image.rect(), [&](QRgb dot) { return dot == colour.rgb(); });
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

    QPalette desktopScheme_ = QApplication::palette();

private slots:
    // Needed even after a failed comparison, which leaves a test function early.
    void cleanup() { QApplication::setPalette(desktopScheme_); }

    static void theFirstOperationCreatesTheWindowHidden()
    {
        Window form(withButton({}));
        // Binding a click does not create the window yet; setCaption() below is the first call
        // that does.
        form.onClick("Command1", [] {});
        QVERIFY(!window("Form"));
        form.setCaption("Другое");
        QCOMPARE(window("Form")->windowTitle(), "Другое");
        QCOMPARE(visibleWindows(), "");
        form.Show();
        // A second Show() must not produce a second window.
        form.Show();
        QCOMPARE(visibleWindows(), "Form");
    }

    static void theClientAreaHasItsSizeWithAnyMenuFont()
    {
        // The two sizes give menu bars of different height, which must add to the window and not
        // eat into the client area.
        for (const int points : {6, 20}) {
            QApplication::setFont(QFont("DejaVu Sans", points), "QMenuBar");
            Design design = withButton({})();
            design.menu = {{"files", "Файл"}};
            Window form([&] { return design; });
            form.Show();
            QCOMPARE(clientArea("Form").size(), QSize(200, 200));
        }
    }

    // Label1 and Image1 belong to the surface, Check1 and OLE1 to the windowed layer. Within a
    // layer the element listed first is on top, so red covers green and Check1 covers OLE1, while
    // both of the latter cover the label.
    static void theWindowedLayerCoversTheSurfaceAndEarlierCoversLater()
    {
        Window form(withButton({
            Label{.name = "Label1", .rect = pixels(0, 0, 60, 60), .BackColor = red},
            Image{.name = "Image1", .rect = pixels(0, -10, 80, 80), .Picture = flood({9000, 9000}, green)},
            TickBox{.name = "Check1", .rect = pixels(30, 30, 17, 17), .TabIndex = 1},
            Container{.name = "OLE1",
                      .rect = pixels(10, 10, 40, 40),
                      .TabIndex = 2,
                      .Picture = flood({9000, 9000}, Qt::black)},
        }));
        form.Show();
        // Image1 starts 10 pixels above the form, so 70 of its 80 rows remain.
        QCOMPARE(areaOf(green), QRect(0, 0, 80, 70));
        QCOMPARE(areaOf(red), QRect(0, 0, 60, 60));
        QCOMPARE(look("Form").pixelColor(20, 20), Qt::black);
        // Pixel (38, 38) lies in both Check1 and OLE1, and the upper one takes the click.
        clickAt("Form", {38, 38});
        QCOMPARE(focused("Form"), "Check1");

        form.hideElement("Check1");
        press("Form", Qt::Key_Tab);
        clickAt("Form", {38, 38});
        QCOMPARE(focused("Form"), "OLE1");
        // Still ticked by the first click: the second one reached OLE1 and did not toggle the
        // hidden box.
        QCOMPARE(form.Value("Check1"), Tick::Ticked);

        form.hideElement("OLE1");
        QCOMPARE(look("Form").pixelColor(10, 10), red);
    }

    static void aContainerShowsItsPictureAtNaturalSizeAndClipsIt()
    {
        Window form(withButton({Container{.name = "OLE1",
                                          .rect = pixels(10, 10, 50, 50),
                                          .TabIndex = 1,
                                          .BackColor = green,
                                          .Picture = flood({300, 9000}, red)}}));
        form.Show();
        // A border of 2 pixels leaves 46 of 50 inside. The picture is 300 twips, or 20 pixels,
        // wide and far too tall, so it fills columns 12 to 31 and is cut at the bottom; BackColor
        // takes the other 26 columns.
        QCOMPARE(areaOf(red), QRect(12, 12, 20, 46));
        QCOMPARE(areaOf(green), QRect(32, 12, 26, 46));
    }

    static void aContainerShowsTheFocusOnlyIfTheKeyboardBroughtIt()
    {
        Window form(withButton({Container{.name = "OLE1",
                                          .rect = pixels(10, 10, 50, 50),
                                          .TabIndex = -1,
                                          .Picture = flood({9000, 9000}, red)}}));
        const auto show = [&] {
            form.Show();
            // The focus is settled once the window is active, so the checks wait for that.
            QVERIFY(QTest::qWaitForWindowActive(window("Form")));
        };
        show();
        QCOMPARE(focused("Form"), "OLE1");
        // Pixel (30, 10) is on the container's top border, which has the palette's dark colour
        // until the focus mark replaces it.
        const QRgb sunken = window("Form")->palette().color(QPalette::Dark).rgb();
        const auto isMarked = [&] { return look("Form").pixel(30, 10) != sunken; };
        QVERIFY(!isMarked());

        // With two stops, the first press goes to the button and the second comes back to the
        // container, once in either direction.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            press("Form", key);
            QVERIFY(!isMarked());
            press("Form", key);
            QVERIFY(isMarked());
        }
        // The mark stays on the border and takes nothing from the picture's 46 by 46 pixels.
        QCOMPARE(areaOf(red), QRect(12, 12, 46, 46));
        form.Hide();
        show();
        // Hiding and showing the form keeps the mark, as the keyboard was the last to bring the
        // focus.
        QVERIFY(isMarked());
        click("Form", "OLE1");
        QVERIFY(!isMarked());
    }

    static void aPictureIsPaintedOnceHoweverOftenItIsShown()
    {
        // Declared before the form, whose picture holds a reference to it.
        int paints = 0;
        Window form(withButton(
            {Image{"Image1", pixels(0, 0, 9, 9), {{90, 90}, [&](QPainter&, double) { ++paints; }}}}));
        form.Show();
        look("Form");
        look("Form");
        // The form is drawn at least twice by look(), so the painted result must be kept and used
        // again.
        QCOMPARE(paints, 1);
    }

    static void aCaptionStaysInsideItsLabel()
    {
        Window form(withButton({Label{.name = "Label1",
                                      .rect = pixels(10, 10, 90, 60),
                                      .ForeColor = red,
                                      .BorderStyle = Border::Sunken,
                                      .Alignment = Align::Right,
                                      .Font = {.points = 24, .weight = QFont::Bold}}}));
        form.setCaption("Label1", "HH HH HH");
        form.Show();
        const QRect text = areaOf(red);
        // The label covers rows 10 to 69 and its sunken border takes 2, so 67 is the last row
        // inside; the text is too tall and is cut right there. By the same sum column 97 is the
        // last one inside.
        QCOMPARE(text.bottom(), 67);
        QVERIFY(text.right() > 92 && text.right() <= 97);
    }

    static void aTickBoxAnswersOnEveryPixel()
    {
        Window form(withButton({TickBox{.name = "Check1", .rect = pixels(10, 10, 17, 17), .TabIndex = 1}}));
        form.Show();
        // The box covers pixels 10 to 26, so the loops also try one pixel beyond each side, where
        // a click must change nothing.
        for (int y = 9; y <= 27; ++y) {
            for (int x = 9; x <= 27; ++x) {
                clickAt("Form", {x, y});
                QCOMPARE(form.Value("Check1") == Tick::Ticked, QRect(10, 10, 17, 17).contains(x, y));
                // Clears the tick, so that the next click starts from the same state.
                form.clearValue("Check1");
            }
        }
    }

    static void keysPressOnlyTheFocusedButtonAndOnlyOnce()
    {
        int clicks = 0;
        Window form(withButton({TickBox{.name = "Check1", .rect = pixels(10, 10, 17, 17), .TabIndex = 1}}));
        form.onClick("Command1", [&] { ++clicks; });
        form.Show();
        QWidget& button = element("Form", "Command1");

        // One press, two repeats and one release must add up to a single click, whether or not a
        // repeat is marked as such. exchange() also resets the count for the next key.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyPress(&button, key);
            repeat(button, key, true, 0);
            repeat(button, key, false, 1000);
            QTest::keyRelease(&button, key);
            QCOMPARE(std::exchange(clicks, 0), 1);
        }

        // Tab moves the focus to the tick box. Return and Escape must then not reach the button,
        // and Space ticks the box once.
        press("Form", Qt::Key_Tab);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
            press("Form", key);
        QCOMPARE(clicks, 0);
        QCOMPARE(form.Value("Check1"), Tick::Ticked);
    }

    static void anUnknownElementIsAFailure()
    {
        Window form(withButton({}));
        QVERIFY(failureOf([&] { form.hideElement("Label9"); }).contains("Label9"));
        // Command1 exists, but a push button has no value to ask for.
        QVERIFY(failureOf([&] { form.Value("Command1"); }).contains("Command1"));

        Window misbound(withButton({}));
        misbound.onClick("Command2", [] {});
        // The wrong name passes onClick() and is reported when Show() creates the window.
        QVERIFY(failureOf([&] { misbound.Show(); }).contains("Command2"));
    }

    static void coloursFollowTheDesktopWhereBlackCanBeRead_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("followed");
        QTest::newRow("beige") << QColor(212, 208, 200) << QColor(255, 255, 230) << true;
        // By the WCAG formula black on 117 has a contrast of about 4.56:1, and on 116 about
        // 4.49:1, so these two rows enclose the limit.
        QTest::newRow("just 4.5:1") << QColor(117, 117, 117) << QColor(255, 255, 230) << true;
        QTest::newRow("just under") << QColor(116, 116, 116) << QColor(255, 255, 230) << false;
        // One unreadable colour is enough to give up both, although the face alone would pass.
        QTest::newRow("dark background") << QColor(212, 208, 200) << QColor(30, 30, 30) << false;
    }

    static void coloursFollowTheDesktopWhereBlackCanBeRead()
    {
        const QFETCH(QColor, face);
        const QFETCH(QColor, background);
        const QFETCH(bool, followed);
        // The labels are 10 pixels wide and stand side by side, so x = 5, 15 and 25 sample their
        // middles. Label1 names no colour and shows the face.
        const Window::Designer designer = withButton({
            Label{.name = "Label1", .rect = pixels(0, 0, 10, 10)},
            Label{
                .name = "Label2", .rect = pixels(10, 0, 10, 10), .BackColor = SystemColour::WindowBackground},
            Label{.name = "Label3", .rect = pixels(20, 0, 10, 10), .BackColor = SystemColour::HighlightText},
        });
        const auto colours = [] {
            const QImage image = look("Form");
            return QList{image.pixelColor(5, 5), image.pixelColor(15, 5), image.pixelColor(25, 5)};
        };
        // A scheme that is not followed gives way to fixed grey and white. The last colour stays
        // white in either case, though the scheme below sets it to black.
        const QList<QColor> expected{followed ? face : QColor(239, 239, 239),
                                     followed ? background : Qt::white, Qt::white};

        Window form(designer);
        form.Show();
        QPalette scheme(face);
        scheme.setColor(QPalette::Base, background);
        scheme.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(scheme);
        // The form is already open and learns of the new palette through events, so the colours
        // may take a moment.
        QTRY_COMPARE(colours(), expected);

        // Builds the window anew, now with the palette in place from the start.
        form.discard();
        form.Show();
        QCOMPARE(colours(), expected);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
