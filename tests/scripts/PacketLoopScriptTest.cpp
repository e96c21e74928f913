// The packet test of the "Quick Config" page against virtual boards: test modes and their writes,
// FIFO series, reception and its display, the counters, "Status clear", the burst, and two boards
// on one simulated air.
#include "PacketBoard.h"

#include "app/Timers.h"
#include "support/QtPrinters.h"
#include "tool/Tool.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::PacketBoard;

namespace {

// The TX hook loads these bytes; tests see them on the wire as "$WB0504DEADBEEF" and in the
// receive display as "DE AD BE EF ".
const QByteArray Packet("\xDE\xAD\xBE\xEF", 4);

// A scanned board, initialised, with its timers ticked by hand.
void prepare(PacketBoard& board)
{
    ASSERT_TRUE(board.sim().started());
    ASSERT_TRUE(board.scan());
    board.markInitialised();
    // Timers go manual before anything else runs, so nothing fires between script lines and frame
    // counts stay exact.
    board.tickByHand();
    board.setPacket(Packet);
    board.run(QStringLiteral("click Cmd_ClearStatus"));
    // Discards the scan, init and clear traffic, so later newFrames calls hold only the test's own
    // frames.
    board.newFrames();
}

QStringList statusLines(PacketBoard& board)
{
    const QString box = board.run(QStringLiteral("print Text_PacketRx")).value(0);
    // The box follows "Text_PacketRx=" with its line breaks printed as the literal text \r\n, so
    // it is split on that text; SkipEmptyParts keeps a trailing break or an empty box from adding
    // an entry.
    return box.mid(box.indexOf(QLatin1Char('=')) + 1).split(QStringLiteral("\\r\\n"), Qt::SkipEmptyParts);
}

// "$WC0B001D\r" as the trace shows a register write.
QString writeFrame(int address, int value)
{
    // The address takes two and the value four upper-case hex digits: writeFrame(0x21, 5) gives
    // "$WC210005\r", with the backslash and r as two characters.
    return QStringLiteral("$WC%1%2\\r")
        .arg(QString::number(address, 16).toUpper().rightJustified(2, QLatin1Char('0')),
             QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

int countOf(const QStringList& frames, const QString& frame)
{
    return int(frames.count(frame));
}

} // namespace

TEST(PacketLoopScript, AFifoSeriesSendsItsCountOnTimer2AndOnePacketWithoutACount)
{
    // Each row gives the text typed into Text_FIFOLoopCnt, how many Timer2 ticks follow the press,
    // the expected box values, and how many $WS50 strobes go out.
    const struct
    {
        const char* count;
        int ticks;
        QStringList boxAfterEachStep; // after the press, then after each tick
        int packets;
    } cases[] = {
        {"3", 3, {"2", "1", "0", "0"}, 3},
        {"0", 2, {"0", "0", "0"}, 1},
        {"", 1, {"", ""}, 1},
    };
    // In row "3" the press sends packet 1 and leaves 2, the first two ticks send packets 2 and 3
    // down to 0, and the third tick finds the series over; a count of 0 or no count sends only the
    // press's packet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Each row gets a fresh board, so counters, frames and SeqIndex don't carry over.
        PacketBoard board;
        prepare(board);
        board.run(QStringLiteral("click Option_TestMode(2)\nset Text_FIFOLoopCnt %1").arg(QLatin1String(c.count)));
        // Drops the test-mode writes, so only the transmission frames are counted below.
        board.newFrames();
        QStringList boxes = board.run(QStringLiteral("click Cmd_Txbutton\nprint Text_FIFOLoopCnt"));
        for (int tick = 0; tick < c.ticks; ++tick)
            boxes << board.run(QStringLiteral("tick Timer2\nprint Text_FIFOLoopCnt"));
        QStringList expected;
        for (const QString& box : c.boxAfterEachStep)
            expected << QStringLiteral("Text_FIFOLoopCnt=") + box;
        EXPECT_EQ(boxes, expected);
        EXPECT_FALSE(board.tool().timers().Timer2.isEnabled());
        const QStringList frames = board.newFrames();
        EXPECT_EQ(countOf(frames, QStringLiteral("$WS50\\r")), c.packets);
        QStringList transmitted;
        for (int i = 1; i <= c.packets; ++i)
            transmitted << QStringLiteral("Transmitted #%1...").arg(i);
        EXPECT_EQ(statusLines(board), transmitted);
        // SeqIndex ends equal to the number of packets sent, and every series leaves the radio in
        // STB.
        EXPECT_EQ(board.run(QStringLiteral("print SeqIndex\nprint RadioState")),
                  (QStringList{QStringLiteral("SeqIndex=%1").arg(c.packets), "RadioState=STB"}));
    }
}

TEST(PacketLoopScript, ATransmissionLoadsThePacketThenStrobesAndReadsTheStatusTwiceInFifoMode)
{
    PacketBoard board;
    prepare(board);
    board.run(QStringLiteral("click Option_TestMode(2)"));
    board.newFrames();
    board.run(QStringLiteral("click Cmd_Txbutton"));
    // The TX hook's frames come first and in its order: strobe 6, the four bytes with length 4,
    // and end pointer 3; then the $WS50 strobe and two status reads.
    EXPECT_EQ(board.newFrames(), (QStringList{"$WS06\\r", "$WB0504DEADBEEF\\r", "$WC030003\\r", "$WS50\\r",
                                              "$RC00\\r", "$RC00\\r"}));
    // Back in standby as the chip tells: Standby green, TX normal.
    EXPECT_EQ(board.run(QStringLiteral("print Cmd_Txbutton:color\nprint Cmd_StbyButton:color\nprint TxCount")),
              (QStringList{"Cmd_Txbutton:color=normal", "Cmd_StbyButton:color=80FF80", "TxCount=1"}));
}

TEST(PacketLoopScript, ReceivingInFifoModeWithCountTwoStopsThePollAfterTwoPackets)
{
    PacketBoard board;
    prepare(board);
    // The board receives its own FIFO back: load it once.
    board.run(QStringLiteral("click Option_TestMode(2)\nclick Cmd_Txbutton\nclick Cmd_ClearStatus\nset Text_FIFOLoopCnt 2"));
    board.run(QStringLiteral("click Cmd_RxButton"));
    EXPECT_TRUE(board.tool().timers().Timer1.isEnabled());
    // The loop is bounded at 12 ticks, so a poll that never stops fails the checks below instead
    // of looping forever; it leaves as soon as Timer1 is off.
    for (int tick = 0; tick < 12 && board.tool().timers().Timer1.isEnabled(); ++tick)
        board.run(QStringLiteral("tick Timer1"));
    EXPECT_FALSE(board.tool().timers().Timer1.isEnabled());
    EXPECT_EQ(board.run(QStringLiteral("print Text_FIFOLoopCnt\nprint RxCount\nprint sts_RX\nprint RadioState")),
              (QStringList{"Text_FIFOLoopCnt=0", "RxCount=2", "sts_RX=1", "RadioState=STB"}));
    EXPECT_EQ(statusLines(board), (QStringList{"StrobeCmd-RX state", "Received #1", "DE AD BE EF ", "Received #2",
                                               "DE AD BE EF ", "Packet error rate = 0/2 (0.0%)"}));
    const QString sync = board.run(QStringLiteral("print Label_Status(5)")).value(0);
    // Label_Status(5) must show at least 160, above the 60 to 120 noise floor that another test
    // measures.
    EXPECT_GE(sync.section(QLatin1Char('='), 1).toInt(), 160) << "the packet's level, not the noise floor";
}

TEST(PacketLoopScript, APacketWithoutVpoakAsksForStandbyAndTheLoopGoesOn)
{
    PacketBoard board;
    prepare(board);
    // Nothing was loaded: the packet the board receives fails.
    board.run(QStringLiteral("click Option_TestMode(2)\nset Text_FIFOLoopCnt 2\nclick Cmd_RxButton"));
    // After four ticks one packet has arrived and failed, so the series of 2 stands at 1.
    for (int tick = 0; tick < 4; ++tick)
        board.run(QStringLiteral("tick Timer1"));
    EXPECT_EQ(statusLines(board).mid(0, 3), (QStringList{"StrobeCmd-RX state", "Received #1",
                                                         "Please click Standby button and setting again"}));
    EXPECT_TRUE(board.tool().timers().Timer1.isEnabled()) << "one packet of two";
    // The failed packet still counts down the series, and the radio stays in RX with the poll
    // running.
    EXPECT_EQ(board.run(QStringLiteral("print Text_FIFOLoopCnt\nprint RadioState")),
              (QStringList{"Text_FIFOLoopCnt=1", "RadioState=RX"}));
    const QStringList frames = board.newFrames();
    // The missing $RB0510 frame shows that the failed packet's FIFO was never read out.
    EXPECT_EQ(countOf(frames, QStringLiteral("$RB0510\\r")), 0) << "no FIFO read for an invalid packet";
}

TEST(PacketLoopScript, StatusClearAfterThreeTransmissionsStartsTheCountAgain)
{
    PacketBoard board;
    prepare(board);
    // No test mode is clicked, so all four transmissions run in the board's starting mode.
    board.run(QStringLiteral("click Cmd_Txbutton\nclick Cmd_Txbutton\nclick Cmd_Txbutton\nclick Cmd_ClearStatus"));
    // Status clear empties the box and zeroes both counters, so the next transmission is numbered
    // #1 again.
    EXPECT_EQ(board.run(QStringLiteral("print Text_PacketRx\nprint TxCount\nprint RxCount")),
              (QStringList{"Text_PacketRx=", "TxCount=0", "RxCount=0"}));
    board.run(QStringLiteral("click Cmd_Txbutton"));
    EXPECT_EQ(statusLines(board), QStringList{"Transmitted #1..."});
    // Direct mode: TX stays green.
    EXPECT_EQ(board.run(QStringLiteral("print Cmd_Txbutton:color")), QStringList{"Cmd_Txbutton:color=80FF80"});
}

TEST(PacketLoopScript, ChangingTheTestModeWhileReceivingStopsThePollAndGoesToStandbyFirst)
{
    PacketBoard board;
    prepare(board);
    // One poll tick in FIFO receive sets sts_RX, and the ASSERT confirms this before the mode
    // changes.
    board.run(QStringLiteral("click Option_TestMode(2)\nclick Cmd_RxButton\ntick Timer1"));
    ASSERT_EQ(board.run(QStringLiteral("print sts_RX")), QStringList{"sts_RX=1"});
    board.newFrames();
    board.run(QStringLiteral("click Option_TestMode(1)"));
    EXPECT_FALSE(board.tool().timers().Timer1.isEnabled());
    const QStringList frames = board.newFrames();
    ASSERT_GE(frames.size(), 2);
    // Only the first two frames are fixed; the frames after them are not checked.
    EXPECT_EQ(frames.mid(0, 2), (QStringList{"$WS02\\r", "$WS02\\r"})) << "the Standby button, then the mode's strobe";
    EXPECT_EQ(board.run(QStringLiteral("print RadioState\nprint Cmd_StbyButton:color\nprint TestModeIndex")),
              (QStringList{"RadioState=STB", "Cmd_StbyButton:color=80FF80", "TestModeIndex=1"}));
}

TEST(PacketLoopScript, ATestModeOnAnInitialisedRadioWritesItsRegistersAndCodePagesThroughThePageSelection)
{
    PacketBoard board;
    prepare(board);
    board.run(QStringLiteral("click Option_TestMode(2)"));
    const QStringList frames = board.newFrames();
    // Value(1), Value(11), Value(12), Value(21), CodePageBank(0) and CodePageBank(13) land at
    // indices 0 to 5 for the value lambda.
    const QStringList values = board.run(QStringLiteral("print Value(1)\nprint Value(11)\nprint Value(12)\nprint "
                                                        "Value(21)\nprint CodePageBank(0)\nprint CodePageBank(13)"));
    ASSERT_EQ(values.size(), 6);
    const auto value = [&](int i) { return values[i].section(QLatin1Char('='), 1).toInt(); };
    const auto write = writeFrame;
    EXPECT_EQ(value(0) & 0x02, 0x02) << "FIFO mode";
    EXPECT_EQ(value(1) & 0x3D, 0x01) << "GPIO1 on, ARCWTR";
    EXPECT_EQ(value(2) & 0x3D, 0x00) << "GPIO2 off, ARCWTR";
    // There must be exactly nine frames: the standby strobe, four register writes, and then a page
    // selection before each of the two code pages.
    ASSERT_EQ(frames.size(), 9) << frames.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(frames.mid(0, 5), (QStringList{"$WS02\\r", write(0x01, value(0)), write(0x0B, value(1)),
                                             write(0x0C, value(2)), write(0x15, value(3))}));
    // Only the $WC35 prefix is checked; the page value written is left open.
    EXPECT_TRUE(frames[5].startsWith(QLatin1String("$WC35"))) << "page selection before Code I";
    EXPECT_EQ(frames[6], write(0x20, value(4)));
    EXPECT_TRUE(frames[7].startsWith(QLatin1String("$WC35"))) << "page selection before Code II";
    EXPECT_EQ(frames[8], write(0x21, value(5)));
    EXPECT_EQ(value(4) & 0x10, 0) << "CRC off";
    EXPECT_EQ(value(5) & 0x40, 0) << "dynamic length off";
}

TEST(PacketLoopScript, TheTrxdPinGoesWhereTheChoiceSaysExceptInFifoMode)
{
    const struct
    {
        // Each row gives the test mode clicked, the pin chosen, and the function field expected in
        // the GPIO1 and GPIO2 values.
        int option;
        int pin; // Combo_TRXSelect
        int gpio1Function;
        int gpio2Function;
    } cases[] = {
        {1, 0, 7, 0},
        {1, 1, 0, 7},
        {0, 1, 0, 7},
        {2, 0, 0, 7},
        {2, 1, 0, 7},
    };
    // In option 1 the choice decides: pin 0 puts function 7 on GPIO1 and pin 1 puts it on GPIO2.
    // Option 0 with pin 1, and option 2 with either pin, give 0 and 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " pin " << c.pin);
        PacketBoard board;
        prepare(board);
        // The opposite pin is set first, so the later set is a change and its writes can be
        // counted.
        board.run(QStringLiteral("click Option_TestMode(%1)\nset Combo_TRXSelect %2").arg(c.option).arg(1 - c.pin));
        board.newFrames();
        board.run(QStringLiteral("set Combo_TRXSelect %1").arg(c.pin));
        const QStringList values = board.run(QStringLiteral("print Value(11)\nprint Value(12)"));
        ASSERT_EQ(values.size(), 2);
        const int gpio1 = values[0].section(QLatin1Char('='), 1).toInt();
        const int gpio2 = values[1].section(QLatin1Char('='), 1).toInt();
        // Bits 2 to 5 hold the function and bit 0 the enable: for a value of 0x1D, (0x1D >> 2) &
        // 0x0F gives 7 and bit 0 is 1.
        EXPECT_EQ((gpio1 >> 2) & 0x0F, c.gpio1Function);
        EXPECT_EQ((gpio2 >> 2) & 0x0F, c.gpio2Function);
        EXPECT_EQ(gpio1 & 1, 1);
        EXPECT_EQ(gpio2 & 1, 1) << "the pin choice enables both pins";
        const QStringList frames = board.newFrames();
        ASSERT_EQ(frames.size(), 2);
        // The pin change writes GPIO1, then GPIO2, and nothing else.
        EXPECT_EQ(frames, (QStringList{writeFrame(0x0B, gpio1), writeFrame(0x0C, gpio2)}));
    }
}

