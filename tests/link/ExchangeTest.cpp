// Exchanges over a real pty: against the virtual board and an in-process fake board.
#include "Connected.h"
#include "link/Frames.h"
#include "link/PortScanner.h"
#include "support/EventLoop.h"
#include "support/FakeBoard.h"
#include "support/SimProcess.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::Connected;
using Testing::FakeBoard;
using Testing::SimProcess;

namespace {

using Outcome = Link::SerialLink::Outcome;

// Runs one acknowledged exchange and tells whether the event loop got to run during it.
Outcome probeWithoutEvents(Link::SerialLink& link, bool& eventsRan)
{
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    const Outcome outcome = link.exchange(Link::Frames::testDevice(), 3, 50, QString(),
                                          [](const QByteArray& reply) { return Link::Frames::isAcknowledged(reply); });
    eventsRan = ticked;
    Testing::runEventLoop(0);  // lets the zero timer go off while ticked still lives
    return outcome;
}

} // namespace

TEST(Exchange, WriteRegisterIsAcknowledgedAndTraced)
{
    SimProcess sim;
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened) << board.link.openError().toStdString();

    EXPECT_TRUE(board.commands.WriteControlRegister(0x0B, 0x5A));
    EXPECT_EQ(board.status, QStringLiteral("Write Control Register..."));
    EXPECT_EQ(board.link.TxBuffer, QByteArray("$WC0B005A\r"));
    EXPECT_EQ(sim.traceLines(), (QStringList{"> $WC0B005A\\r", "< $\\x06\\r"}));

    EXPECT_TRUE(board.commands.ReadControlRegister(0x0B));
    EXPECT_EQ(board.commands.LastReadValue, 0x5A);
    EXPECT_EQ(board.status, QStringLiteral("Read Control Register.."));
}

TEST(Exchange, EveryCommandIsAnsweredByTheVirtualBoard)
{
    SimProcess sim;
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);
    auto& c = board.commands;
    EXPECT_TRUE(c.TestDevice());
    EXPECT_TRUE(c.SendDeviceID(5));
    EXPECT_EQ(board.status, QStringLiteral("Set Device ID.."));
    EXPECT_TRUE(c.ResetRadio());
    EXPECT_EQ(board.status, QStringLiteral("Reset Radio..."));
    EXPECT_TRUE(c.WriteStrobeCommand(0x02));
    c.ByteScratch[0] = 0x2C;
    c.ByteScratch[1] = 0x01;
    EXPECT_TRUE(c.WriteBytesRegister(0x03, 2));
    EXPECT_EQ(board.status, QStringLiteral("Write Bytes Register..."));
    EXPECT_TRUE(c.ReadBytesRegister(0x03, 2));
    EXPECT_EQ(c.ByteScratch[0], 0x2C);
    EXPECT_EQ(c.ByteScratch[1], 0x01);
    EXPECT_TRUE(c.WriteBytesRegister(0x05, 0));
    EXPECT_TRUE(c.ProgramOTP(0x3C));
    EXPECT_EQ(board.status, QStringLiteral("OTP program..."));
    EXPECT_EQ(sim.framesReceived(),
              (QStringList{"$T\\r", "$D5\\r", "$S0\\r", "$WS02\\r", "$WB03022C01\\r", "$RB0302\\r", "$WB0500\\r",
                           "$WP3C\\r"}));
}

TEST(Exchange, LateReplyFailsAndIsDroppedBeforeTheNextFrame)
{
    SimProcess sim({"--late", "400"});  // far past the 50 ms wait, even on a loaded machine
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);

    EXPECT_FALSE(board.commands.WriteControlRegister(0x01, 0x60));
    EXPECT_TRUE(board.link.RxBuffer.isEmpty());
    Testing::runEventLoop(600);  // the late reply is waiting now
    EXPECT_FALSE(board.commands.WriteStrobeCommand(0x01));
    EXPECT_TRUE(board.link.RxBuffer.isEmpty()) << "the stale reply must not count for the next frame";
}

TEST(Exchange, FailedRepliesReturnFalse)
{
    for (const char* fault : {"--nak", "--silent", "--garbage"}) {
        SimProcess sim({fault});
        ASSERT_TRUE(sim.started());
        Connected board(sim.devicePath());
        ASSERT_TRUE(board.opened);
        EXPECT_FALSE(board.commands.WriteControlRegister(0x01, 0x60)) << fault;
        if (QByteArray(fault) == "--nak")
            continue;  // a NAK answers acknowledged commands only; reads carry data
        board.commands.LastReadValue = 42;
        EXPECT_FALSE(board.commands.ReadControlRegister(0x01)) << fault;
        EXPECT_EQ(board.commands.LastReadValue, 42) << fault;
    }
}

