// Boards on one simulated air: a FIFO-mode transmission reaches the boards that receive in FIFO
// mode on the same channel with the same ID, as a real receiver would take it.
#include "SimSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace Tavrik::Testing;

namespace {

constexpr int kTrer = 0x01;
constexpr int kPller = 0x04;
constexpr int kXer = 0x08;
constexpr int kCer = 0x10;
constexpr int kVpoak = 0x40; // in 0x3A
constexpr int kFifoMode = 0x62; // 0x01 with FMS

QString airName()
{
    static int next = 0;
    return QStringLiteral("sim-air-%1-%2").arg(QCoreApplication::applicationPid()).arg(++next);
}

void sendPacket(SimSession& board, const Bytes& packet)
{
    board.writeRegister(0x01, kFifoMode);
    board.strobe(0x06);
    board.writeBytes(0x05, packet);
    board.writeRegister(0x03, int(packet.size()) - 1);
    board.strobe(0x50);
}

void listen(SimSession& board)
{
    board.writeRegister(0x01, kFifoMode);
    board.strobe(0x03);
    board.strobe(0x07);
    board.strobe(0x04);
}

// Polls register 0x00 until TRER clears (the packet travels over a socket) or three seconds passed.
int pollUntilReceived(SimSession& board)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int status = board.readRegister(0x00);
        if ((status & kTrer) == 0 || clock.elapsed() > 3000)
            return status;
        QThread::msleep(2);
    }
}

TEST(SimAir, AFifoPacketReachesTheReceivingBoardWithVpoakAndItsLevel)
{
    const QString air = airName();
    SimSession sender({"--air", air});
    SimSession receiver({"--air", air});
    ASSERT_TRUE(sender.ready() && receiver.ready());
    listen(receiver);
    const int noise = receiver.readRegister(0x1E);
    const Bytes packet = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
    sendPacket(sender, packet);

    EXPECT_EQ(pollUntilReceived(receiver), kCer | kXer | kPller) << "received, back in PLL";
    EXPECT_EQ(receiver.readRegister(0x3A) & kVpoak, kVpoak);
    EXPECT_EQ(receiver.readBytes(0x05, 6), packet);
    EXPECT_GT(receiver.readRegister(0x1E), noise + 40) << "the packet is well above the noise floor";
    EXPECT_EQ(sender.readRegister(0x00), kCer | kXer) << "the sender went back to standby";
}

TEST(SimAir, OnlyBoardsReceivingOnTheSameChannelAndIdTakeThePacket)
{
    struct Case
    {
        const char* what;
        bool listening;
        int channel; // of the receiver; the sender stays on channel 0
        Bytes id;    // of the receiver; the sender's ID is 0
        bool received;
    };
    const Case cases[] = {
        {"same channel and ID", true, 0, Bytes(8, 0), true},
        {"not in RX", false, 0, Bytes(8, 0), false},
        {"another channel", true, 5, Bytes(8, 0), false},
        {"another ID", true, 0, Bytes{0x34, 0x75, 0xC5, 0x8C, 0xC7, 0x33, 0x45, 0xE7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString air = airName();
        SimSession sender({"--air", air});
        SimSession receiver({"--air", air});
        ASSERT_TRUE(sender.ready() && receiver.ready());
        receiver.writeRegister(0x0E, c.channel);
        receiver.writeBytes(0x06, c.id);
        if (c.listening)
            listen(receiver);
        sendPacket(sender, {0xAA, 0x55});
        // A packet that is taken ends the reception; give one that is not the same time to arrive.
        const int status = c.received ? pollUntilReceived(receiver) : (QThread::msleep(100), receiver.readRegister(0));
        EXPECT_EQ(status & kTrer, c.listening && !c.received ? kTrer : 0);
        EXPECT_EQ(receiver.readRegister(0x3A) & kVpoak, c.received ? kVpoak : 0);
    }
}

TEST(SimAir, WithoutAPacketOnTheAirTheReceiverKeepsWaiting)
{
    SimSession receiver({"--air", airName()});
    ASSERT_TRUE(receiver.ready());
    listen(receiver);
    for (int poll = 0; poll < 10; ++poll)
        EXPECT_EQ(receiver.readRegister(0x00) & kTrer, kTrer) << "no loopback on the air";
}

TEST(SimAir, ThreeBoardsAllHearTheSender)
{
    const QString air = airName();
    SimSession sender({"--air", air});
    SimSession first({"--air", air});
    SimSession second({"--air", air});
    ASSERT_TRUE(sender.ready() && first.ready() && second.ready());
    listen(first);
    listen(second);
    sendPacket(sender, {0x5A});
    for (SimSession* board : {&first, &second}) {
        EXPECT_EQ(pollUntilReceived(*board) & kTrer, 0);
        EXPECT_EQ(board->readBytes(0x05, 1), Bytes{0x5A});
    }
}

} // namespace
