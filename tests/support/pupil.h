#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// What a pupil sees and does, for tests that run the windows in their own process.

namespace zuvi::test {

/// Null if the window does not exist.
QWidget* window(const QString& name);

/// The names of the visible windows, sorted and joined by spaces.
QString visibleWindows();

QWidget& element(const QString& window, const QString& name);
QWidget& clientArea(const QString& window);
QImage look(const QString& window);
QString focused(const QString& window);

/// Clicks whatever lies at a point of the client area.
void clickAt(const QString& window, QPoint point);
void click(const QString& window, const QString& name);
void press(const QString& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Chooses the entry of the board's menu that reads so.
void choose(const QString& menu, const QString& entry);
void closeByTitleBar(const QString& window);

QString verdict();
QList<int> tickedCells();
QList<int> solvedCells();

/// The message of the Failure that an operation throws, or nothing.
QString failureOf(const std::function<void()>& operation);

} // namespace zuvi::test
