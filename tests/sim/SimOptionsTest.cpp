// The virtual board's options: trace, link, line rate, the injected faults, the port's life
// across reopening, and how the program starts and stops.
#include "SimSession.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

using namespace Tavrik::Testing;

namespace {

// The trace gives each received frame a "> " line and each reply a "< " line. CR is shown as \r,
// and non-printable bytes and the backslash are shown as \xNN.
TEST(SimOptions, TraceHasOneLinePerFrameAndReply)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    EXPECT_EQ(board.exchange("$WC0B005A\r", 3), ack());
    EXPECT_EQ(board.exchange("$RC0B\r", 6), "$005A\r");
    // The "junk" before '$' is skipped and never traced. The malformed frame gets no reply, so the
    // 3 bytes awaited here are the probe's ACK.
    EXPECT_EQ(board.exchange("junk$RC\x01\\B\r$T\r", 3), ack());
    const QStringList expected = {
        "> $WC0B005A\\r", "< $\\x06\\r", "> $RC0B\\r", "< $005A\\r",
        "> $RC\\x01\\x5CB\\r", // malformed: no reply line; bytes outside printable ASCII escaped
        "> $T\\r",           "< $\\x06\\r",
    };
    EXPECT_EQ(board.sim().traceLines(), expected);
}

// With --nak, each command that would be acknowledged gets a NAK and has no effect on the chip,
// while reads are still answered.
TEST(SimOptions, NakRefusesAcknowledgedCommandsAndLeavesTheChipAlone)
{
    SimSession board({"--nak"});
    ASSERT_TRUE(board.ready());
    const int before = board.readRegister(0x0B);
    for (const std::string frame : {"$T\r", "$D5\r", "$WS03\r", "$S0\r", "$WB06020102\r", "$WP00\r"})
        EXPECT_EQ(board.exchange(frame, 3), nak()) << frame;
    // XOR with 0xFF ensures that the refused write would have changed the register.
    EXPECT_EQ(board.exchange(writeRegisterFrame(0x0B, before ^ 0xFF), 3), nak());
    EXPECT_EQ(board.readRegister(0x0B), before) << "reads are answered; the write was refused";
    // 0x04 is the PLL status bit, which the refused $WS03 would have set.
    EXPECT_EQ(board.readRegister(0x00) & 0x04, 0) << "the PLL strobe was refused";
}

// With --silent, no reply is sent, but the trace shows that all three frames were received and cut
// apart.
TEST(SimOptions, SilentBoardAnswersNothingButReceivesAll)
{
    SimSession board({"--silent"});
    ASSERT_TRUE(board.ready());
    ASSERT_TRUE(board.port().send("$T\r$RC0B\r$WC0B0001\r"));
    EXPECT_EQ(board.port().receiveFor(200), "");
    EXPECT_EQ(board.sim().traceLines(), (QStringList{"> $T\\r", "> $RC0B\\r", "> $WC0B0001\\r"}));
}

TEST(SimOptions, GarbageRepliesHaveTheProperLengthButNoDollar)
{
    SimSession board({"--garbage"});
    ASSERT_TRUE(board.ready());
    // The reply lengths are: ACK 3, register read 6, and a 4-byte block read 2 × 4 + 2 = 10.
    const std::pair<std::string, std::size_t> frames[] = {{"$T\r", 3}, {"$RC0B\r", 6}, {"$RB0604\r", 10}};
    for (const auto& [frame, length] : frames) {
        SCOPED_TRACE(frame);
        const std::string reply = board.exchange(frame, length);
        ASSERT_EQ(reply.size(), length);
        EXPECT_NE(reply.front(), '$');
        // The 30 ms wait shows that nothing extra follows the reply of proper length.
        EXPECT_EQ(board.port().receiveFor(30), "");
    }
}

TEST(SimOptions, LateRepliesArriveAfterTheDelay)
{
    // With --late 300, nothing arrives within 100 ms, and the ACK comes within the 3 s limit.
    SimSession board({"--late", "300"});
    ASSERT_TRUE(board.ready());
    ASSERT_TRUE(board.port().send("$T\r"));
    EXPECT_EQ(board.port().receiveFor(100), "") << "not yet";
    EXPECT_EQ(board.port().receive(3, 3000), ack());
}

