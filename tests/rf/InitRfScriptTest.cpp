// "Init. RF" driven by scripts against the virtual board: the order of frames, waits, progress and
// windows as a golden trace for both programs, the clamp of the third channel, XRCC, the refusal
// without a board, reads without a valid reply, and what the script runner prints afterwards.
#include "RecordedTool.h"

#include "rf/InitRf.h"
#include "scripts/ScriptHarness.h"
#include "support/FakeBoard.h"
#include "support/SimProcess.h"
#include "support/PrintedValue.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::RecordedTool;
using Testing::SimProcess;

namespace {

const QString Refusal = QStringLiteral("box: COMPort Error | Invalid COMPort! Aborting...");

// The golden file without its comments and blank lines.
QStringList golden(const char* name)
{
    QFile file(QStringLiteral(TAVRIK_RF_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
    QStringList lines;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line;
    return lines;
}

// The story with the frames of "Load All" (between progress 10 and 60) counted instead of listed.
QStringList withLoadAllCounted(const QStringList& story)
{
    const qsizetype from = story.indexOf(QStringLiteral("progress 10"));
    const qsizetype to = story.indexOf(QStringLiteral("progress 60"));
    if (from < 0 || to < from)
        return story;
    QStringList counted = story.mid(0, from + 1);
    counted << QStringLiteral("Load All: %1 frames").arg(to - from - 1);
    counted << story.mid(to);
    return counted;
}

// The lines of a printed multi-line text ("A\r\nB\r\n").
QStringList printedLines(const QString& printed)
{
    QStringList lines = printed.split(QStringLiteral("\\r\\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString value(const QStringList& output, const QString& name)
{
    return Tavrik::Testing::printedValue(output, name);
}

} // namespace

TEST(InitRfScript, FramesWaitsProgressAndWindowsFollowTheGoldenTrace)
{
    const struct
    {
        bool g1;
        const char* scan;
        const char* button;
        const char* golden;
    } cases[] = {
        {false, "click Cmd_AutoScan(1)\n", "click Cmd_InitRF(1)\n", "initrf-g2.trace"},
        // The older board starts without a default set: the same bounds and channel as the newer one's.
        {true, "click Cmd_AutoScan\nset Text_ChannelGroup1(0) 50\nset Text_ChannelGroup2(0) 100\nset Text_Chn(0) 65\n",
         "click Cmd_InitRF\n", "initrf-g1.trace"},
    };
    for (const auto& c : cases) {
        SimProcess sim;
        RecordedTool recorded(sim.devicePath(), c.g1);
        recorded.run(QString::fromLatin1(c.scan));
        const qsizetype scanFrames = sim.framesReceived().size();
        recorded.clearStory();
        // The script runner sees the progress window open, without Cancel, and the main window disabled.
        recorded.runAtFirstWait(
            QStringLiteral("print Form3:visible\nprint Cmd_CancelProgress:visible\nprint Form1:enabled\n"));
        recorded.run(QString::fromLatin1(c.button));
        QStringList story = withLoadAllCounted(recorded.story());
        for (const QString& line : printedLines(value(recorded.run("print Text_Cal\n"), "Text_Cal")))
            story << QStringLiteral("Text_Cal: ") + line;

        const QStringList expected = golden(c.golden);
        EXPECT_EQ(story, expected) << c.golden << " as run:\n" << story.join(QLatin1Char('\n')).toStdString();
        // What the tool sent is what the board's own trace holds.
        EXPECT_EQ(sim.framesReceived().mid(scanFrames), recorded.frames()) << c.golden;
    }
}

TEST(InitRfScript, ThirdGroupChannelClampsAt255AndXrccRidesOnEveryCalibrationWrite)
{
    SimProcess sim;
    RecordedTool recorded(sim.devicePath(), false);
    recorded.run("click Cmd_AutoScan(0)\nset Text_ChannelGroup2(0) 200\nset Check_Calibration(7) 1\n");
    recorded.clearStory();
    const QStringList output = recorded.run("click Cmd_InitRF(0)\nprint Text_Cal\nprint Value(2)\nprint Value(14)\n"
                                            "print Text_Chn(0)\nprint Value(53)\n");

    // Load All, then CHGL 50, CHGH 200: 25, 125 and 275, which the channel field holds to 255.
    const QStringList channelWrites = recorded.frames().filter(QStringLiteral("$WC0E"));
    EXPECT_EQ(channelWrites,
              QStringList({"$WC0E0041\\r", "$WC0E0041\\r", "$WC0E0019\\r", "$WC0E007D\\r", "$WC0E00FF\\r",
                           "$WC0E0041\\r", "$WC0E0019\\r", "$WC0E007D\\r", "$WC0E00FF\\r", "$WC0E0041\\r"}));
    const QStringList log = printedLines(value(output, "Text_Cal"));
    ASSERT_EQ(log.size(), 10);
    EXPECT_TRUE(log[5].startsWith("CH=255, VCCF=")) << log[5].toStdString();
    EXPECT_TRUE(log[6].startsWith("CH=255, VBCF=")) << log[6].toStdString();

    // Load All, the filter bank, RSSI/RC/ADC and the fifteen VCO writes, each with bit 7 set.
    const QStringList calibrationWrites = recorded.frames().filter(QStringLiteral("$WC02"));
    QStringList expected = {"$WC020080\\r", "$WC020082\\r", "$WC0200E1\\r"};
    for (int i = 0; i < 15; ++i)
        expected << "$WC02009C\\r";
    EXPECT_EQ(calibrationWrites, expected);
    // Afterwards only XRCC is left of the enables and the user's channel is back; 0x35 selects code
    // page 0, where the re-applied test mode wrote Code I and Code II through their page selection.
    EXPECT_EQ(value(output, "Value(2)"), "128");
    EXPECT_EQ(value(output, "Value(14)"), "65");
    EXPECT_EQ(value(output, "Text_Chn(0)"), "65");
    EXPECT_EQ(value(output, "Value(53)"), "0");
}

TEST(InitRfScript, WithoutABoardNoWindowOpensAndNothingIsSent)
{
    const struct
    {
        bool g1;
        const char* script;
        QStringList printed;
    } cases[] = {
        {false,
         "click Cmd_InitRF(1)\nprint F_InitCompleted\nprint Text_PacketRx\nprint Form1:enabled\n",
         {Refusal, "F_InitCompleted=0", "Text_PacketRx=initial RF chip...\\r\\n", "Form1:enabled=1"}},
        {true, "click Cmd_InitRF\nprint Form1:enabled\nprint Text_Cal\n", {Refusal, "Form1:enabled=1", "Text_Cal="}},
    };
    for (const auto& c : cases) {
        SimProcess sim;
        RecordedTool recorded(sim.devicePath(), c.g1);
        EXPECT_EQ(recorded.run(QString::fromLatin1(c.script)), c.printed) << c.g1;
        EXPECT_TRUE(recorded.story().isEmpty()) << recorded.story().join(' ').toStdString();
        EXPECT_TRUE(sim.framesReceived().isEmpty()) << c.g1;
    }
}

TEST(InitRfScript, AReadWithoutAValidReplyShowsAQuestionMarkAndTheSequenceGoesOn)
{
    Testing::FakeBoard board;
    board.setReply("$\x06\r");
    // Each register answers its own byte (the high byte of 0x1B is dropped); 0x25 answers garbage
    // and the selection of DASP page 9 is refused.
    board.setReplyFor("$RC1B", "$12C8\r");
    board.setReplyFor("$RC1C", "$002B\r");
    board.setReplyFor("$RC23", "$0019\r");
    board.setReplyFor("$RC24", "$0032\r");
    board.setReplyFor("$RC25", "$XYZW\r");
    board.setReplyFor("$RC26", "$001A\r");
    board.setReplyFor("$RC27", "$0080\r");
    board.setReplyFor("$RC28", "$0040\r");
    board.setReplyFor("$RC2A", "$00A7\r");
    board.setReplyFor("$WC350090", "$\x15\r");
    RecordedTool recorded(board.devicePath(), false);
    auto& hooks = recorded.tool().packetTestHooks();
    hooks.testModeIndex = [] { return 2; };
    hooks.applyTestMode = [&recorded](int index) { recorded.note(QStringLiteral("test mode %1").arg(index)); };
    const QStringList output =
        recorded.run("click Cmd_AutoScan(0)\nclick Cmd_InitRF(1)\nprint Text_Cal\nprint F_InitCompleted\n"
                     "print RadioState\n");

    // Never the byte of the read before: 0x24 succeeded right before the first read of 0x25.
    EXPECT_EQ(printedLines(value(output, "Text_Cal")), QStringList({
                                                           "FBCF=1, FB=9, FCD=18",
                                                           "CH=25,  VCCF=?, VCB=?",
                                                           "CH=25, VBCF=1, VB=10, ADAG=128, DEVA=64",
                                                           "CH=75, VCCF=?, VCB=?",
                                                           "CH=75, VBCF=1, VB=10, ADAG=128, DEVA=64",
                                                           "CH=125, VCCF=?, VCB=?",
                                                           "CH=125, VBCF=1, VB=10, ADAG=128, DEVA=64",
                                                           "RHC=200, RLC=43",
                                                           "RCOR=7, RCOC=?, NUMLH=?",
                                                           "ADH=167, ADL=167",
                                                       }));
    EXPECT_EQ(value(output, "F_InitCompleted"), "1");
    EXPECT_EQ(value(output, "RadioState"), "STB");
    EXPECT_EQ(recorded.tool().initRf().RH, 200);
    // The user's channel goes back, the test mode chosen before is applied again, the window is free.
    EXPECT_EQ(recorded.story().mid(recorded.story().size() - 3),
              QStringList({"$WC0E0041\\r", "test mode 2", "Form1:enabled=1"}));
}

// One run with the real waits: the script runner prints the flags, the log and the buttons' colours.
TEST(InitRfScript, TheScriptRunnerPrintsTheOutcome)
{
    Testing::ScriptHarness harness;
    const auto result = harness.run("click Cmd_AutoScan(1)\nclick Cmd_InitRF(0)\nprint F_InitCompleted\n"
                                    "print RadioState\nprint Form3:visible\nprint Form1:enabled\n"
                                    "print Cmd_InitRF(1):color\nprint Cmd_StbyButton:color\nprint Cmd_PLLButton:color\n"
                                    "print Text_Cal\nprint Label_Status(1)\nprint Text_PacketRx\n");
    ASSERT_EQ(result.exitCode, 0);
    const QStringList& output = result.output;
    EXPECT_EQ(value(output, "F_InitCompleted"), "1");
    EXPECT_EQ(value(output, "RadioState"), "STB");
    EXPECT_EQ(value(output, "Form3:visible"), "0");
    EXPECT_EQ(value(output, "Form1:enabled"), "1");
    EXPECT_EQ(value(output, "Cmd_InitRF(1):color"), "FFC080");
    EXPECT_EQ(value(output, "Cmd_StbyButton:color"), "80FF80");
    EXPECT_EQ(value(output, "Cmd_PLLButton:color"), "normal");
    const QStringList log = printedLines(value(output, "Text_Cal"));
    ASSERT_EQ(log.size(), 10);
    // Values in decimal without leading zeros; nothing the board answered is missing.
    const QRegularExpression layout(QStringLiteral("^([A-Z]+=(0|[1-9]\\d*)(, |,  )?)+$"));
    for (const QString& line : log) {
        EXPECT_TRUE(layout.match(line).hasMatch()) << line.toStdString();
        EXPECT_FALSE(line.contains('?')) << line.toStdString();
    }
    EXPECT_EQ(value(output, "Label_Status(1)"), "5790.001MHz");
    EXPECT_EQ(value(output, "Text_PacketRx"), "Auto scan port...\\r\\ninitial RF chip...\\r\\n");
}

TEST(InitRfScript, ABoardThatHangsUpHalfWayStillGetsTheWholeSequenceAndAFullLog)
{
    // The scan takes two replies, the reset one, "Load All" a few more before the line goes.
    SimProcess sim({QStringLiteral("--hangup-after"), QStringLiteral("10")});
    RecordedTool recorded(sim.devicePath(), false);
    const QStringList output = recorded.run("click Cmd_AutoScan(0)\nclick Cmd_InitRF(0)\nprint Text_Cal\n"
                                            "print F_InitCompleted\nprint RadioState\nprint Form1:enabled\n");
    const QStringList log = printedLines(value(output, "Text_Cal"));
    ASSERT_EQ(log.size(), 10);
    EXPECT_EQ(log[0], "FBCF=?, FB=?, FCD=?");
    EXPECT_EQ(log[1], "CH=25,  VCCF=?, VCB=?");
    EXPECT_EQ(log[9], "ADH=?, ADL=?");
    EXPECT_EQ(value(output, "F_InitCompleted"), "1");
    EXPECT_EQ(value(output, "RadioState"), "STB");
    EXPECT_EQ(value(output, "Form1:enabled"), "1");
    // Every wait still comes, the last one after the final standby.
    EXPECT_EQ(recorded.story().filter(QRegularExpression(QStringLiteral("^wait "))).size(), 21);
    // The progress window opened and closed once.
    EXPECT_EQ(recorded.story().count(QStringLiteral("Form3:visible=1")), 1);
    EXPECT_EQ(recorded.story().count(QStringLiteral("Form3:visible=0")), 1);
}
