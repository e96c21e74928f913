// Appending to a long log in the real main window (offscreen): the cost of the last of 10,000
// appends to the status box and to the activity log, model, binder and view (target under 0.1 ms).
#include "Figure.h"
#include "WindowedTool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Tavrik;

namespace {

using Bench::Spread;
using Bench::spread;

constexpr int Appends = 10000;
constexpr int Timed = 10;  // the last appends, timed one by one
constexpr int Runs = 7;

// Fills a log with 10,000 lines and returns the mean cost of its last appends in ms; the window
// lays out and paints between appends as it would in a session.
double lastAppendsMs(const std::function<void()>& clear, const std::function<void(const QString&)>& append)
{
    clear();
    QApplication::processEvents();
    for (int i = 1; i <= Appends - Timed; ++i) {
        append(QStringLiteral("Rx  %1  10 C2 1C 00 0F 3F AA 00").arg(i));
        if (i % 500 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    qint64 total = 0;
    QElapsedTimer clock;
    for (int i = Appends - Timed + 1; i <= Appends; ++i) {
        const QString line = QStringLiteral("Rx  %1  10 C2 1C 00 0F 3F AA 00").arg(i);
        clock.start();
        append(line);
        total += clock.nsecsElapsed();
        QApplication::processEvents();
    }
    return double(total) / Timed / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Bench::WindowedTool windowed(Link::PortDirectory({}), folder.path());
    Tavrik::Tool& tool = windowed.tool;

    App::Reporting& reporting = tool.reporting();
    Controls::TextField& statusBox = tool.controls().get<Controls::TextField>(QStringLiteral("Text_PacketRx"));
    std::vector<double> box, log;
    for (int run = 0; run < Runs; ++run) {
        box.push_back(lastAppendsMs([&] { statusBox.setText(QString()); },
                                    [&](const QString& line) { reporting.Display_Status(line); }));
        log.push_back(lastAppendsMs([&] { reporting.clearLog(); }, [&](const QString& line) { reporting.log(line); }));
    }
    const Spread boxCost = spread(box);
    const Spread logCost = spread(log);
    std::printf("status box  10,000th append: median %.4f ms (min %.4f, max %.4f), %d lines kept\n", boxCost.median,
                boxCost.min, boxCost.max, statusBox.lineCount());
    std::printf("activity log 10,000th append: median %.4f ms (min %.4f, max %.4f), %d lines kept\n", logCost.median,
                logCost.min, logCost.max, reporting.activityLog().lineCount());
    const Spread worst = boxCost.median >= logCost.median ? boxCost : logCost;
    std::printf("figure log_append_10k_ms %.4f ms target <= 0.1 %s min %.4f max %.4f\n", worst.median,
                worst.median <= 0.1 ? "pass" : "FAIL", worst.min, worst.max);
    return 0;
}
