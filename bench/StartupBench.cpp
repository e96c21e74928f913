// Start-up of Tavrik-G2 to its first shown window, and its peak memory, over a few runs.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral(TAVRIK_G2_PATH);
    std::vector<long> firstWindow;
    std::vector<long> wallTimes;
    long peakKb = 0;
    for (int run = 0; run < 5; ++run) {
        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVRIK_STARTUP_REPORT", "quit");
        env.insert("TAVRIK_PORTS", "");
        if (!env.contains("DISPLAY"))
            env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.setReadChannel(QProcess::StandardError);
        process.start(program, {});
        // From the launch to the window's report, as the user sees it (process start included).
        QByteArray report;
        while (!report.contains("first-window-ms") && process.waitForReadyRead(30000))
            report += process.readAllStandardError();
        wallTimes.push_back(long(clock.elapsed()));
        if (!process.waitForFinished(30000)) {
            std::fprintf(stderr, "Tavrik-G2 did not finish\n");
            return 1;
        }
        report += process.readAllStandardError();
        const auto match = QRegularExpression("first-window-ms (\\d+)").match(QString::fromLocal8Bit(report));
        if (match.hasMatch())
            firstWindow.push_back(match.captured(1).toLong());
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    if (firstWindow.empty()) {
        std::fprintf(stderr, "no start-up report\n");
        return 1;
    }
    std::sort(firstWindow.begin(), firstWindow.end());
    std::sort(wallTimes.begin(), wallTimes.end());
    std::printf("Tavrik-G2 start-up to first shown window: median %ld ms from launch (%ld ms inside main) over %zu runs "
                "(target <= 300 ms); peak memory %.1f MiB\n",
                wallTimes[wallTimes.size() / 2], firstWindow[firstWindow.size() / 2], firstWindow.size(),
                double(peakKb) / 1024.0);
    return 0;
}
