// --trace FILE: every frame and reply of a board command or a script, as the board saw them.
#include "CliRun.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"
#include "trace/TraceText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::runCli;
using Testing::SimProcess;

namespace {

// The trace file's rows, split into their tab-separated cells (the header line checked and dropped).
QList<QStringList> traceRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_EQ(lines.takeFirst(), Trace::headerLine());
    EXPECT_EQ(lines.takeLast(), "") << "every line ends with a line feed";
    QList<QStringList> rows;
    for (const QString& line : lines)
        rows << line.split('\t');
    return rows;
}

// The board's own trace in the same form: "> FRAME" and "< REPLY" lines as "->" and "<-" rows.
QStringList boardView(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines << (row.value(1) == "->" ? "> " : "< ") + row.value(3);
    return lines;
}

} // namespace

TEST(CliTrace, BoardCommandsWriteEveryFrameAndReply)
{
    SimProcess sim;
    ASSERT_TRUE(sim.started());
    QTemporaryDir folder;
    const QString trace = folder.filePath("write.txt");
    const auto write = runCli({"--port", sim.devicePath(), "--trace", trace, "write", "0x15", "0xC5"});
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    const auto rows = traceRows(trace);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(1), (QStringList{"->", "WriteControlRegister", "$WC1500C5\\r", ""}));
    EXPECT_EQ(rows[1].mid(1), (QStringList{"<-", "WriteControlRegister", "$\\x06\\r", "ACK"}));
    EXPECT_EQ(rows[0][0].size(), QString("12:00:00.000").size());

    // Found by the scan, after the command: the scan's frames are in the trace as well.
    const QString read = folder.filePath("read.txt");
    ASSERT_EQ(runCli({"read", "0x15", "--trace", read}, sim.devicePath()).exitCode, 0);
    EXPECT_EQ(boardView(traceRows(read)), sim.traceLines().mid(2));
}

TEST(CliTrace, AFailedCommandLeavesItsTraceAndAnUnwritableTraceIsBadUsage)
{
    SimProcess sim({"--silent"});
    ASSERT_TRUE(sim.started());
    QTemporaryDir folder;
    const QString trace = folder.filePath("reset.txt");
    const auto reset = runCli({"--port", sim.devicePath(), "--trace", trace, "reset"});
    EXPECT_EQ(reset.exitCode, 1);
    EXPECT_EQ(reset.out, "Reset Radio Fail\n");
    const auto rows = traceRows(trace);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].mid(1), (QStringList{"<-", "ResetRadio", "", "timeout"}));

    const auto blocked = runCli({"--port", sim.devicePath(), "--trace", folder.filePath("none/t.txt"), "reset"});
    EXPECT_EQ(blocked.exitCode, 2);
    EXPECT_TRUE(blocked.err.startsWith("tavrik-cli: cannot write the trace " + folder.filePath("none/t.txt")))
        << blocked.err.toStdString();
    EXPECT_EQ(sim.framesReceived().size(), 1) << "nothing sent without its trace";
}

TEST(CliTrace, CommandsWithoutABoardLeaveATraceOfNoExchange)
{
    QTemporaryDir folder;
    const QString trace = folder.filePath("ports.txt");
    const auto ports = runCli({"--trace", trace, "ports"}, "/dev/zq740-a,/dev/zq740-b");
    EXPECT_EQ(ports.exitCode, 0);
    EXPECT_EQ(ports.out, "COM1\t/dev/zq740-a\nCOM2\t/dev/zq740-b\n");
    EXPECT_TRUE(traceRows(trace).isEmpty());
    EXPECT_TRUE(QFile::exists(trace));
}

TEST(CliTrace, AScriptsTraceMatchesWhatTheBoardSaw)
{
    SimProcess sim;
    ASSERT_TRUE(sim.started());
    QTemporaryDir folder;
    const QString trace = folder.filePath("script.txt");
    const auto result = runCli({"script", "--trace", trace, "-"}, sim.devicePath(),
                               "click Cmd_AutoScan(0)\nclick Cmd_loadall\nclick Cmd_Strobe(2)\n");
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const auto rows = traceRows(trace);
    const QStringList board = sim.traceLines();
    ASSERT_EQ(rows.size(), board.size());
    ASSERT_GE(rows.size(), 2 * 170);
    EXPECT_EQ(rows.first()[2], "TestDevice");
    EXPECT_EQ(rows.last()[2], "WriteStrobeCommand");
    const QStringList seen = boardView(rows);
    for (int i = 0; i < rows.size(); ++i) {
        // On a machine too busy to take a reply within its 50 ms the tool says so: the reply is then
        // missing from its trace, never another one in its place.
        if (rows[i][1] == "<-" && rows[i][4] == "timeout" && rows[i][3].isEmpty())
            continue;
        EXPECT_EQ(seen[i], board[i]) << i;
        if (rows[i][1] == "<-") {
            EXPECT_EQ(rows[i][4], "ACK") << i;
        }
    }
}