TEST(Exchange, ShortRepliesFailWithoutHalfParsedValues)
{
    FakeBoard fake;
    Connected board(fake.devicePath());
    ASSERT_TRUE(board.opened);

    fake.setReply("$");
    EXPECT_FALSE(board.commands.WriteControlRegister(0x01, 0x60)) << "one byte is no acknowledgement";

    fake.setReply("$009C\r");
    EXPECT_TRUE(board.commands.ReadControlRegister(0x1E));
    EXPECT_EQ(board.commands.LastReadValue, 156);
    fake.setReply("$01");
    EXPECT_FALSE(board.commands.ReadControlRegister(0x1E));
    EXPECT_EQ(board.commands.LastReadValue, 156);

    board.commands.ByteScratch.fill(0xEE);
    fake.setReply("$0102030\r");
    EXPECT_FALSE(board.commands.ReadBytesRegister(0x36, 4));
    EXPECT_EQ(board.commands.ByteScratch[0], 0xEE);

    fake.setReply("$\x06\r");
    EXPECT_FALSE(board.commands.ReadBytesRegister(0x05, 66)) << "more than ByteScratch holds";
    EXPECT_FALSE(board.commands.WriteBytesRegister(0x05, 66));
    EXPECT_FALSE(board.commands.WriteBytesRegister(0x05, -1));
    EXPECT_EQ(fake.frames().size(), 4) << "a refused count sends nothing";
}

TEST(Exchange, HangUpClosesTheLinkAndLaterFramesFailAtOnce)
{
    SimProcess sim({"--hangup-after", "2"});
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);
    EXPECT_TRUE(board.commands.TestDevice());
    EXPECT_TRUE(board.commands.WriteControlRegister(0x0B, 0x11));

    // Frames in a row, no pause: the hang-up shows within a frame or two, each one fails, and
    // the link then reads closed (what a long sequence checks to stop).
    int frames = 0;
    for (; frames < 40 && board.link.isOpen(); ++frames)
        EXPECT_FALSE(board.commands.WriteControlRegister(0x0B, 0x22)) << "frame " << frames;
    EXPECT_FALSE(board.link.isOpen());

    for (int i = 0; i < 3; ++i) {
        bool eventsRan = true;
        EXPECT_EQ(probeWithoutEvents(board.link, eventsRan), Outcome::PortClosed);
        EXPECT_FALSE(eventsRan) << "a gone port fails at once, without waiting for a reply";
    }
    EXPECT_FALSE(board.commands.ReadControlRegister(0x0B));
    EXPECT_EQ(board.status, QStringLiteral("Read Control Register..")) << "the progress text still shows";
    EXPECT_TRUE(board.link.RxBuffer.isEmpty());
}

TEST(Exchange, TimerTickDuringAWaitNeverInterleavesFrames)
{
    SimProcess sim({"--late", "10"});  // well inside the 50 ms wait
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);

    int ticks = 0;
    int refused = 0;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++ticks;
        if (board.link.isBusy() || !board.commands.ReadControlRegister(0x00))
            ++refused;
    });
    poll.start();
    EXPECT_TRUE(board.commands.WriteControlRegister(0x15, 0xC5));
    poll.stop();
    EXPECT_GT(ticks, 0) << "the wait lets timers tick";
    EXPECT_EQ(refused, ticks);
    EXPECT_EQ(sim.framesReceived(), QStringList{"$WC1500C5\\r"});
}

TEST(Exchange, MissingOrClosedPortFailsQuietly)
{
    Connected board(QStringLiteral("/dev/does-not-exist"));
    EXPECT_FALSE(board.opened);
    EXPECT_FALSE(board.link.isOpen());
    EXPECT_TRUE(board.link.openError().contains(QLatin1String("/dev/does-not-exist")));
    EXPECT_FALSE(board.commands.TestDevice());
    bool eventsRan = true;
    EXPECT_EQ(probeWithoutEvents(board.link, eventsRan), Outcome::PortClosed);
    EXPECT_FALSE(eventsRan);
    EXPECT_EQ(board.link.bytesSent(), 0);
}

TEST(Exchange, ScanFindsTheFirstBoard)
{
    SimProcess first;
    SimProcess second;
    ASSERT_TRUE(first.started() && second.started());
    Link::SerialLink link(Link::PortDirectory({"/dev/none-1", "", first.devicePath(), second.devicePath()}));
    Link::BoardCommands commands(link);
    QStringList status;
    Link::PortScanner scanner(commands, [&](const QString& text) { status << text; });
    EXPECT_EQ(scanner.probePorts(), 3);
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(status, QStringList(3, QStringLiteral("Sacn ComPort...")));
    EXPECT_TRUE(second.framesReceived().isEmpty());

    Link::SerialLink none(Link::PortDirectory({"/dev/none-1"}));
    Link::BoardCommands noCommands(none);
    EXPECT_EQ(Link::PortScanner(noCommands, {}).probePorts(), 0);
}