TEST(SimOptions, HangsUpAfterAnsweringTheGivenNumberOfFrames)
{
    SimSession board({"--hangup-after", "2"});
    ASSERT_TRUE(board.ready());
    // The malformed frame is not counted, so the write and the read below are the two answered
    // frames.
    EXPECT_EQ(board.exchange("$WC0B0001\r$XX\r", 3), ack()); // the malformed frame is not answered
    EXPECT_EQ(board.exchange("$RC0B\r", 6), "$0001\r");
    // After the second answer, the board hangs up the pty and exits normally with code 0.
    EXPECT_TRUE(board.port().waitForHangUp(3000));
    QProcess& process = board.sim().process();
    ASSERT_TRUE(process.waitForFinished(3000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(SimOptions, LineRateTakesTheWireTimeOfFrameAndReply)
{
    SimSession board({"--line-rate"});
    ASSERT_TRUE(board.ready());
    const std::string write = writeBytesFrame(0x05, Bytes(65, 0x5A)); // 138 bytes
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(board.exchange(write, 3), ack());
    // 0x41 is 65 bytes, so the reply is 2 × 65 + 2 = 132 bytes.
    EXPECT_EQ(board.exchange("$RB0541\r", 132).size(), 132u);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // (138 + 3 + 8 + 132) bytes of 10 bits at 57600 baud: 48.8 ms at the very least.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count(), 48'780);
}

TEST(SimOptions, AdapterLatencyHoldsRepliesUntilTheTimersNextTick)
{
    // Each reply waits for a tick of the 100 ms timer; the next frame goes out after the reply
    // came, so its reply waits for a later tick: after the first reply, three more exchanges
    // reach three later ticks, more than two periods on.
    SimSession board({"--adapter-latency", "100"});
    ASSERT_TRUE(board.ready());
    EXPECT_EQ(board.exchange("$T\r", 3), ack());
    // Timing starts after the first reply, so the phase of the first tick does not matter.
    const auto firstReply = std::chrono::steady_clock::now();
    EXPECT_EQ(board.exchange("$WC0B0042\r", 3), ack());
    EXPECT_EQ(board.exchange("$RC0B\r", 6), "$0042\r");
    // Two frames in one write: both replies leave at the same tick.
    ASSERT_TRUE(board.port().send("$T\r$RC0B\r"));
    // The reply is 3 + 6 = 9 bytes, both released at one tick.
    EXPECT_EQ(board.port().receive(9, 3000), ack() + "$0042\r");
    const auto elapsed = std::chrono::steady_clock::now() - firstReply;
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 200);
}

// The board keeps its chip state and its pty while clients close and reopen: the value written
// first is read back in every round.
TEST(SimOptions, PortSurvivesClosingAndReopening)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    EXPECT_EQ(board.exchange("$WC0B0042\r", 3), ack());
    const std::string path = board.sim().devicePath().toStdString();
    for (int round = 0; round < 3; ++round) {
        // The session's client closes before round 0. Each later round's client closes when it
        // goes out of scope at the end of its round.
        board.port().close();
        PtyClient again(path);
        ASSERT_TRUE(again.isOpen());
        EXPECT_EQ(again.exchange("$RC0B\r", 6), "$0042\r") << "round " << round;
    }
}

// --link replaces a stale symlink with one pointing at the pty. On SIGTERM or SIGINT the board
// exits with code 0 and removes the link.
TEST(SimOptions, LinkPointsAtTheTerminalAndGoesAtExit)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(testing::Message() << "signal " << signal);
        QTemporaryDir dir;
        const QString link = dir.filePath("board");
        ASSERT_TRUE(QFile::link("/nonexistent/stale", link));
        {
            SimSession board({"--link", link});
            ASSERT_TRUE(board.ready());
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), board.sim().devicePath()) << "stale link replaced";
            PtyClient viaLink(link.toStdString());
            ASSERT_TRUE(viaLink.isOpen());
            EXPECT_EQ(viaLink.exchange("$T\r", 3), ack());

            QProcess& process = board.sim().process();
            ::kill(static_cast<pid_t>(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished(3000));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 0);
        }
        // The check runs after the session is gone, so it sees the state the exiting board left
        // behind.
        EXPECT_FALSE(QFileInfo(link).isSymLink());
    }
}

// A regular file at the --link path stops the board from starting. It exits non-zero and leaves
// the file's contents as they were.
TEST(SimOptions, LinkNeverReplacesARealFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("precious");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();

    SimProcess sim({"--link", path});
    EXPECT_FALSE(sim.started());
    // The board may already have exited by now, or it must finish within 3 s.
    ASSERT_TRUE(sim.process().state() == QProcess::NotRunning || sim.process().waitForFinished(3000));
    EXPECT_NE(sim.process().exitCode(), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");
}

TEST(SimOptions, CommandLine)
{
    // Runs the board binary with the given arguments, waits up to 5 s, and returns its exit code,
    // optionally with its standard output.
    const auto run = [](const QStringList& arguments, QByteArray* output = nullptr) {
        QProcess process;
        process.start(QStringLiteral(ZQ740_SIM_PATH), arguments);
        process.waitForFinished(5000);
        if (output != nullptr)
            *output = process.readAllStandardOutput();
        return process.exitCode();
    };
    QByteArray usage;
    EXPECT_EQ(run({"--help"}, &usage), 0);
    for (const char* option : {"--link", "--trace", "--line-rate", "--late", "--adapter-latency", "--nak", "--silent",
                               "--garbage", "--hangup-after", "--air", "--help"})
        EXPECT_TRUE(usage.contains(option)) << option;
    // Rejected command lines include: an unknown option, a non-numeric or missing value, a
    // negative count, '=' on a flag, a latency of 256, and --air with no value or an empty one.
    // Each must exit with code 2 and print nothing.
    for (const QStringList& bad : {QStringList{"--bogus"}, QStringList{"--late", "soon"}, QStringList{"--late"},
                                   QStringList{"--hangup-after", "-1"}, QStringList{"--nak=1"},
                                   QStringList{"--adapter-latency", "256"}, QStringList{"--adapter-latency"},
                                   QStringList{"--air"}, QStringList{"--air="}}) {
        QByteArray output;
        EXPECT_EQ(run(bad, &output), 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(output.isEmpty()) << "no device path on a bad command line";
    }
}

} // namespace
