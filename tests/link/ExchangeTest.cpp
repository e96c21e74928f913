// Exchanges over a real pty: against the virtual board and an in-process fake board.
#include "Connected.h"
#include "app/Timers.h"
#include "link/Frames.h"
#include "link/PortScanner.h"
#include "support/EventLoop.h"
#include "support/FakeBoard.h"
#include "support/LinkPrinters.h"
#include "support/SimProcess.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::Connected;
using Testing::FakeBoard;
using Testing::SimProcess;

namespace {

using Link::Outcome;
using Verdict = Link::SerialLink::Verdict;

// Runs one acknowledged exchange and tells whether the event loop got to run during it.
Outcome probeWithoutEvents(Link::SerialLink& link, bool& eventsRan)
{
    bool ticked = false;
    // A zero-delay timer only fires when the event loop runs, so ticked reports whether the
    // exchange processed events while it waited.
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    // The verdict lambda counts an acknowledged reply as Good and anything else as Bad; only the
    // outcome of the returned result is kept.
    const Outcome outcome = link.exchange(Link::Frames::testDevice(), 3, 50, QString(), [](const QByteArray& reply) {
                                    return Link::Frames::isAcknowledged(reply) ? Verdict::Good : Verdict::Bad;
                                }).outcome;
    eventsRan = ticked;
    Testing::runEventLoop(0);  // lets the zero timer go off while ticked still lives
    return outcome;
}

} // namespace

// Frame layout traced: "$WC", the address as two hex digits (0B), the value as four (005A), then
// CR. The virtual board's trace shows the CR escaped and answers with '$', the echo byte and CR.
TEST(Exchange, WriteRegisterIsAcknowledgedAndTraced)
{
    SimProcess sim;
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened) << board.link.openError().toStdString();

    EXPECT_TRUE(board.commands.WriteControlRegister(0x0B, 0x5A));
    // The status text comes through the progress sink that Connected installs, so it holds the
    // last command's progress text.
    EXPECT_EQ(board.status, QStringLiteral("Write Control Register..."));
    EXPECT_EQ(board.link.TxBuffer, QByteArray("$WC0B005A\r"));
    EXPECT_EQ(sim.traceLines(), (QStringList{"> $WC0B005A\\r", "< $\\x06\\r"}));

    EXPECT_TRUE(board.commands.ReadControlRegister(0x0B));
    EXPECT_EQ(board.commands.LastReadValue, 0x5A);
    // The read's progress text ends in two dots and the write's in three; the test pins each one
    // exactly.
    EXPECT_EQ(board.status, QStringLiteral("Read Control Register.."));
}

// One of each command in a fixed order. framesReceived then lists the frames exactly as the board
// got them, so the order and the bytes are both checked.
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
    // ByteScratch is the source for WriteBytesRegister and the target of ReadBytesRegister; the
    // read of 0x03 must give back what was written there.
    c.ByteScratch[0] = 0x2C;
    c.ByteScratch[1] = 0x01;
    // Sends "$WB", address 03, count 02, then 2C and 01.
    EXPECT_TRUE(c.WriteBytesRegister(0x03, 2));
    EXPECT_EQ(board.status, QStringLiteral("Write Bytes Register..."));
    EXPECT_TRUE(c.ReadBytesRegister(0x03, 2));
    EXPECT_EQ(c.ByteScratch[0], 0x2C);
    EXPECT_EQ(c.ByteScratch[1], 0x01);
    // A count of zero still sends a frame: address 05, count 00, no data.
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

    // The reply comes 400 ms late, so the write fails and nothing is left in RxBuffer when it
    // returns.
    EXPECT_FALSE(board.commands.WriteControlRegister(0x01, 0x60));
    EXPECT_TRUE(board.link.RxBuffer.isEmpty());
    // 600 ms covers the 400 ms delay, so the stale reply is on the line before the next frame goes
    // out.
    Testing::runEventLoop(600);  // the late reply is waiting now
    EXPECT_FALSE(board.commands.WriteStrobeCommand(0x01));
    EXPECT_TRUE(board.link.RxBuffer.isEmpty()) << "the stale reply must not count for the next frame";
}

