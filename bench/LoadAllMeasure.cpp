/*
 * Measures one "Load All" and prints how it compares. measureLoadAll clicks "Auto Scan", lets the
 * event loop settle, then snapshots the link's byte counters and the board's trace length before
 * timing the "Load All" click. The byte and trace deltas give the wire time and the frame count.
 * The same trace lines are then replayed by the minimal client to get its time. printLoadAll turns
 * the three times into pass/fail figures.
 */
#include "LoadAllMeasure.h"

#include "Figure.h"
#include "support/SimProcess.h"
#include "tool/Tool.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace Tavrik::Bench {

namespace {

// Replays the trace lines on the minimal client; its time in seconds, 0 when it failed.
double clientSeconds(const QStringList& traceLines)
{
    // The replay file is removed with `dir` when the function returns, so the client must have
    // finished first; it is waited on for up to 90 s.
    QTemporaryDir dir;
    QFile replay(dir.filePath(QStringLiteral("replay.txt")));
    if (!replay.open(QIODevice::WriteOnly))
        return 0;
    // Latin-1 keeps each traced character as one byte, and the trailing newline ends the last line
    // for the client's line reader.
    replay.write(traceLines.join(QLatin1Char('\n')).toLatin1() + '\n');
    replay.close();
    QProcess client;
    client.start(QStringLiteral(TAVRIK_MINIMAL_CLIENT_PATH), {QStringLiteral(ZQ740_SIM_PATH), replay.fileName()});
    if (!client.waitForFinished(90000) || client.exitCode() != 0) {
        std::fprintf(stderr, "minimal client failed: %s\n", client.readAllStandardError().constData());
        return 0;
    }
    // For example, an output of "client_ms 412.500" gives 0.4125 s; output with no match counts as
    // a failure and returns 0.
    const auto match = QRegularExpression(QStringLiteral("client_ms ([0-9.]+)"))
                           .match(QString::fromLatin1(client.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1e3 : 0;
}

} // namespace

LoadAllResult measureLoadAll(Tool& tool, Testing::SimProcess& sim, const std::function<void(const QString&)>& click)
{
    LoadAllResult result;
    click(QStringLiteral("Cmd_AutoScan(0)"));
    if (!tool.connection().F_OpenCommport) {
        std::fprintf(stderr, "no board found\n");
        return result;
    }
    // The timing starts from an idle window, as a user's click would: what "Auto Scan" left for the
    // widgets (a wider port list, colours) lands before, not inside, the measured "Load All".
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    // Only the differences from these snapshots are used, so traffic from the scan or an earlier
    // run is not counted.
    const qint64 sent0 = tool.link().bytesSent();
    const qint64 received0 = tool.link().bytesReceived();
    const qsizetype lines0 = sim.traceLines().size();
    QElapsedTimer clock;
    clock.start();
    click(QStringLiteral("Cmd_loadall"));
    result.seconds = double(clock.nsecsElapsed()) / 1e9;
    result.bytes = (tool.link().bytesSent() - sent0) + (tool.link().bytesReceived() - received0);
    result.wireSeconds = wireSeconds(result.bytes);
    // Only the lines appended since the snapshot belong to this "Load All"; lines starting with ">
    // " are frames from the tool, and replies start with "< ".
    const QStringList lines = sim.traceLines().mid(lines0);
    for (const QString& line : lines)
        result.frames += line.startsWith(QLatin1String("> ")) ? 1 : 0;
    result.clientSeconds = clientSeconds(lines);
    // A run in which no frame reached the board is not a valid result.
    result.ok = result.frames > 0;
    return result;
}

void printLoadAll(const char* prefix, const LoadAllResult& result, double overWireTarget, double overClientTarget)
{
    std::printf("Load All (%s) at line rate: %d frames, %lld bytes; %.1f ms measured, %.1f ms wire time, "
                "%.1f ms minimal client\n",
                prefix, result.frames, result.bytes, result.seconds * 1e3, result.wireSeconds * 1e3,
                result.clientSeconds * 1e3);
    const QByteArray overWire = QByteArray("loadall_") + prefix + "_over_wire";
    const QByteArray overClient = QByteArray("loadall_") + prefix + "_over_client";
    // For example, 1.05 s measured over 1.00 s of wire time gives 1.05x, which just meets a target
    // of 1.05.
    printFigure(overWire.constData(), result.seconds / result.wireSeconds, "x", "<=", overWireTarget);
    // A failed client run reports 0 s, so the ratios that use it are skipped, and the client
    // figure is printed as n/a and FAIL.
    if (result.clientSeconds > 0) {
        printFigure(overClient.constData(), result.seconds / result.clientSeconds, "x", "<=", overClientTarget);
        printFigure("loadall_client_over_wire", result.clientSeconds / result.wireSeconds, "x", "<=", 1.05);
    } else {
        std::printf("figure %s n/a x target <= %g FAIL\n", overClient.constData(), overClientTarget);
    }
}

} // namespace Tavrik::Bench
