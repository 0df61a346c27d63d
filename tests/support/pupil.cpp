/*
 * Looks up windows, elements and menu entries of the running application and acts on them through
 * Qt. Most functions search afresh by name through `existing` and `element`, which throw a Failure
 * that says what is missing, while `window` returns null so that a test can ask whether a window
 * is gone.
 */
#include "support/pupil.h"

#include "board/cells.h"
#include "elements/widgets.h"
#include "graphics/failure.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace zuvi::test {
namespace {

QList<int> cellsWhere(const std::function<bool(const QCheckBox&)>& holds)
{
    QList<int> numbers;
    for (int number = 1; number <= std::ssize(cells); ++number) {
        // Cells count from 1. The cast throws std::bad_cast if the element is no check box.
        if (holds(dynamic_cast<QCheckBox&>(element("Form1", cellNumber(number).tickBox))))
            numbers << number;
    }
    return numbers;
}

QWidget& existing(const QString& name)
{
    QWidget* found = window(name);
    if (!found)
        throw Failure("no window " + name);
    return *found;
}

QAction& entryReading(const QString& caption, const QWidget& menu)
{
    const QList<QAction*> entries = menu.actions();
    const auto found = std::ranges::find(entries, caption, &QAction::text);
    if (found == entries.end())
        throw Failure("no menu entry " + caption);
    return **found;
}

} // namespace

QWidget* window(const QString& name)
{
    // Windows given to deleteLater() would still be found, so they are destroyed first. A pointer
    // to such a window from an earlier call is dangling after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList all = QApplication::topLevelWidgets();
    const auto found = std::ranges::find(all, name, &QObject::objectName);
    return found == all.end() ? nullptr : *found;
}

QString visibleWindows()
{
    QStringList names;
    for (const QWidget* each : QApplication::topLevelWidgets()) {
        if (each->isVisible())
            names << each->objectName();
    }
    names.sort();
    return names.join(' ');
}

QWidget& element(const QString& window, const QString& name)
{
    auto* found = existing(window).findChild<QWidget*>(name);
    if (!found)
        throw Failure("no element " + name);
    return *found;
}

QWidget& clientArea(const QString& window)
{
    // The client area is known as the parent of Command1, so the window must have an element of
    // that name.
    return *element(window, "Command1").parentWidget();
}

QImage look(const QString& window)
{
    return clientArea(window).grab().toImage();
}

QString focused(const QString& window)
{
    const QWidget* focus = existing(window).focusWidget();
    return focus ? focus->objectName() : QString();
}

void clickAt(const QString& window, QPoint point)
{
    QWidget& frame = existing(window);
    // The click goes to the native window, and Qt picks the widget under the point, as with a real
    // mouse. The point is mapped because the client area need not begin at the frame's corner.
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, clientArea(window).mapTo(&frame, point));
}

void click(const QString& window, const QString& name)
{
    // geometry() counts from the element's parent, so the element must lie directly in the client
    // area.
    clickAt(window, element(window, name).geometry().center());
}

void press(const QString& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The window must have a focus widget, which gets the key.
    QTest::keyClick(existing(window).focusWidget(), key, modifiers);
}

void choose(const QString& menu, const QString& entry)
{
    const QMenuBar* bar = existing("Form1").findChild<QMenuBar*>();
    // Both captions must equal text() exactly, including any & that marks a shortcut letter.
    entryReading(entry, *entryReading(menu, *bar).menu()).trigger();
}

void closeByTitleBar(const QString& window)
{
    // This sends a close event, which the window can act on or refuse.
    existing(window).windowHandle()->close();
}

QString verdict()
{
    return dynamic_cast<LabelWidget&>(element("Form1", "Label17")).Caption();
}

QList<int> tickedCells()
{
    // A hidden box counts as solved, even if it is ticked. isHidden() looks at the box itself,
    // whereas isVisible() would also be false when the whole window is hidden.
    return cellsWhere([](const QCheckBox& box) { return box.isChecked() && !box.isHidden(); });
}

QList<int> solvedCells()
{
    return cellsWhere([](const QCheckBox& box) { return box.isHidden(); });
}

QString failureOf(const std::function<void()>& operation)
{
    // Other exceptions pass through to the test.
    try {
        operation();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace zuvi::test
