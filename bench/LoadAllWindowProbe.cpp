// "Load All" in the real main window (run it on the offscreen platform) against the virtual board
// at line rate: time of each run against the wire time of its frames, median of several runs.
#include "tool/Tool.h"
#include "controls/Button.h"
#include "programs/Variants.h"
#include "support/SimProcess.h"
#include "ui/MainWindow.h"
#include "ui/QtShell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Tavrik;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    Testing::SimProcess sim({"--line-rate"});
    if (!sim.started()) {
        std::fprintf(stderr, "zq740-sim did not start\n");
        return 1;
    }
    Ui::QtShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({sim.devicePath()}));
    Ui::MainWindow window(tool);
    window.registerWindows(shell);
    tool.startUp(QCoreApplication::applicationDirPath());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Connected as the port scan would leave it (the scan's message boxes would wait for a user).
    if (!tool.link().open()) {
        std::fprintf(stderr, "the virtual board's port did not open\n");
        return 1;
    }
    tool.connection().F_OpenCommport = true;
    std::vector<double> ratios;
    std::vector<double> settledRatios;
    int frames = 0;
    for (int run = 0; run < runs; ++run) {
        QTest::qWait(100);  // the window at rest between runs
        const qint64 sent0 = tool.link().bytesSent();
        const qint64 received0 = tool.link().bytesReceived();
        const int frames0 = int(sim.framesReceived().size());
        QElapsedTimer clock;
        clock.start();
        tool.controls().get<Controls::Button>("Cmd_loadall").click();
        const double measured = double(clock.nsecsElapsed()) / 1e9;
        // Until the window shows the final state.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const double settled = double(clock.nsecsElapsed()) / 1e9;
        const qint64 bytes = (tool.link().bytesSent() - sent0) + (tool.link().bytesReceived() - received0);
        const double wire = double(bytes) * 10.0 / 57600.0;
        frames = int(sim.framesReceived().size()) - frames0;
        ratios.push_back(measured / wire);
        settledRatios.push_back(settled / wire);
        std::printf("run %d: %d frames, %lld bytes, %.1f ms (settled %.1f ms), wire %.1f ms, ratio %.3f\n", run, frames,
                    static_cast<long long>(bytes), measured * 1e3, settled * 1e3, wire * 1e3, measured / wire);
    }
    const auto summary = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return std::vector<double>{values[values.size() / 2], values.front(), values.back()};
    };
    const auto click = summary(ratios);
    const auto shown = summary(settledRatios);
    std::printf("loadall_window_over_wire median %.3f min %.3f max %.3f (settled median %.3f) over %d runs; status \"%s\"\n",
                click[0], click[1], click[2], shown[0], runs, qPrintable(tool.reporting().status()));
    return 0;
}