TEST(Exchange, OutcomesOfTheVirtualBoardsFaultsAreToldApart)
{
    const QByteArray garbledAck("\xDB\xF9\xF2"); // "$", ACK, CR bit-inverted
    const struct
    {
        const char* fault;
        Outcome write;
        QByteArray writeReply;
        Outcome read;
    } cases[] = {
        {"", Outcome::Ok, "$\x06\r", Outcome::Ok},
        {"--nak", Outcome::Refused, "$\x15\r", Outcome::Ok}, // a NAK answers acknowledged commands only
        {"--silent", Outcome::NoReply, "", Outcome::NoReply},
        {"--garbage", Outcome::Malformed, garbledAck, Outcome::Malformed},
    };
    for (const auto& c : cases) {
        // An empty fault string starts the virtual board with no arguments.
        SimProcess sim(*c.fault ? QStringList{c.fault} : QStringList{});
        ASSERT_TRUE(sim.started());
        Connected board(sim.devicePath());
        ASSERT_TRUE(board.opened);
        auto& commands = board.commands;
        EXPECT_EQ(commands.WriteControlRegister(0x01, 0x60), c.write == Outcome::Ok) << c.fault;
        // lastResult keeps the outcome and the raw reply bytes of the last exchange; a silent
        // board leaves the bytes empty.
        EXPECT_EQ(commands.lastResult().outcome, c.write) << c.fault;
        EXPECT_EQ(commands.lastResult().bytes, c.writeReply) << c.fault;
        if (c.write == Outcome::NoReply) {
            // elapsedUs is in microseconds: 50'000 is the whole 50 ms wait.
            EXPECT_GE(commands.lastResult().elapsedUs, 50'000) << "the whole wait passed";
        }

        // 42 is a sentinel; any failed read must leave it untouched.
        commands.LastReadValue = 42;
        EXPECT_EQ(commands.ReadControlRegister(0x01), c.read == Outcome::Ok) << c.fault;
        EXPECT_EQ(commands.lastResult().outcome, c.read) << c.fault;
        if (c.read != Outcome::Ok) {
            EXPECT_EQ(commands.LastReadValue, 42) << c.fault << ": a failed read keeps the value";
        }
    }
}

// FakeBoard answers every frame with the reply set last. Refused means a well-formed "no": '$' and
// a second byte that is not the expected echo. Missing bytes give NoReply, and a wrong first byte
// or bad digits give Malformed.
TEST(Exchange, RefusalsAreTheWellFormedNoesOnly)
{
    FakeBoard fake;
    Connected board(fake.devicePath());
    ASSERT_TRUE(board.opened);
    auto& commands = board.commands;
    enum Command { Write, Read, ReadBytes };
    const struct
    {
        Command command;
        QByteArray reply;
        Outcome outcome;
    } cases[] = {
        {Write, "$\x06\r", Outcome::Ok},
        {Write, "$\x15\r", Outcome::Refused},
        {Write, "$\x07\r", Outcome::Refused},   // any other byte than the echo is a no
        {Write, "$\x15", Outcome::Refused},     // short of the CR, still a whole answer
        {Write, "$", Outcome::NoReply},
        {Write, "", Outcome::NoReply},
        {Write, "#\x06\r", Outcome::Malformed},
        {Read, "$009C\r", Outcome::Ok},
        {Read, "$\x15\r", Outcome::Refused},
        {Read, "$\x06\r", Outcome::NoReply},    // an acknowledgement is no refusal, and no read reply
        {Read, "$00G1\r", Outcome::Malformed},
        {ReadBytes, "$0102\r", Outcome::Ok},
        {ReadBytes, "$\x15\r", Outcome::Refused},
        {ReadBytes, "$01\r\r\r", Outcome::Malformed},
    };
    for (const auto& c : cases) {
        fake.setReply(c.reply);
        // -1 and 0xEE are sentinels, so a failed parse that wrote anything would show.
        commands.LastReadValue = -1;
        commands.ByteScratch.fill(0xEE);
        bool ok = false;
        switch (c.command) {
        case Write:
            ok = commands.WriteControlRegister(0x01, 0x60);
            break;
        case Read:
            ok = commands.ReadControlRegister(0x1E);
            // "$009C\r" gives 0x009C, which is 156.
            EXPECT_EQ(commands.LastReadValue, ok ? 156 : -1) << c.reply.toHex().toStdString();
            break;
        case ReadBytes:
            ok = commands.ReadBytesRegister(0x36, 2);
            // "$0102\r" fills ByteScratch[0] with 0x01; any failure leaves the 0xEE fill.
            EXPECT_EQ(commands.ByteScratch[0], ok ? 0x01 : 0xEE) << c.reply.toHex().toStdString();
            break;
        }
        EXPECT_EQ(ok, c.outcome == Outcome::Ok) << c.reply.toHex().toStdString();
        EXPECT_EQ(commands.lastResult().outcome, c.outcome) << c.reply.toHex().toStdString();
        EXPECT_EQ(commands.lastResult().bytes, c.reply) << c.reply.toHex().toStdString();
    }

    // The frame count before the call. A count of 66 must fail as Malformed, with empty bytes and
    // without a frame reaching the board.
    const qsizetype sent = fake.frames().size();
    EXPECT_FALSE(commands.WriteBytesRegister(0x05, 66));
    EXPECT_EQ(commands.lastResult().outcome, Outcome::Malformed) << "a count past ByteScratch";
    EXPECT_TRUE(commands.lastResult().bytes.isEmpty());
    EXPECT_EQ(fake.frames().size(), sent);
}

TEST(Exchange, EveryListenerIsToldOfEveryExchange)
{
    FakeBoard fake;
    fake.setReply("$\x06\r");
    // setReplyFor answers frames that start with the given prefix; all others get the default
    // acknowledgement set above.
    fake.setReplyFor("$RC", "$0012\r");
    fake.setReplyFor("$WS", "$\x15\r");
    Connected board(fake.devicePath());
    ASSERT_TRUE(board.opened);
    QList<Link::FrameRecord> first;
    QList<Link::FrameRecord> second;
    const int firstId = board.link.addFrameListener([&](const Link::FrameRecord& r) { first << r; });
    const int secondId = board.link.addFrameListener([&](const Link::FrameRecord& r) { second << r; });

    const QDateTime before = QDateTime::currentDateTimeUtc();
    EXPECT_TRUE(board.commands.TestDevice());
    EXPECT_TRUE(board.commands.ReadControlRegister(0x0B));
    EXPECT_FALSE(board.commands.WriteStrobeCommand(0x02));
    // The second listener is removed after three exchanges, so it heard exactly three.
    board.link.removeFrameListener(secondId);
    EXPECT_TRUE(board.commands.WriteControlRegister(0x0B, 0x01));

    ASSERT_EQ(first.size(), 4);
    ASSERT_EQ(second.size(), 3) << "a removed listener hears no more";
    const struct
    {
        QByteArray frame;
        QByteArray reply;
        Outcome outcome;
    } expected[] = {
        {"$T\r", "$\x06\r", Outcome::Ok},
        {"$RC0B\r", "$0012\r", Outcome::Ok},
        {"$WS02\r", "$\x15\r", Outcome::Refused},
        {"$WC0B0001\r", "$\x06\r", Outcome::Ok},
    };
    for (int i = 0; i < first.size(); ++i) {
        const auto& record = first.at(i);
        EXPECT_EQ(record.frame, expected[i].frame) << i;
        EXPECT_EQ(record.result.bytes, expected[i].reply) << i;
        EXPECT_EQ(record.result.outcome, expected[i].outcome) << i;
        EXPECT_GT(record.result.elapsedUs, 0) << i;
        // startedAt never goes backwards: the first record is not before the test started, and
        // each later one is not before the one ahead of it.
        EXPECT_GE(record.startedAt, i == 0 ? before : first.at(i - 1).startedAt) << i;
        if (i < second.size()) {
            EXPECT_EQ(second.at(i).frame, record.frame) << i;
        }
    }

    // A listener that removes another one during a notice: the removed one is not told.
    int late = 0;
    // The first lambda reads lateId by reference when it is called, so it removes the listener
    // added on the next line. The check below relies on listeners being told in the order they
    // were added.
    int lateId = 0;
    board.link.addFrameListener([&](const Link::FrameRecord&) { board.link.removeFrameListener(lateId); });
    lateId = board.link.addFrameListener([&](const Link::FrameRecord&) { ++late; });
    // Removing the first listener keeps its list at four records through the last exchange.
    board.link.removeFrameListener(firstId);
    EXPECT_TRUE(board.commands.TestDevice());
    EXPECT_EQ(late, 0);
    EXPECT_EQ(first.size(), 4);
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
    // The virtual board hangs up after two frames; the two exchanges below still succeed.
    SimProcess sim({"--hangup-after", "2"});
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);
    EXPECT_TRUE(board.commands.TestDevice());
    EXPECT_TRUE(board.commands.WriteControlRegister(0x0B, 0x11));

    // Frames in a row, no pause: the hang-up shows within a frame or two, each one fails, and
    // the link then reads closed (what a long sequence checks to stop).
    int frames = 0;
    // Capped at 40 frames, so a link that never reads closed ends the loop instead of spinning
    // forever.
    for (; frames < 40 && board.link.isOpen(); ++frames)
        EXPECT_FALSE(board.commands.WriteControlRegister(0x0B, 0x22)) << "frame " << frames;
    EXPECT_FALSE(board.link.isOpen());

    for (int i = 0; i < 3; ++i) {
        bool eventsRan = true;
        // Each probe on the closed link returns PortClosed at once, without running the event
        // loop.
        EXPECT_EQ(probeWithoutEvents(board.link, eventsRan), Outcome::PortClosed);
        EXPECT_FALSE(eventsRan) << "a gone port fails at once, without waiting for a reply";
    }
    EXPECT_FALSE(board.commands.ReadControlRegister(0x0B));
    // The progress text is set even though the read fails on the closed port.
    EXPECT_EQ(board.status, QStringLiteral("Read Control Register..")) << "the progress text still shows";
    EXPECT_TRUE(board.link.RxBuffer.isEmpty());
}

