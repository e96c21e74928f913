// The frame "FIFO DATA" driven by scripts against the virtual board: a TX data file into the TX
// FIFO and back out of the FIFO into the log, the refusals, and a failed read.
#include "ScriptHarness.h"
#include "app/ScriptedShell.h"
#include "controls/Button.h"
#include "packet/FifoTransfer.h"
#include "programs/Variants.h"
#include "tool/Tool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Tavrik::Testing::ScriptHarness;

namespace {

// The newer program's scan button carries the index 0.
const QString scanG2 = QStringLiteral("click Cmd_AutoScan(0)\n");

// Drops the two frames the scan sends.
QStringList afterScan(const QStringList& frames)
{
    return frames.mid(2);
}

// Keeps box lines whole and keeps the rest of any other line after its first '=': "StatusBar1=Read
// FIFO Fail" becomes "Read FIFO Fail".
QStringList values(const QStringList& output)
{
    QStringList result;
    for (const QString& line : output)
        result << (line.startsWith(QLatin1String("box:")) ? line : line.section(QLatin1Char('='), 1));
    return result;
}

// Returns an empty path when the file cannot be opened or is written short; callers assert on that
// before using it.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QString repeated(const QString& text, int count)
{
    QString result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

} // namespace

// Ten lines give ten bytes for end pointer 9: blank lines become 0x00, "0xAB" and "ab" both read
// 0xAB, and "123" is refused so its byte keeps the start-up 0x00. The read lists the bytes eight
// to a line, each line led by the index of its first byte.
TEST(FifoScript, TxDataFileGoesToTheFifoAndComesBackIntoTheLog)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "data.txt", "12\r\n0xAB\r\nab\r\n\r\n05\r\n123\r\n07\n08\n09\n0a\n");
    ASSERT_FALSE(path.isEmpty());
    ScriptHarness harness;
    const auto result = harness.run(scanG2 + "set Text_FIFO1(0) 9\nprint F_ConfigChanged\nfile " + path + R"(
click Cmd_FileLoadIn
print F_ConfigChanged
click Cmd_WritetoFIFO
print Text_list
print StatusBar1
click Cmd_ReadFromFIFO
print Text_list
)");
    EXPECT_EQ(values(result.output).mid(1),
              (QStringList{"1", "1", " > Write FIFO...\\r\\n ... Ok\\r\\n", "Write Control Register Completed",
                           " > Read FIFO...\\r\\n\\r\\n0: 0x12, 0xAB, 0xAB, 0x00, 0x05, 0x00, 0x07, 0x08, \\r\\n"
                           "8: 0x09, 0x0A, \\r\\n ... Ok\\r\\n"}))
        << "loading the file leaves the changed flag alone; the line 123 leaves its byte at 0";
    EXPECT_EQ(afterScan(harness.frames()),
              (QStringList{"$WB050A12ABAB0005000708090A\\r", "$RB0508\\r", "$RB0503\\r"}));
}

// 64 bytes go out as four full blocks of 16 followed by an empty rest frame, and the read comes
// back in eight groups of eight.
TEST(FifoScript, FullBlocksThenAnEmptyRestFrame)
{
    // The start-up payload length of 64 sets FEP 63.
    ScriptHarness harness;
    const auto result = harness.run(scanG2 + "click Cmd_WritetoFIFO\nclick Cmd_ReadFromFIFO\nprint Text_list\n");
    QStringList expected;
    for (int block = 0; block < 4; ++block)
        expected << "$WB0510" + repeated(QStringLiteral("00"), 16) + "\\r";
    expected << QStringLiteral("$WB0500\\r");
    for (int group = 0; group < 8; ++group)
        expected << QStringLiteral("$RB0508\\r");
    EXPECT_EQ(afterScan(harness.frames()), expected);
    const QString log = values(result.output).mid(1).value(0);
    EXPECT_TRUE(log.startsWith(QLatin1String(" > Read FIFO...\\r\\n\\r\\n0: 0x00, ")));
    EXPECT_TRUE(log.endsWith(QLatin1String("\\r\\n56: 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, \\r\\n ... Ok\\r\\n")));
}