TEST(PacketLoopScript, BurstBeforeAScanIsRefusedAndAfterItStrobesOnItsTimer)
{
    // Both variants run: G1 bursts on Timer1 and G2 on Timer4.
    for (const bool g1 : {false, true}) {
        SCOPED_TRACE(g1 ? "Tavrik-G1" : "Tavrik-G2");
        PacketBoard board({}, g1);
        board.tickByHand();
        // Before a scan, the click shows the COMPort box and leaves both the caption and the flag
        // off.
        EXPECT_EQ(board.run(QStringLiteral("click Command_BurstTX\nprint Command_BurstTX\nprint f_BurstTXButtom")),
                  (QStringList{"box: COMPort Error | Invalid COMPort! Aborting...", "Command_BurstTX=Burst Off",
                               "f_BurstTXButtom=0"}));
        ASSERT_TRUE(board.scan());
        board.newFrames();
        App::Timer& timer = g1 ? board.tool().timers().Timer1 : board.tool().timers().Timer4;
        const QString tick = g1 ? QStringLiteral("tick Timer1") : QStringLiteral("tick Timer4");
        // Turning the burst on prints only its caption; the ticks print nothing.
        EXPECT_EQ(board.run(QStringLiteral("click Command_BurstTX\nprint Command_BurstTX\n") + tick + "\n" + tick),
                  QStringList{"Command_BurstTX=Burst TX"});
        EXPECT_TRUE(timer.isEnabled());
        EXPECT_EQ(board.run(QStringLiteral("click Command_BurstTX\nprint Command_BurstTX\n") + tick),
                  QStringList{"Command_BurstTX=Burst Off"});
        EXPECT_FALSE(timer.isEnabled());
        // Over both clicks and all three ticks, exactly two $WS50 frames go out.
        EXPECT_EQ(board.newFrames(), (QStringList{"$WS50\\r", "$WS50\\r"}));
    }
}

