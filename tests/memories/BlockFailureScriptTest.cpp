// Block writes the board does not acknowledge are reported as failed, in the status bar, the log and
// the failure line of "Load All"; an unacknowledged trimming block is not programmed. A board that
// refuses the frames of one kind and takes every other.
#include "scripts/ScriptHarness.h"
#include "support/FakeBoard.h"

#include <gtest/gtest.h>

using Tavrik::Testing::FakeBoard;
using Tavrik::Testing::ScriptHarness;

namespace {

// The fake board's reply that accepts a frame; Nak is the reply that refuses one.
const QByteArray Ack = QByteArrayLiteral("$\x06\r");
const QByteArray Nak = QByteArrayLiteral("$\x15\r");

// Shows each carriage return as a backslash and r, the way the script output shows it, so the
// frames can be compared as text.
QStringList received(const FakeBoard& board)
{
    QStringList frames;
    for (const QByteArray& frame : board.frames())
        frames << QString::fromLatin1(frame).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return frames.mid(2); // after the scan
}

} // namespace

// Each case refuses one block write and expects the log line and status text of that write. EFUSE
// has its own status text.
TEST(BlockFailureScript, UnacknowledgedBlockWritesAreReportedAsFailed)
{
    const struct
    {
        bool g1;
        const char* refused;
        const char* click;
        const char* log;
        const char* status;
    } cases[] = {
        {false, "$WB06", "select List3(0) 6", " > Write ID...\\r\\n ... Fail\\r\\n", "Write Control Register Fail..."},
        {false, "$WB36", "select List3(1) 14", " > Write KEY DATA...\\r\\n ... Fail\\r\\n", "Write Control Register Fail..."},
        {true, "$WB3D", "select List3(1) 21", " > Write FCB...\\r\\n ... Fail\\r\\n", "Write Control Register Fail..."},
        {true, "$WB3F", "click Cmd_EfuseWR(0)", " > Write EFUSE...\\r\\n ... Fail\\r\\n", "Write EFUSE Fail"},
    };
    for (const auto& c : cases) {
        FakeBoard board;
        board.setReply(Ack);
        // Every frame is accepted except those matching the refused head; the last-frame check
        // below expects the refused frame to start with it.
        board.setReplyFor(c.refused, Nak);
        ScriptHarness harness({board.devicePath()});
        const auto result = harness.run(QString(c.g1 ? "click Cmd_AutoScan\n" : "click Cmd_AutoScan(0)\n") + c.click
                                            + "\nprint Text_list\nprint StatusBar1\n",
                                        c.g1);
        // mid(1) skips the output line of the scan.
        EXPECT_EQ(result.output.mid(1), (QStringList{"Text_list=" + QLatin1String(c.log),
                                                     "StatusBar1=" + QLatin1String(c.status)}))
            << c.refused;
        // The refused write is expected to be the last frame, so nothing is sent after a refusal.
        EXPECT_TRUE(received(board).last().startsWith(QLatin1String(c.refused))) << c.refused;
    }
}

TEST(BlockFailureScript, LoadAllNamesARefusedBlock)
{
    FakeBoard board;
    board.setReply(Ack);
    board.setReplyFor("$WB36", Nak);
    ScriptHarness harness({board.devicePath()});
    const auto result = harness.run("click Cmd_AutoScan(0)\nclick Cmd_loadall\nprint Text_list\nprint StatusBar1\n");
    ASSERT_EQ(result.output.size(), 3);
    // The refused block 0x36 is named by its decimal address: 0x36 is 54.
    EXPECT_TRUE(result.output.at(1).endsWith(" > Load All Fail: Address(54)\\r\\n")) << result.output.at(1).toStdString();
    EXPECT_EQ(result.output.at(2), "StatusBar1=Write Control Register Fail...");
    // The frame count pins how far Load All gets once the refused block has been written.
    EXPECT_EQ(received(board).size(), 171);
}

// Bits 7 and 6 of Check_ROMP9 are expected to stay 0 when the trimming block is refused.
TEST(BlockFailureScript, AnUnacknowledgedTrimmingBlockIsNotProgrammed)
{
    FakeBoard board;
    board.setReply(Ack);
    board.setReplyFor("$WB3F", Nak);
    ScriptHarness harness({board.devicePath()});
    const auto result = harness.run("click Cmd_AutoScan\nclick Cmd_Trimming(2)\nprint Text_list\nprint StatusBar1\n"
                                    "print Check_ROMP9(7)\nprint Check_ROMP9(6)\n",
                                    true);
    EXPECT_EQ(result.output.mid(1), (QStringList{"Text_list= > Load to Address(56)   0x0000h\\r\\n ... Ok\\r\\n"
                                                 " > Write Trimming value...\\r\\n ... Fail\\r\\n",
                                                 "StatusBar1=Write Control Register Fail...", "Check_ROMP9(7)=0",
                                                 "Check_ROMP9(6)=0"}));
    // The switch on, the refused block, the switch off: no bank is programmed.
    const QStringList frames = received(board);
    // Frame 3 is not checked; the switch-on frame and the switch-off frame are.
    ASSERT_EQ(frames.size(), 5);
    EXPECT_EQ(frames.at(1), "$WC380080\\r");
    EXPECT_TRUE(frames.at(2).startsWith("$WB3F08"));
    EXPECT_EQ(frames.at(4), "$WC380000\\r");
}

// The single OTP program frame is refused, and the status is expected to say so.
TEST(BlockFailureScript, AnUnacknowledgedOtpProgramIsSaid)
{
    FakeBoard board;
    board.setReply(Ack);
    board.setReplyFor("$WP", Nak);
    ScriptHarness harness({board.devicePath()});
    const auto result = harness.run("click Cmd_AutoScan\nclick Command_OTPText\nclick Cmd_OTP\nprint StatusBar1\n", true);
    EXPECT_EQ(result.output.mid(1), QStringList{"StatusBar1=OTP program Fail"});
    EXPECT_EQ(received(board), QStringList{"$WP01\\r"});
}
