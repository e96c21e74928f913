// Replies that miss the 50 ms wait, frames sent back to back: a late reply never answers the next
// frame, bad replies are judged by their exact shape, and the link recovers once replies are in time.
#include "Connected.h"
#include "link/HexText.h"
#include "support/FakeBoard.h"
#include "support/SimProcess.h"

#include <gtest/gtest.h>

#include <array>

using namespace Tavrik;
using Testing::Connected;
using Testing::FakeBoard;
using Testing::SimProcess;

namespace {

// Plain registers of the chip (they read back what was written), each given its own value.
constexpr std::array<int, 8> Registers{0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11};
constexpr int valueOf(int address) { return 0xA0 + address; }

// Delays of the virtual board's replies, in milliseconds. Without care a JustLate reply lands in the
// next frame's wait, and a Later one even misses a quiet time of 20 ms counted from the timeout. A
// test stalled past its wait may still see a JustLate reply in time (its own, right reply), so
// only Later serves where no frame may succeed.
constexpr int JustLate = 55;
constexpr int Later = 100;

QByteArray hex2(int value)
{
    return Link::hexDigits(value, 2).toLatin1();
}

// Reads every register in a row, `rounds` times; counts the reads that failed and those that
// showed a value other than their own register's.
struct ReadTally
{
    int failed = 0;
    int wrong = 0;
};

ReadTally readAllInARow(Link::BoardCommands& commands, int rounds)
{
    ReadTally tally;
    for (int round = 0; round < rounds; ++round) {
        for (const int address : Registers) {
            commands.LastReadValue = -1;
            if (!commands.ReadControlRegister(address))
                ++tally.failed;
            else if (commands.LastReadValue != valueOf(address))
                ++tally.wrong;
        }
    }
    return tally;
}

} // namespace

TEST(LateReply, WritesInARowAreNeverAcknowledgedByAnEarlierFramesReply)
{
    // Later, not JustLate: a machine that stalls the test past its 50 ms wait would see the write's
    // own acknowledgement in time.
    SimProcess sim({"--late", QString::number(Later)});
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);

    for (int round = 0; round < 2; ++round)
        for (const int address : Registers)
            EXPECT_FALSE(board.commands.WriteControlRegister(address, valueOf(address)))
                << "register " << address << ", round " << round << ": a late acknowledgement answered it";
    EXPECT_EQ(sim.framesReceived().size(), 2 * qsizetype(Registers.size())) << "every frame went out";
    EXPECT_FALSE(board.link.isClean());
}

class LateReads : public testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(LateReply, LateReads, testing::Values(JustLate, Later));

TEST_P(LateReads, ReadsInARowNeverShowAnotherRegistersValue)
{
    SimProcess sim({"--late", QString::number(GetParam())});
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);
    // The board carries out every write, late acknowledgement or not.
    for (const int address : Registers)
        board.commands.WriteControlRegister(address, valueOf(address));

    const ReadTally tally = readAllInARow(board.commands, 2);
    EXPECT_EQ(tally.wrong, 0) << "a read showed the value of the register read before it";
    EXPECT_GT(tally.failed, 0) << "the replies were meant to be late";
}

TEST(LateReply, LinkRecoversOnceTheBoardAnswersInTime)
{
    // The fake board shares the test's event loop, so its late replies and the link's waits keep
    // their order however loaded the machine is.
    FakeBoard fake;
    for (const int address : Registers)
        fake.setReplyFor("$RC" + hex2(address), "$00" + hex2(valueOf(address)) + "\r");
    Connected board(fake.devicePath());
    ASSERT_TRUE(board.opened);

    fake.setReplyDelay(Link::SerialLink::DefaultTimeoutMs + 5);
    const ReadTally late = readAllInARow(board.commands, 2);
    EXPECT_EQ(late.wrong, 0);
    EXPECT_EQ(late.failed, 2 * int(Registers.size()));

    fake.setReplyDelay(0);
    const ReadTally healthy = readAllInARow(board.commands, 2);
    EXPECT_EQ(healthy.wrong, 0);
    EXPECT_EQ(healthy.failed, 0) << "the last late reply must be dropped, not block the link";
    EXPECT_TRUE(board.link.isClean());
}

TEST(LateReply, EveryReplyIsJudgedByItsExactShape)
{
    enum class Command { Write, ReadControl, ReadTwoBytes };
    struct Case
    {
        const char* what;
        Command command;
        QByteArray reply;
        bool ok;
        bool clean; // the next frame goes out without waiting for a quiet line
    };
    const Case cases[] = {
        {"acknowledgement", Command::Write, QByteArray("$\x06\r"), true, true},
        {"acknowledgement without its CR", Command::Write, QByteArray("$\x06"), true, false},
        {"acknowledgement with a byte to spare", Command::Write, QByteArray("$\x06\r\r"), true, false},
        {"refusal", Command::Write, QByteArray("$\x15\r"), false, false},
        {"a read's reply to a write", Command::Write, QByteArray("$00AB\r"), false, false},
        {"read reply", Command::ReadControl, QByteArray("$00AB\r"), true, true},
        {"two acknowledgements are no value", Command::ReadControl, QByteArray("$\x06\r$\x06\r"), false, false},
        {"acknowledgement, then digits", Command::ReadControl, QByteArray("$\x06" "00A\r"), false, false},
        {"a digit that is no hex digit", Command::ReadControl, QByteArray("$00G1\r"), false, false},
        {"line feed instead of CR", Command::ReadControl, QByteArray("$00AB\n"), false, false},
        {"five digits", Command::ReadControl, QByteArray("$000AB\r"), false, false},
        {"read bytes reply", Command::ReadTwoBytes, QByteArray("$ABCD\r"), true, true},
        {"acknowledgements to a bytes read", Command::ReadTwoBytes, QByteArray("$\x06\r$\x06\r"), false, false},
        {"one byte short", Command::ReadTwoBytes, QByteArray("$ABC\r"), false, false},
    };

    FakeBoard fake;
    Connected board(fake.devicePath());
    ASSERT_TRUE(board.opened);
    auto& c = board.commands;
    for (const Case& test : cases) {
        fake.setReply(test.reply);
        c.LastReadValue = 7;
        c.ByteScratch.fill(0xEE);
        bool ok = false;
        switch (test.command) {
        case Command::Write:
            ok = c.WriteControlRegister(0x0B, 0xAB);
            break;
        case Command::ReadControl:
            ok = c.ReadControlRegister(0x0B);
            EXPECT_EQ(c.LastReadValue, ok ? 0xAB : 7) << test.what;
            break;
        case Command::ReadTwoBytes:
            ok = c.ReadBytesRegister(0x0B, 2);
            EXPECT_EQ(c.ByteScratch[0], ok ? 0xAB : 0xEE) << test.what;
            EXPECT_EQ(c.ByteScratch[1], ok ? 0xCD : 0xEE) << test.what;
            break;
        }
        EXPECT_EQ(ok, test.ok) << test.what;
        EXPECT_EQ(board.link.isClean(), test.clean) << test.what;
    }
}