TEST(FifoScript, RefusalsSendNothing)
{
    QTemporaryDir dir;
    ScriptHarness harness;
    // The two clicks before the scan find no board; after it come an end pointer past the data, a
    // missing file, a folder, and a cancelled dialog.
    const auto result = harness.run("click Cmd_WritetoFIFO\nclick Cmd_ReadFromFIFO\n" + scanG2 + R"(
set Text_FIFO1(0) 1025
click Cmd_WritetoFIFO
print Text_list
file )" + dir.filePath("missing.txt") + "\nclick Cmd_FileLoadIn\nfile " + dir.path() +
                                    "\nclick Cmd_FileLoadIn\nfile cancel\nclick Cmd_FileLoadIn\n");
    QStringList shown = values(result.output);
    // The scan's box falls in the middle of the output here, so it is removed by text before the
    // lines are counted.
    shown.removeAll(QStringLiteral("box: Auto Scan Device ... | Device Detected on COM1"));
    // Asserted first so the indexed checks below stay in range; the cancelled dialog adds no line.
    ASSERT_EQ(shown.size(), 6) << result.output.join('\n').toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("box: COMPort Error | Invalid COMPort! Aborting..."));
    EXPECT_EQ(shown[1], QStringLiteral("box: COMPort Error | Invalid COMPort! Aborting..."));
    EXPECT_EQ(shown[2], QStringLiteral("box: Tavrik-G2 | The FIFO end pointer 1025 asks for 1026 bytes, but the TX "
                                       "data holds 1025.\\nNothing was written to the TX FIFO."));
    // The refused write leaves the log empty.
    EXPECT_EQ(shown[3], QString());
    EXPECT_TRUE(shown[4].startsWith("box: Tavrik-G2 | " + dir.filePath("missing.txt") + " cannot be opened:"));
    EXPECT_EQ(shown[5], "box: Tavrik-G2 | " + dir.path() + " is not a TX data file:\\nit is not a regular file.");
    EXPECT_TRUE(afterScan(harness.frames()).isEmpty());
}

TEST(FifoScript, FailedReadStopsTheListing)
{
    // The virtual board is started with --hangup-after 3; end pointer 15 asks for two groups of
    // eight, and the listing stops after the first group with no Ok line while the status bar
    // reports the failure.
    ScriptHarness harness({QStringLiteral("SIM")}, {QStringLiteral("--hangup-after"), QStringLiteral("3")});
    const auto result =
        harness.run(scanG2 + "set Text_FIFO1(0) 15\nclick Cmd_ReadFromFIFO\nprint Text_list\nprint StatusBar1\n");
    EXPECT_EQ(values(result.output).mid(1),
              (QStringList{" > Read FIFO...\\r\\n\\r\\n0: 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, \\r\\n",
                           "Read FIFO Fail"}));
}

TEST(FifoScript, OlderBoardHasTheFrameToo)
{
    ScriptHarness harness;
    // End pointer 2 sends three zero bytes as one frame of 3.
    const auto result = harness.run("click Cmd_AutoScan\nset Text_FIFO1(0) 2\nclick Cmd_WritetoFIFO\nprint Text_list\n", true);
    EXPECT_EQ(values(result.output).mid(1), QStringList{" > Write FIFO...\\r\\n ... Ok\\r\\n"});
    EXPECT_EQ(afterScan(harness.frames()), QStringList{"$WB0503000000\\r"});
}

// Drives the tool directly with a queued file answer; the tool is built with an empty port list.
TEST(FifoScript, TheTxDataDialogOffersItsOwnLastName)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "burst.txt", "01\r\n");
    Tavrik::App::ScriptedShell shell;
    Tavrik::Tool tool(Tavrik::Programs::g2Variant(), shell, Tavrik::Link::PortDirectory({}));
    tool.startUp(QStringLiteral("/opt"));
    const auto click = [&tool](const char* name) {
        tool.controls().get<Tavrik::Controls::Button>(QString::fromLatin1(name)).userClick();
    };
    shell.queueFile(path);
    click("Cmd_FileLoadIn");
    EXPECT_EQ(tool.packetState().TxData[0], 0x01);
    // std::nullopt answers the next dialog as cancelled, so only the offered names are recorded.
    shell.queueFile(std::nullopt);
    click("mOpen");
    shell.queueFile(std::nullopt);
    click("Cmd_FileLoadIn");
    const auto& requests = shell.fileRequests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].title, QStringLiteral("Open"));
    EXPECT_EQ(requests[0].filter, Tavrik::Packet::FifoTransfer::Filter);
    EXPECT_EQ(requests[0].filter, QStringLiteral("txt Files(*.txt)|*.txt|All Files(*.*)|*.*"));
    // Requests are kept in order: the data load, the configuration open, then the second data
    // load, which offers the name of the file loaded first.
    EXPECT_EQ(requests[1].fileName, QString()) << "a configuration is never offered the data file's name";
    EXPECT_EQ(requests[1].folder, dir.path());
    EXPECT_EQ(requests[2].fileName, QStringLiteral("burst.txt"));
}
