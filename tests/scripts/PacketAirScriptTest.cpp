// Two tools on two virtual boards that share one simulated air: one sends a FIFO series, the other
// receives it and tells the packet error rate of the series.
#include "PacketBoard.h"

#include "app/Timers.h"
#include "support/QtPrinters.h"
#include "tool/Tool.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::PacketBoard;

namespace {

const QByteArray Packet("\x11\x22\x33\x44\x55", 5);

void prepare(PacketBoard& board)
{
    ASSERT_TRUE(board.sim().started());
    ASSERT_TRUE(board.scan());
    board.markInitialised();
    board.setPacket(Packet);
    board.run(QStringLiteral("click Option_TestMode(2)\nclick Cmd_ClearStatus"));
}

QStringList statusLines(PacketBoard& board)
{
    const QString box = board.run(QStringLiteral("print Text_PacketRx")).value(0);
    return box.mid(box.indexOf(QLatin1Char('=')) + 1).split(QStringLiteral("\\r\\n"), Qt::SkipEmptyParts);
}

// Lets both tools' timers run until the condition holds or the time is up.
template<class Condition>
bool waitFor(PacketBoard& board, Condition done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        board.run(QStringLiteral("wait 20"));
    return done();
}

} // namespace

TEST(PacketAirScript, ASeriesOnTheAirReachesTheOtherBoardWithItsBytesAndNoErrors)
{
    const QString air = Testing::uniqueAirName();
    PacketBoard sender({"--air", air});
    PacketBoard receiver({"--air", air});
    prepare(sender);
    prepare(receiver);
    receiver.run(QStringLiteral("set Text_FIFOLoopCnt 3\nclick Cmd_RxButton"));
    sender.run(QStringLiteral("set Text_FIFOLoopCnt 3\nclick Cmd_Txbutton"));

    // Real clocks: Timer2 sends every 100 ms, Timer1 polls every 10 ms.
    auto& poll = receiver.tool().timers().Timer1;
    ASSERT_TRUE(waitFor(receiver, [&] { return !poll.isEnabled(); })) << statusLines(receiver).join('|').toStdString();
    EXPECT_EQ(statusLines(receiver),
              (QStringList{"StrobeCmd-RX state", "Received #1", "11 22 33 44 55 ", "Received #2", "11 22 33 44 55 ",
                           "Received #3", "11 22 33 44 55 ", "Packet error rate = 0/3 (0.0%)"}));
    EXPECT_EQ(receiver.run(QStringLiteral("print Text_FIFOLoopCnt\nprint RxCount")),
              (QStringList{"Text_FIFOLoopCnt=0", "RxCount=3"}));
    EXPECT_EQ(sender.run(QStringLiteral("print TxCount\nprint Text_FIFOLoopCnt")),
              (QStringList{"TxCount=3", "Text_FIFOLoopCnt=0"}));
}

TEST(PacketAirScript, PacketsThatNeverCameCountAsErrorsWhenTheReceiverIsStopped)
{
    const QString air = Testing::uniqueAirName();
    PacketBoard sender({"--air", air});
    PacketBoard receiver({"--air", air});
    prepare(sender);
    prepare(receiver);
    sender.tickByHand();
    receiver.tickByHand();
    receiver.run(QStringLiteral("set Text_FIFOLoopCnt 4\nclick Cmd_RxButton"));
    sender.run(QStringLiteral("set Text_FIFOLoopCnt 2\nclick Cmd_Txbutton"));
    // The packet is on its way over the other board's socket: poll until it is there.
    const auto received = [&](int count) {
        return waitFor(receiver, [&] {
            receiver.run(QStringLiteral("tick Timer1"));
            return receiver.tool().packetState().RxCount == count;
        }, 3000);
    };
    ASSERT_TRUE(received(1));
    sender.run(QStringLiteral("tick Timer2"));
    ASSERT_TRUE(received(2));
    // The sender's series is over; a few more polls find nothing.
    for (int i = 0; i < 5; ++i)
        receiver.run(QStringLiteral("wait 5\ntick Timer1"));
    EXPECT_EQ(receiver.tool().packetState().RxCount, 2);
    EXPECT_EQ(receiver.run(QStringLiteral("print Text_FIFOLoopCnt\nclick Cmd_StbyButton\nprint RadioState")),
              (QStringList{"Text_FIFOLoopCnt=2", "RadioState=STB"}));
    EXPECT_EQ(statusLines(receiver).mid(5), (QStringList{"Packet error rate = 2/4 (50.0%)", "StrobeCmd-Standby state"}));
}

TEST(PacketAirScript, ABoardOnAnotherChannelHearsNothing)
{
    const QString air = Testing::uniqueAirName();
    PacketBoard sender({"--air", air});
    PacketBoard receiver({"--air", air});
    prepare(sender);
    prepare(receiver);
    sender.tickByHand();
    receiver.tickByHand();
    // Register 0x0E, the channel, written on the receiver only.
    receiver.tool().commands().WriteControlRegister(0x0E, 66);
    receiver.run(QStringLiteral("click Cmd_RxButton"));
    sender.run(QStringLiteral("click Cmd_Txbutton"));
    for (int i = 0; i < 10; ++i)
        receiver.run(QStringLiteral("wait 5\ntick Timer1"));
    EXPECT_EQ(receiver.tool().packetState().RxCount, 0);
    EXPECT_TRUE(receiver.tool().timers().Timer1.isEnabled());
}
