// Opening a configuration in which every register and bank entry changes: file read, parse, fields,
// image and the refresh with every handler it sets off, on the whole tool (target under 20 ms).
#include "ChangedConfig.h"
#include "Figure.h"

#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "fields/FieldEditor.h"
#include "files/AtomicWrite.h"
#include "files/ConfigFile.h"
#include "files/ConfigFormat.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Tavrik;

namespace {

// Converts nanoseconds to milliseconds, e.g. 2,500,000 ns gives 2.5 ms.
double ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The temporary folder is the program path and holds both configuration files. It is removed
    // when main returns.
    QTemporaryDir folder;
    App::ScriptedShell shell;
    // No port paths, so the opens time file handling and refresh only.
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({}));
    tool.startUp(folder.path());

    // The start-up configuration becomes a.cfg unchanged, and its fully changed counterpart
    // becomes b.cfg.
    const Files::ConfigData startUp = tool.configFile().current();
    const auto written = Bench::writeAlternatingConfigs(startUp, QDir(folder.path()));
    if (!written) {
        std::fprintf(stderr, "cannot write the configurations\n");
        return 1;
    }
    const std::array<QString, 2>& paths = *written;

    constexpr int Rounds = 400;
    // The count before the loop, so only handler runs caused by the opens are counted.
    const int runsBefore = tool.fields().handlerRuns();
    std::vector<qint64> times;
    times.reserve(Rounds);
    QElapsedTimer clock;
    for (int i = 0; i < Rounds; ++i) {
        clock.start();
        // Alternating the files makes every open after the first load values that differ from the
        // ones the previous open loaded.
        const bool opened = tool.configFile().openConfigFile(paths[size_t(i % 2)]);
        times.push_back(clock.nsecsElapsed());
        if (!opened) {
            std::fprintf(stderr, "open %d was refused\n", i);
            return 1;
        }
    }
    // Average handler runs per open, e.g. 12,000 runs over 400 opens gives 30.
    const double handlerRuns = double(tool.fields().handlerRuns() - runsBefore) / Rounds;
    // Sorted so index 200 of 400 (the upper middle) is the median and the last element is the
    // worst.
    std::sort(times.begin(), times.end());

    // The reader alone, for comparison.
    QFile file(paths[1]);
    // b.cfg is read once, so the loop below times parsing without any file reading.
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    std::vector<qint64> parseTimes;
    for (int i = 0; i < Rounds; ++i) {
        clock.start();
        const auto parsed = Files::parseConfig(bytes);
        parseTimes.push_back(clock.nsecsElapsed());
        // An empty data field means the parse failed.
        if (!parsed.data)
            return 1;
    }
    std::sort(parseTimes.begin(), parseTimes.end());

    std::printf("Open a configuration with every register and bank entry changed: median %.3f ms, worst %.3f ms "
                "over %d opens (target < 20 ms)\n",
                ms(times[times.size() / 2]), ms(times.back()), Rounds);
    std::printf("per open: %.1f field handler runs; parsing alone: median %.3f ms\n", handlerRuns,
                ms(parseTimes[parseTimes.size() / 2]));
    // The median, not the worst case, is checked against the 20 ms target.
    Bench::printFigure("open_config_headless_ms", ms(times[times.size() / 2]), "ms", "<", 20);
    return 0;
}
