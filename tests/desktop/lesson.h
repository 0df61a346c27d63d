#pragma once

#include "desktop/desktop.h"

#include <QProcess>

#include <functional>

// Waits for a condition, in a test function or in a helper. A test that has failed waits no more.
#define AWAIT(condition) await([&] { return condition; }, #condition, __FILE__, __LINE__)

namespace zuvi::desktop {

inline const QString board = "Form1";
inline const QString help = "Form2";
inline const QString hint = "Подсказка";

constexpr QRgb orange = qRgb(255, 192, 128);
constexpr QRgb grey = qRgb(239, 239, 239);

void await(const std::function<bool()>& holds, const char* condition, const char* file, int line);

/// These windows are visible, in this order, and the last is active.
void awaitStack(const QStringList& titles);
void awaitMaximised(const QString& title, QRgb background);

/// Returns the place that the window then has.
QRect moveAndResize(const QString& title, const QRect& frame);

/// The base of a test that runs the real program, anew for each test function.
class Lesson : public QObject {
    Q_OBJECT

protected:
    void launch(const QStringList& arguments = {});
    void awaitSuccess();

    int menuHeight() const { return menuHeight_; }
    void clickBoard(QPoint point, int times = 1) const;
    QImage lookAtBoard() const;

    void openMenu() const;
    void openHelp(const QStringList& expected = {help}) const;
    void openHint() const;
    static void leaveHelp();
    static void leaveHint();

private:
    Q_SLOT void cleanup();

    QProcess program_;
    int menuHeight_ = 0;
};

} // namespace zuvi::desktop