TEST(PacketLoopScript, TheButtonsRefuseWithoutABoardOrWithoutInitRf)
{
    PacketBoard board;
    board.tickByHand();
    EXPECT_EQ(board.run(QStringLiteral("click Cmd_Txbutton\nclick Cmd_RxButton")),
              (QStringList{"box: COMPort Error | Invalid COMPort! Aborting...",
                           "box: COMPort Error | Invalid COMPort! Aborting..."}));
    ASSERT_TRUE(board.scan());
    board.newFrames();
    // After the scan but without markInitialised, both buttons are refused; the second refusal's
    // text is not checked, TxCount stays 0, and no frame goes out.
    const QStringList refused = board.run(QStringLiteral("click Cmd_Txbutton\nclick Cmd_RxButton\nprint TxCount"));
    ASSERT_EQ(refused.size(), 3);
    EXPECT_TRUE(refused[0].contains(QLatin1String("Device have not initial!! Aborting...")));
    EXPECT_EQ(refused[2], QLatin1String("TxCount=0"));
    EXPECT_TRUE(board.newFrames().isEmpty());
}

TEST(PacketLoopScript, TheEnvironmentRssiComesEveryFourthPollInFifoModeAndFromTimer3InDirectMode)
{
    // Alone on its air the board hears no packet: the receiver stays active.
    PacketBoard board({"--air", Testing::uniqueAirName()});
    prepare(board);
    board.run(QStringLiteral("click Option_TestMode(2)\nclick Cmd_RxButton"));
    board.newFrames();
    QStringList polls;
    for (int tick = 1; tick <= 4; ++tick)
        polls << board.run(QStringLiteral("tick Timer1\nprint PollTicks"));
    // PollTicks counts 1, 2 and 3, then wraps to 0 on the fourth tick, which adds the $RC1E read
    // after the four $RC00 status reads.
    EXPECT_EQ(polls, (QStringList{"PollTicks=1", "PollTicks=2", "PollTicks=3", "PollTicks=0"}));
    EXPECT_EQ(board.newFrames(), (QStringList{"$RC00\\r", "$RC00\\r", "$RC00\\r", "$RC00\\r", "$RC1E\\r"}));
    const int floor = board.run(QStringLiteral("print Label_Status(4)")).value(0).section(QLatin1Char('='), 1).toInt();
    EXPECT_GE(floor, 60);
    EXPECT_LE(floor, 120) << "the noise floor";
    // In FIFO mode Timer3 stays off while the poll runs.
    EXPECT_FALSE(board.tool().timers().Timer3.isEnabled());

    // Direct mode: no poll, Timer3 reads the RSSI.
    board.run(QStringLiteral("click Cmd_StbyButton\nclick Option_TestMode(1)\nclick Cmd_RxButton"));
    EXPECT_FALSE(board.tool().timers().Timer1.isEnabled());
    EXPECT_TRUE(board.tool().timers().Timer3.isEnabled());
    board.newFrames();
    board.run(QStringLiteral("tick Timer3\ntick Timer3"));
    // Each Timer3 tick gives exactly one $RC1E frame and no status read.
    EXPECT_EQ(board.newFrames(), (QStringList{"$RC1E\\r", "$RC1E\\r"}));
    EXPECT_EQ(board.run(QStringLiteral("print Cmd_RxButton:color")), QStringList{"Cmd_RxButton:color=80FF80"});
}

