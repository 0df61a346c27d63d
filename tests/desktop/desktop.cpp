/*
 * Looks at the desktop and works it by running command-line tools, picking the answers out of
 * their output with regular expressions. Nothing is remembered between calls: a title is looked up
 * anew among the managed windows, so windows may come and go. Clicks, keys and requests return
 * once the tool has ended, which can be before the program has reacted, so a caller has to wait
 * for the effect.
 */
#include "desktop/desktop.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace zuvi::desktop {
namespace {

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that can't start, or isn't done within the 30 seconds that QProcess waits by default,
    // aborts the tests. One that merely reports an error doesn't: its standard output, perhaps
    // empty, is returned.
    if (!process.waitForFinished())
        qFatal("%s: %s", qPrintable(tool), qPrintable(process.errorString()));
    return process.readAllStandardOutput();
}

QStringList captures(const QString& text, const QString& pattern)
{
    QStringList result;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        result << match.captured(1);
    return result;
}

QStringList windowsIn(const QString& rootProperty)
{
    // The first digit can't be 0, which leaves out 0x0, the id that stands for no window.
    return captures(run("xprop", {"-root", rootProperty}), "(0x[1-9a-f][0-9a-f]*)");
}

QString titleOf(const QString& id)
{
    return captures(run("xprop", {"-id", id, "_NET_WM_NAME"}), "\"(.*)\"").value(0);
}

/// A window that is not there gets an id that no tool accepts.
QString idOf(const QString& title)
{
    const QStringList ids = windowsIn("_NET_CLIENT_LIST");
    const auto found = std::ranges::find(ids, title, titleOf);
    return found == ids.end() ? "0x1" : *found;
}

QString stateOf(const QString& title)
{
    return run("xprop", {"-id", idOf(title), "_NET_WM_STATE"});
}

} // namespace

QStringList stack()
{
    // xfwm4 lets its _NET_CLIENT_LIST_STACKING go stale, so the order comes from the server, topmost first.
    const QStringList managed = windowsIn("_NET_CLIENT_LIST");
    QStringList titles;
    // Indented lines of the tree open with an id. Frames and unmanaged windows are dropped, and
    // prepending turns topmost first into lowest first.
    for (const QString& id : captures(run("xwininfo", {"-root", "-tree"}), R"(\n +(0x\w+))")) {
        if (managed.contains(id))
            titles.prepend(titleOf(id));
    }
    return titles;
}

QString active()
{
    return titleOf(windowsIn("_NET_ACTIVE_WINDOW").value(0, "0x1"));
}

bool isMaximised(const QString& title)
{
    return stateOf(title).contains("MAXIMIZED");
}

bool isMinimised(const QString& title)
{
    return stateOf(title).contains("HIDDEN");
}

QRect geometry(const QString& title)
{
    // The dot stands for X and then Y, which the tool prints before Width and Height, so the
    // numbers come in the order that QRect takes. "Border width" has a small w and doesn't match.
    const QStringList numbers = captures(run("xwininfo", {"-id", idOf(title)}),
                                         R"((?:Absolute upper-left .|Width|Height): +(-?\d+))");
    return {numbers.value(0).toInt(), numbers.value(1).toInt(), numbers.value(2).toInt(),
            numbers.value(3).toInt()};
}

QImage look(const QString& title)
{
    const QRect area = geometry(title);
    // Takes this area of the screen and not the window itself, so whatever lies over the window is
    // in the picture.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

QStringList iconSizes(const QString& title)
{
    return captures(run("xprop", {"-id", idOf(title), "_NET_WM_ICON"}), R"(Icon \((\d+ x \d+)\))");
}

void click(const QString& title, QPoint point, int times)
{
    point += geometry(title).topLeft();
    run("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "--repeat",
                    QString::number(times), "--delay", "20", "1"});
}

void type(const QStringList& keys)
{
    run("xdotool", QStringList{"key"} + keys);
}

void hold(const QString& key)
{
    // One call holds the key for its whole length, so the server's own repeat sets in, and the key
    // is up again when this returns.
    run("xdotool", {"keydown", key, "sleep", "1.5", "keyup", key});
}

void place(const QString& title, const QRect& frame)
{
    const QString where =
        QString("0,%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    // With -i wmctrl takes an id; without it, it would look for a title.
    run("wmctrl", {"-i", "-r", idOf(title), "-e", where});
}

void setMaximised(const QString& title, bool maximised)
{
    const QString change = maximised ? "add" : "remove";
    run("wmctrl", {"-i", "-r", idOf(title), "-b", change + ",maximized_vert,maximized_horz"});
}

void minimise(const QString& title)
{
    run("xdotool", {"windowminimize", idOf(title)});
}

void activate(const QString& title)
{
    run("wmctrl", {"-i", "-a", idOf(title)});
}

void close(const QString& title)
{
    run("wmctrl", {"-i", "-c", idOf(title)});
}

void unplugProjector()
{
    run("xrandr", {"--delmonitor", "projector"});
}

} // namespace zuvi::desktop
