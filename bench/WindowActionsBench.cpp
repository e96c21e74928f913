// UpdateReg and opening a configuration with the real Tavrik-G2 main window bound (offscreen unless a
// platform is set): each timed until the window is idle again, every field changing each time.
#include "ChangedConfig.h"
#include "Figure.h"

#include "WindowedTool.h"
#include "fields/FieldEditor.h"
#include "files/AtomicWrite.h"
#include "files/ConfigFile.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "tool/Tool.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Tavrik;

namespace {

// Median and worst of `rounds` runs of `action` (round number given), each followed by an idle window.
std::pair<double, double> timeInWindow(int rounds, const std::function<bool(int)>& action)
{
    std::vector<qint64> times;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        const bool done = action(i);
        QApplication::processEvents();
        times.push_back(clock.nsecsElapsed());
        if (!done)
            return {-1, -1};
    }
    std::sort(times.begin(), times.end());
    return {double(times[times.size() / 2]) / 1e6, double(times.back()) / 1e6};
}

} // namespace

int main(int argc, char** argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Bench::WindowedTool windowed(Link::PortDirectory({}), folder.path());
    Tavrik::Tool& tool = windowed.tool;

    // UpdateReg over two images: start-up's zeros and every bit a field covers.
    const auto& catalogue = tool.fields().catalogue();
    std::array<int, Registers::RegisterCount> allSet{};
    for (const auto& frame : catalogue.frames())
        for (const auto* row : catalogue.rowsOf(frame.reg))
            if (!row->has(Fields::FieldFlag::NotComposed))
                allSet[size_t(frame.reg)] |= int(row->mask());
    const auto refresh = [&](int round) {
        for (const auto& frame : catalogue.frames())
            tool.registers().Value[size_t(frame.reg)] = round % 2 == 0 ? allSet[size_t(frame.reg)] : 0;
        tool.fields().UpdateReg();
        return true;
    };
    timeInWindow(10, refresh);
    const auto [updateMedian, updateWorst] = timeInWindow(200, refresh);

    // Opening two configurations in turn, every number and text differing between them.
    const Files::ConfigData startUp = tool.configFile().current();
    const auto written = Bench::writeAlternatingConfigs(startUp, QDir(folder.path()));
    if (!written) {
        std::fprintf(stderr, "cannot write the configurations\n");
        return 1;
    }
    const std::array<QString, 2>& paths = *written;
    const auto open = [&](int round) { return tool.configFile().openConfigFile(paths[size_t((round + 1) % 2)]); };
    timeInWindow(4, open);
    const auto [openMedian, openWorst] = timeInWindow(100, open);
    if (updateMedian < 0 || openMedian < 0) {
        std::fprintf(stderr, "an action was refused\n");
        return 1;
    }

    std::printf("In the window: UpdateReg median %.3f ms (worst %.3f), open configuration median %.3f ms "
                "(worst %.3f)\n",
                updateMedian, updateWorst, openMedian, openWorst);
    Bench::printFigure("updatereg_window_ms", updateMedian, "ms", "<", 2);
    Bench::printFigure("open_config_window_ms", openMedian, "ms", "<", 10);
    return 0;
}