TEST(Exchange, AnExchangeInsideAnothersWaitIsRefusedAsBusy)
{
    SimProcess sim({"--late", "20"});  // well inside the 50 ms wait
    ASSERT_TRUE(sim.started());
    Connected board(sim.devicePath());
    ASSERT_TRUE(board.opened);
    QList<Link::FrameRecord> heard;
    board.link.addFrameListener([&](const Link::FrameRecord& record) { heard << record; });

    // Each tick tries a read of its own, without asking first whether the link is free.
    int ticks = 0;
    QList<Outcome> nested;
    QList<bool> returned;
    // 42 is a sentinel; a Busy read must not change LastReadValue.
    board.commands.LastReadValue = 42;
    QTimer poll;
    // A 2 ms interval ticks several times within the write's 20 ms wait, because the wait runs the
    // event loop.
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++ticks;
        returned << board.commands.ReadControlRegister(0x00);
        nested << board.commands.lastResult().outcome;
    });
    poll.start();
    EXPECT_TRUE(board.commands.WriteControlRegister(0x15, 0xC5));
    poll.stop();

    ASSERT_GT(ticks, 0) << "the wait lets timers tick";
    // Every nested read got Busy, and each returned false.
    EXPECT_EQ(nested, QList<Outcome>(ticks, Outcome::Busy));
    EXPECT_EQ(returned, QList<bool>(ticks, false));
    EXPECT_EQ(board.commands.LastReadValue, 42);
    // The outer write finishes after every nested read, so its Ok is the last result.
    EXPECT_EQ(board.commands.lastResult().outcome, Outcome::Ok) << "the outer exchange ends last";
    EXPECT_EQ(board.link.TxBuffer, QByteArray("$WC1500C5\r"));
    EXPECT_EQ(board.status, QStringLiteral("Write Control Register...")) << "a refused read shows no progress";
    // Only the write reached the board; a Busy read sends nothing.
    EXPECT_EQ(sim.framesReceived(), QStringList{"$WC1500C5\\r"});

    // The listeners hear the refusals first (they end inside the wait), then the write.
    ASSERT_EQ(heard.size(), ticks + 1);
    for (int i = 0; i < ticks; ++i) {
        EXPECT_EQ(heard.at(i).frame, QByteArray("$RC00\r")) << i;
        EXPECT_EQ(heard.at(i).result.outcome, Outcome::Busy) << i;
        EXPECT_TRUE(heard.at(i).result.bytes.isEmpty()) << i;
    }
    EXPECT_EQ(heard.last().result.outcome, Outcome::Ok);
    // At least 20'000 µs, the board's 20 ms delay.
    EXPECT_GE(heard.last().result.elapsedUs, 20'000) << "the reply came late";
}

