// The virtual board's frame protocol: the exact reply of every command, strictness towards
// malformed frames, and how the byte stream is cut into frames.
#include "SimSession.h"

#include <QString>
#include <gtest/gtest.h>

using namespace Tavrik::Testing;
using namespace std::string_literals;

namespace {

QString traced(const std::string& frameOrReply)
{
    QString text;
    for (const char c : frameOrReply)
        text += c == '\r' ? QStringLiteral("\\r") : QString(QChar::fromLatin1(c));
    return text;
}

struct ReplyCase
{
    const char* what;
    std::string frame;
    std::string reply;
};

TEST(SimProtocol, EveryCommandGetsItsExactReply)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    const ReplyCase cases[] = {
        {"probe", "$T\r", ack()},
        {"device id", "$D5\r", ack()},
        {"register write", "$WC0B005A\r", ack()},
        {"register read: four digits", "$RC0B\r", "$005A\r"},
        {"FEP write uses 12 bits", "$WC030ABC\r", ack()},
        {"FEP read", "$RC03\r", "$0ABC\r"},
        {"block write", "$WB06083475C58CC73345E7\r", ack()},
        {"block read: two digits a byte", "$RB0608\r", "$3475C58CC73345E7\r"},
        {"block write without data", "$WB0500\r", ack()},
        {"block read of no bytes", "$RB0600\r", "$\r"},
        {"strobe", "$WS02\r", ack()},
        {"older board's strobe code", "$WS52\r", ack()},
        {"OTP program", "$WP01\r", ack()},
        {"reset radio", "$S0\r", ack()},
        {"reset clears the ID block", "$RB0602\r", "$0000\r"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(board.exchange(c.frame, c.reply.size()), c.reply);
    }
    EXPECT_EQ(board.port().receiveFor(50), "");
}

TEST(SimProtocol, BlockCountsUpToSixtyFive)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    Bytes bytes;
    for (int i = 0; i < 65; ++i)
        bytes.push_back(static_cast<std::uint8_t>(0xC0 ^ i));
    const std::string write = writeBytesFrame(0x05, bytes);
    ASSERT_EQ(write.size(), 138u); // the longest frame there is
    EXPECT_EQ(board.exchange(write, 3), ack());

    const std::string reply = board.exchange("$RB0541\r", 132);
    ASSERT_EQ(reply.size(), 132u);
    EXPECT_EQ(reply.front(), '$');
    EXPECT_EQ(reply.back(), '\r');
    EXPECT_EQ(reply.substr(1, 4), "C0C1");
}

TEST(SimProtocol, MalformedFramesGetNoReply)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    const std::pair<const char*, std::string> malformed[] = {
        {"unknown command", "$XY00\r"},
        {"lower-case command", "$wc0B005A\r"},
        {"lower-case digit", "$WC0b005A\r"},
        {"value too short", "$WC0B05A\r"},
        {"value too long", "$WC0B0005A\r"},
        {"non-hex digit", "$RC0G\r"},
        {"read with extra digit", "$RC0B0\r"},
        {"address beyond the register file", "$RC40\r"},
        {"count above 65", "$RB0542\r"},
        {"fewer data than the count", "$WB06030102\r"},
        {"more data than the count", "$WB0601010203\r"},
        {"odd number of data digits", "$WB06010\r"},
        {"probe with argument", "$T0\r"},
        {"device id without digit", "$D\r"},
        {"device id with two digits", "$D12\r"},
        {"reset with another digit", "$S1\r"},
        {"strobe with one digit", "$WS1\r"},
        {"OTP with three digits", "$WP123\r"},
        {"blank inside", "$RC 0B\r"},
        {"empty frame", "$\r"},
    };
    // Each malformed frame is followed by a probe: a reply to the malformed frame would arrive
    // first and show up here, and the trace must list the frame with no reply line after it.
    for (const auto& [what, frame] : malformed) {
        SCOPED_TRACE(what);
        EXPECT_EQ(board.exchange(frame + "$T\r", 3), ack());
    }
    EXPECT_EQ(board.port().receiveFor(50), "");

    const QStringList trace = board.sim().traceLines();
    for (const auto& [what, frame] : malformed) {
        SCOPED_TRACE(what);
        const qsizetype at = trace.indexOf("> " + traced(frame));
        ASSERT_GE(at, 0) << "frame not received";
        ASSERT_LT(at + 1, trace.size());
        EXPECT_EQ(trace[at + 1], "> $T\\r");
    }
}

TEST(SimProtocol, StreamIsCutIntoFramesAtDollarAndCr)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    // Bytes before "$" are skipped.
    EXPECT_EQ(board.exchange("\x7F noise\r\n$T\r", 3), ack());
    // Two frames in one write are both answered, in order.
    EXPECT_EQ(board.exchange("$WC0B0077\r$RC0B\r", 9), ack() + "$0077\r");
    // A frame may arrive in pieces.
    ASSERT_TRUE(board.port().send("$RC"));
    EXPECT_EQ(board.port().receiveFor(30), "");
    EXPECT_EQ(board.exchange("0B\r", 6), "$0077\r");
    // A "$" abandons an unfinished frame; LF is not a delimiter.
    EXPECT_EQ(board.exchange("$RC0B$T\r", 3), ack());
    EXPECT_EQ(board.exchange("$RC0B\n$T\r", 3), ack());
    // A line longer than the longest frame is dropped, CR and all, and the board listens on.
    EXPECT_EQ(board.exchange("$WB0541" + std::string(140, '0') + "\r$T\r", 3), ack());
    EXPECT_EQ(board.port().receiveFor(50), "");
    EXPECT_EQ(board.sim().framesReceived().last(), "$T\\r");
    EXPECT_FALSE(board.sim().framesReceived().join("").contains("$WB0541"));
}

} // namespace
