// The ring of exchanges: bounded, oldest dropped first, fed by the link's frame listeners.
#include "link/BoardCommands.h"
#include "support/FakeBoard.h"
#include "trace/FrameTrace.h"
#include "trace/TraceText.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Tavrik;
using Link::Outcome;

namespace {

// Each exchange's frame is its number as text, so ring order can be read straight off the frames.
Link::FrameRecord exchange(int n)
{
    return {QByteArray::number(n), {Outcome::Ok, "$\x06\r", 100}, QDateTime::currentDateTimeUtc()};
}

QStringList framesOf(const Trace::FrameTrace& trace)
{
    QStringList frames;
    for (int i = 0; i < trace.size(); ++i)
        frames << QString::fromLatin1(trace.at(i).frame);
    return frames;
}

} // namespace

TEST(FrameTrace, KeepsTheLastExchangesUpToItsCapacity)
{
    // Capacity 3: after seven records only 5, 6 and 7 remain, recorded() counts all seven, and the
    // listener ran once per record.
    Trace::FrameTrace trace(3);
    int changes = 0;
    trace.setChangeListener([&changes] { ++changes; });
    for (int n = 1; n <= 2; ++n)
        trace.record(exchange(n));
    EXPECT_EQ(framesOf(trace), (QStringList{"1", "2"}));
    for (int n = 3; n <= 7; ++n)
        trace.record(exchange(n));
    EXPECT_EQ(trace.size(), 3);
    EXPECT_EQ(trace.recorded(), 7);
    EXPECT_EQ(framesOf(trace), (QStringList{"5", "6", "7"}));
    EXPECT_EQ(changes, 7);

    // clear() resets both the held exchanges and the recorded count.
    trace.clear();
    EXPECT_EQ(trace.size(), 0);
    EXPECT_EQ(trace.recorded(), 0);
    trace.record(exchange(8));
    EXPECT_EQ(framesOf(trace), QStringList{"8"});
}

TEST(FrameTrace, TheDefaultRingHoldsAHundredThousandExchanges)
{
    Trace::FrameTrace trace;
    EXPECT_EQ(trace.capacity(), 100000);
    // Five past the capacity drops exchanges 0 to 4, so index 0 holds "5".
    for (int n = 0; n < 100005; ++n)
        trace.record(exchange(n));
    EXPECT_EQ(trace.size(), 100000);
    EXPECT_EQ(trace.at(0).frame, "5");
    EXPECT_EQ(trace.at(99999).frame, "100004");
}

TEST(FrameTrace, RecordsEveryOutcomeOfTheLinkWithItsBytes)
{
    Testing::FakeBoard board;
    // The common reply is ACK. $WS gets NAK, $RC gets a reply with no CR, and $S0 gets silence.
    board.setReply("$\x06\r");
    board.setReplyFor("$WS", "$\x15\r");
    board.setReplyFor("$RC", "$00");
    board.setReplyFor("$S0", "");
    Link::SerialLink link(Link::PortDirectory({board.devicePath()}));
    Link::BoardCommands commands(link);
    ASSERT_TRUE(link.open());
    Trace::FrameTrace trace;
    // From attach until detach, each exchange on the link lands in the trace, so TestDevice
    // afterwards adds nothing.
    trace.attach(link);

    EXPECT_TRUE(commands.WriteControlRegister(0x15, 0xC5));
    EXPECT_FALSE(commands.WriteStrobeCommand(0x52));
    EXPECT_FALSE(commands.ReadControlRegister(0x1E));
    EXPECT_FALSE(commands.ResetRadio());
    trace.detach();
    EXPECT_TRUE(commands.TestDevice());

    ASSERT_EQ(trace.size(), 4) << "nothing after detach()";
    const std::tuple<QString, QString, QString> expected[] = {
        {"$WC1500C5\\r", "$\\x06\\r", "ACK"},
        {"$WS52\\r", "$\\x15\\r", "NAK"},
        {"$RC1E\\r", "$00", "short reply"},
        {"$S0\\r", "", "timeout"},
    };
    for (int i = 0; i < trace.size(); ++i) {
        const auto& [frame, reply, outcome] = expected[i];
        // Row 0 of an exchange shows the frame, and row 1 shows the reply and outcome; the sent
        // time never comes after the reply time.
        EXPECT_EQ(Trace::cellText(trace.at(i), 0, Trace::Column::Bytes), frame);
        EXPECT_EQ(Trace::cellText(trace.at(i), 1, Trace::Column::Bytes), reply);
        EXPECT_EQ(Trace::cellText(trace.at(i), 1, Trace::Column::Outcome), outcome);
        EXPECT_LE(Trace::sentMs(trace.at(i)), Trace::replyMs(trace.at(i)));
    }
    // The silent reset waited its whole timeout before the reply row.
    EXPECT_GE(trace.at(3).elapsedUs, 50000);
}