TEST(Exchange, ATimerTickDuringAWaitRunsNothing)
{
    FakeBoard fake;
    fake.setReply("$\x06\r");
    fake.setReplyDelay(20);  // well inside the 50 ms wait
    Connected board(fake.devicePath());
    ASSERT_TRUE(board.opened);

    App::Timers timers;
    // The timers ask this check whether the link is busy before running a tick.
    timers.setBusyCheck([&] { return board.link.isBusy(); });
    int talking = 0;
    int quiet = 0;
    // Timer1 is marked as talking to the board, so its ticks are skipped and counted while the
    // link is busy. Timer3 has no such mark and keeps running.
    timers.Timer1.onTick([&] { ++talking; }, App::TalksToBoard::Yes);
    timers.Timer3.onTick([&] { ++quiet; });
    for (App::Timer* timer : {&timers.Timer1, &timers.Timer3}) {
        timer->setInterval(2);
        timer->setEnabled(true);
    }
    EXPECT_TRUE(board.commands.WriteControlRegister(0x15, 0xC5));
    EXPECT_EQ(talking, 0) << "no handler that talks to the board runs inside the wait";
    EXPECT_GT(timers.Timer1.skippedTicks(), 0);
    EXPECT_GT(quiet, 0) << "a handler that does not talk to the board still runs";
    EXPECT_EQ(timers.Timer3.skippedTicks(), 0);

    // After the wait, 30 ms of free link let Timer1's handler run again.
    Testing::runEventLoop(30);
    EXPECT_GT(talking, 0) << "with the link free the ticks run again";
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
    // Nothing went out: the open failed, so every send attempt stopped before writing.
    EXPECT_EQ(board.link.bytesSent(), 0);
}

TEST(Exchange, ScanFindsTheFirstBoard)
{
    SimProcess first;
    SimProcess second;
    ASSERT_TRUE(first.started() && second.started());
    // A missing device, an empty name, then two boards. The scan returns 3, gives one status line
    // for each of the three entries up to the first board, and sends nothing to the second.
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
    // With no board in the list the scan returns 0; an empty progress sink is accepted.
    EXPECT_EQ(Link::PortScanner(noCommands, {}).probePorts(), 0);
}
