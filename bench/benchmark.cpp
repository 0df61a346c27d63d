// Usage: benchmark ZUVI BARE_WINDOW, on the empty Openbox desktop of scripts/on-desktop.
// Every time runs from the cause to the pixels on the screen.

#include "display.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int rounds = 41;

/// Where the board's client area begins, under the title bar and the menu bar.
constexpr QPoint boardCorner(0, 38);

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Milliseconds from the start of `cause` until `effect` holds.
double timeFrom(const std::function<void()>& cause, const std::function<bool()>& effect)
{
    QElapsedTimer timer;
    timer.start();
    cause();
    while (!effect()) {
        if (timer.hasExpired(10'000))
            qFatal("the screen never showed what was expected");
        std::this_thread::sleep_for(200us);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// A number from a status file of /proc.
double statusField(const QString& folder, const QByteArray& name)
{
    QFile status(folder + "/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf('\n' + name + ':')).simplified().split(' ').value(1).toDouble();
}

/// A program under measurement.
class Subject {
public:
    /// Runs it once to warm the caches and to learn what it looks like when it is done.
    Subject(const Display& display, const QString& program) : display_(display), empty_(glance())
    {
        process_.setProgram(program);
        process_.start();
        std::this_thread::sleep_for(2s);
        finished_ = glance();
        if (finished_ == empty_)
            qFatal("%s shows no window", qPrintable(program));
        stop();
    }

    double launch()
    {
        return timeFrom([&] { process_.start(); }, [&] { return glance() == finished_; });
    }

    void stop()
    {
        process_.kill();
        process_.waitForFinished();
        timeFrom([] {}, [&] { return glance() == empty_; });
        std::this_thread::sleep_for(100ms);
    }

    double peakMebibytes() const { return statusField(folder(), "VmHWM") / 1024; }

    double wakeUps() const
    {
        double count = 0;
        for (const QFileInfo& thread :
             QDir(folder() + "/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            count += statusField(thread.filePath(), "voluntary_ctxt_switches");
        return count;
    }

    double threads() const { return statusField(folder(), "Threads"); }

private:
    QString folder() const { return QString("/proc/%1").arg(process_.processId()); }

    /// Lines through the bare window's button, the formulas, the photograph, the drawing and the far edges.
    QByteArray glance() const
    {
        const QRect screen = display_.area();
        QByteArray seen = display_.pixels({40, 20, 1, screen.height() - 20});
        for (const int y : {100, 630})
            seen += display_.pixels({0, y, screen.width(), 1});
        return seen;
    }

    const Display& display_;
    QProcess process_;
    QByteArray empty_;
    QByteArray finished_;
};

struct Samples {
    std::vector<double> launch;
    std::vector<double> memory;

    void take(Subject& subject)
    {
        launch.push_back(subject.launch());
        std::this_thread::sleep_for(100ms);
        memory.push_back(subject.peakMebibytes());
        subject.stop();
    }
};

/// Gives right and wrong answers in turn, with every box ticked, so that each has the most to repaint.
std::vector<double> answerTimes(const Display& display)
{
    const QRect verdict(boardCorner + QPoint(12, 560), QSize(536, 1));
    const auto click = [&](QPoint point, const std::function<bool()>& effect) {
        display.pressButton(boardCorner + point);
        std::this_thread::sleep_for(50ms);
        return timeFrom([&] { display.releaseButton(); }, effect);
    };
    const auto answer = [&](QPoint button) {
        const QByteArray before = display.pixels(verdict);
        return click(button, [&] { return display.pixels(verdict) != before; });
    };

    std::vector<double> times;
    for (int button = 0; button < 15; ++button) {
        for (const int x : {128, 256, 392, 528}) {
            for (const int y : {136, 248, 360, 480})
                click({x, y}, [] { return true; });
        }
        times.push_back(answer({button < 8 ? 776 : 952, 68 + 48 * (button % 8)}));
        times.push_back(answer({776, 68})); // Command1 has no cell left to answer
    }
    return times;
}

void compare(const char* what, const std::vector<double>& zuvi, const std::vector<double>& bare, double limit)
{
    std::printf("%-28s %8.1f %8.1f   %.2f times, at most %.2f\n", what, median(zuvi), median(bare),
                median(zuvi) / median(bare), limit);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const Display display;
    Subject zuvi(display, QCoreApplication::arguments().value(1));
    Subject bare(display, QCoreApplication::arguments().value(2));

    Samples ofZuvi;
    Samples ofBare;
    for (int round = 0; round < rounds; ++round) {
        ofBare.take(bare);
        ofZuvi.take(zuvi);
    }
    std::printf("medians of %d runs               zuvi     bare\n", rounds);
    compare("launch to finished, ms", ofZuvi.launch, ofBare.launch, 1.30);
    compare("peak memory, MiB", ofZuvi.memory, ofBare.memory, 1.25);

    bare.launch();
    const double bareThreads = bare.threads();
    bare.stop();
    zuvi.launch();
    const std::vector<double> answers = answerTimes(display);
    std::printf("%-28s %8.0f %8.0f\n", "threads after a game", zuvi.threads(), bareThreads);
    std::printf("%-28s %8.1f            slowest %.1f, under 16\n", "click to verdict, ms", median(answers),
                std::ranges::max(answers));

    std::this_thread::sleep_for(2s);
    const double before = zuvi.wakeUps();
    std::this_thread::sleep_for(35s);
    std::printf("%-28s %8.0f            none\n", "wake-ups in 35 s of rest", zuvi.wakeUps() - before);
    zuvi.stop();
}
