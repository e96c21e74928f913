// Start-up of Tavrik-G2 to its first shown window, and its peak memory, against an empty QMainWindow
// started the same way in the same run (the runs of the two alternate).
#include "Figure.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QString>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Launch
{
    bool ok = false;
    long wallMs = 0;     // from the launch to the report, process start included
    long insideMs = 0;   // as the program counts it from its main
    long peakKb = 0;     // the child's own peak resident memory
    QString windowSize;  // "WxH" of the first shown window, where the program reports it
};

// Starts `program` with the start-up report on, reads its report and reaps it.
Launch launch(const char* program)
{
    Launch result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    QByteArray report;
    char buffer[4096];
    bool seen = false;
    for (ssize_t n = 0; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, n);
        if (!seen && report.contains("first-window-ms") && report.indexOf('\n', report.indexOf("first-window-ms")) > 0) {
            seen = true;
            result.wallMs = long(clock.elapsed());
        }
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed: %s\n", program, report.constData());
        return result;
    }
    const auto match = QRegularExpression("first-window-ms (\\d+)").match(QString::fromLocal8Bit(report));
    if (!seen || !match.hasMatch())
        return result;
    result.insideMs = match.captured(1).toLong();
    const auto size = QRegularExpression("window-size (\\d+x\\d+)").match(QString::fromLocal8Bit(report));
    if (size.hasMatch())
        result.windowSize = size.captured(1);
    result.peakKb = usage.ru_maxrss;
    result.ok = true;
    return result;
}

using Tavrik::Bench::Spread;
using Tavrik::Bench::spread;

// A ratio with its spread and the number of runs, in the line bench/run.sh reads.
void printRatio(const char* name, const Spread& s, double limit, size_t runs)
{
    std::printf("figure %s %.2f x target <= %.1f %s min %.2f max %.2f runs %zu\n", name, s.median, limit,
                s.median <= limit ? "pass" : "FAIL", s.min, s.max, runs);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    setenv("TAVRIK_STARTUP_REPORT", "quit", 1);
    setenv("TAVRIK_PORTS", "", 1);
    if (!getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const char* program = TAVRIK_G2_PATH;
    const char* bare = BARE_WINDOW_PATH;
    // One round of each first, so both start from warm caches. The bare window takes the size of
    // the tool's main window, so both paint and hold the same pixels.
    const Launch first = launch(program);
    if (!first.windowSize.isEmpty())
        setenv("TAVRIK_BARE_SIZE", first.windowSize.toLatin1().constData(), 1);
    launch(bare);
    std::vector<double> wall, inside, peak, bareWall, bareInside, barePeak, timeRatio, memoryRatio;
    std::vector<double> labelledWall, labelledPeak, labelledTimeRatio, labelledMemoryRatio;
    for (int run = 0; run < runs; ++run) {
        const Launch tool = launch(program);
        const Launch empty = launch(bare);
        // The same window with one line of text: what showing any text costs by itself.
        setenv("TAVRIK_BARE_TEXT", "Status :", 1);
        const Launch labelled = launch(bare);
        unsetenv("TAVRIK_BARE_TEXT");
        if (!tool.ok || !empty.ok || !labelled.ok) {
            std::fprintf(stderr, "no start-up report\n");
            return 1;
        }
        wall.push_back(double(tool.wallMs));
        inside.push_back(double(tool.insideMs));
        peak.push_back(double(tool.peakKb) / 1024.0);
        bareWall.push_back(double(empty.wallMs));
        bareInside.push_back(double(empty.insideMs));
        barePeak.push_back(double(empty.peakKb) / 1024.0);
        timeRatio.push_back(double(tool.wallMs) / double(std::max(1L, empty.wallMs)));
        memoryRatio.push_back(double(tool.peakKb) / double(std::max(1L, empty.peakKb)));
        labelledWall.push_back(double(labelled.wallMs));
        labelledPeak.push_back(double(labelled.peakKb) / 1024.0);
        labelledTimeRatio.push_back(double(tool.wallMs) / double(std::max(1L, labelled.wallMs)));
        labelledMemoryRatio.push_back(double(tool.peakKb) / double(std::max(1L, labelled.peakKb)));
    }
    std::printf("Tavrik-G2 start-up to first shown window: median %.0f ms from launch (%.0f ms inside main) over %d runs "
                "(target <= 300 ms); peak memory %.1f MiB\n",
                spread(wall).median, spread(inside).median, runs, spread(peak).median);
    std::printf("Main window %s\n", qPrintable(first.windowSize));
    std::printf("Bare QMainWindow of that size start-up to first shown window: median %.0f ms from launch (%.0f ms inside main) over "
                "%d runs; peak memory %.1f MiB\n",
                spread(bareWall).median, spread(bareInside).median, runs, spread(barePeak).median);
    std::printf("The same window with one label: median %.0f ms from launch; peak memory %.1f MiB\n",
                spread(labelledWall).median, spread(labelledPeak).median);
    printRatio("startup_window_over_bare", spread(timeRatio), 1.5, timeRatio.size());
    printRatio("peak_memory_over_bare", spread(memoryRatio), 1.3, memoryRatio.size());
    printRatio("startup_window_over_labelled_bare", spread(labelledTimeRatio), 1.5, labelledTimeRatio.size());
    printRatio("peak_memory_over_labelled_bare", spread(labelledMemoryRatio), 1.3, labelledMemoryRatio.size());
    return 0;
}