TEST(PacketLoopScript, ASeriesEndsWithOneRefusalWhenADataRateChoiceClearsInitRf)
{
    PacketBoard board;
    prepare(board);
    board.run(QStringLiteral("click Option_TestMode(2)\nset Text_FIFOLoopCnt 5\nclick Cmd_Txbutton"));
    // When the data rate changes, the series of 5 has sent its first packet and Timer2 is still
    // running.
    ASSERT_TRUE(board.tool().timers().Timer2.isEnabled());
    // The answer comes before the select whose message box clears F_InitCompleted.
    EXPECT_EQ(board.run(QStringLiteral("answer ok\nselect Combo_QC_Datarate 1\nprint F_InitCompleted")),
              (QStringList{"box: Setting Changed Message... | The system setting is changed, please redo the "
                           "\"init. RF\" function again.",
                           "F_InitCompleted=0"}));
    board.newFrames();
    // The first tick is refused and ends the series, so the second tick prints nothing; TxCount
    // stays at the 1 from the press, and no frame goes out.
    const QStringList ticks = board.run(QStringLiteral("tick Timer2\ntick Timer2\nprint TxCount"));
    ASSERT_EQ(ticks.size(), 2) << ticks.join('|').toStdString();
    EXPECT_TRUE(ticks[0].contains(QLatin1String("Device have not initial!! Aborting...")));
    EXPECT_EQ(ticks[1], QLatin1String("TxCount=1"));
    EXPECT_FALSE(board.tool().timers().Timer2.isEnabled());
    EXPECT_TRUE(board.newFrames().isEmpty());
}
