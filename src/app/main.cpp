#include "app/quiz.h"

#include <QApplication>
#include <QPixmapCache>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// Where it can reach no display, the toolkit aborts with a fatal message. This leaves before it does.
void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("zuvi: не удаётся открыть окно: нет доступа к дисплею.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

int main()
{
    // The toolkit would obey options such as -style and -reverse, so it never sees the real command line.
    std::string name = "zuvi";
    std::array<char*, 2> arguments{name.data(), nullptr};
    int count = 1;

    const QtMessageHandler usual = qInstallMessageHandler(exitOnFatalMessage);
    const QApplication application(count, arguments.data());
    qInstallMessageHandler(usual);

    // While the cache holds anything, a timer wakes the program to tidy it. Our buttons are cheap to draw.
    QPixmapCache::setCacheLimit(0);

    zuvi::Quiz quiz(QApplication::exit);
    quiz.start();
    return QApplication::exec();
}
