// "Load All" in the real Tavrik-G2 main window (offscreen unless a platform is set) against the
// virtual board at line rate: "Auto Scan" then "Load All" pressed on their buttons, timed until the
// window is idle again, against the wire time and the minimal client replaying the same frames; then
// once more with the "Trace" window open, following every exchange.
#include "Figure.h"
#include "LoadAllMeasure.h"

#include "WindowedTool.h"

#include "controls/Button.h"
#include "support/SimProcess.h"
#include "trace/TraceTableModel.h"
#include "ui/TraceDock.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>

using namespace Tavrik;

int main(int argc, char** argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    Testing::SimProcess sim({"--line-rate"});
    if (!sim.started()) {
        std::fprintf(stderr, "zq740-sim did not start\n");
        return 1;
    }
    Bench::WindowedTool windowed(Link::PortDirectory({sim.devicePath()}), QCoreApplication::applicationDirPath());
    Tavrik::Tool& tool = windowed.tool;
    Ui::MainWindow& window = windowed.window;

    const auto click = [&](const QString& name) {
        // The button the user presses; the control itself if the window has none by that name.
        if (auto* button = window.findChild<QAbstractButton*>(name))
            button->click();
        else
            tool.controls().get<Controls::Button>(name).click();
        QApplication::processEvents();
    };
    const auto result = Bench::measureLoadAll(tool, sim, click);
    if (!result.ok)
        return 1;
    Bench::printLoadAll("window", result, 1.05, 1.02);
    std::printf("status \"%s\"\n", qPrintable(tool.reporting().status()));

    // The trace window open: timed until it shows the last exchange too.
    Ui::TraceDock& trace = window.traceDock();
    trace.show();
    QApplication::processEvents();
    const auto traced = Bench::measureLoadAll(tool, sim, [&](const QString& name) {
        click(name);
        trace.model().refresh();
        QApplication::processEvents();
    });
    if (!traced.ok)
        return 1;
    std::printf("Load All (window, trace open) at line rate: %d frames; %.1f ms measured, %.1f ms wire time; "
                "%d rows in the trace\n",
                traced.frames, traced.seconds * 1e3, traced.wireSeconds * 1e3, trace.model().rowCount());
    Bench::printFigure("loadall_window_trace_over_wire", traced.seconds / traced.wireSeconds, "x", "<=", 1.05);
    return 0;
}
