// The text of a trace row: escaping, the board command of a frame, the outcome words.
#include "trace/TraceText.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Link::Outcome;
using Trace::TraceEntry;

TEST(TraceText, BytesAreEscapedAsTheVirtualBoardTracesThem)
{
    // Printable bytes stay as they are and CR becomes \r. Backslash, other control bytes and bytes
    // from 0x7F up become \x with two upper-case hex digits.
    const std::pair<QByteArray, QString> cases[] = {
        {"$WC0B005A\r", "$WC0B005A\\r"},
        {QByteArray("$\x06\r"), "$\\x06\\r"},
        {QByteArray("$\x15\r"), "$\\x15\\r"},
        {QByteArray("a\\b"), "a\\x5Cb"},
        {QByteArray("\n\x7F\xFF", 3), "\\x0A\\x7F\\xFF"},
        {QByteArray("\0", 1), "\\x00"},
        {QByteArray(), ""},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Trace::escapeBytes(bytes), text) << bytes.toHex().toStdString();
}

TEST(TraceText, EveryBoardFrameNamesItsCommand)
{
    // The command comes from the letters after "$". A frame with no known command, empty ones
    // included, is named "?".
    const std::pair<QByteArray, QString> cases[] = {
        {"$WC0B005A\r", "WriteControlRegister"}, {"$RC1E\r", "ReadControlRegister"},
        {"$RB0508\r", "ReadBytesRegister"},      {"$WB03022C01\r", "WriteBytesRegister"},
        {"$WS52\r", "WriteStrobeCommand"},       {"$S0\r", "ResetRadio"},
        {"$T\r", "TestDevice"},                  {"$D5\r", "SendDeviceID"},
        {"$WP3A\r", "ProgramOTP"},               {"garbage", "?"},
        {"", "?"},
    };
    for (const auto& [frame, name] : cases)
        EXPECT_EQ(Trace::commandName(frame), name) << frame.toStdString();
}

TEST(TraceText, OutcomesReadAsAckNakTimeoutAndShortReply)
{
    struct Case
    {
        Outcome outcome;
        QByteArray frame;
        QByteArray reply;
        QString text;
    };
    // Ok reads ACK for the ACK reply but OK for read data. NoReply reads timeout when nothing came
    // and short reply when part of a reply came.
    const Case cases[] = {
        {Outcome::Ok, "$WC0B005A\r", "$\x06\r", "ACK"},
        {Outcome::Ok, "$RC1E\r", "$009C\r", "OK"},
        {Outcome::Ok, "$RB0502\r", "$ABCD\r", "OK"},
        {Outcome::Refused, "$WC0B005A\r", "$\x15\r", "NAK"},
        {Outcome::NoReply, "$T\r", "", "timeout"},
        {Outcome::NoReply, "$RC1E\r", "$00", "short reply"},
        {Outcome::Malformed, "$T\r", "xyz", "malformed"},
        {Outcome::Busy, "$T\r", "", "busy"},
        {Outcome::PortClosed, "$T\r", "", "port closed"},
    };
    for (const Case& c : cases) {
        const TraceEntry entry{0, 0, c.outcome, c.frame, c.reply};
        EXPECT_EQ(Trace::outcomeText(entry), c.text) << c.frame.toStdString();
    }
}

TEST(TraceText, AnExchangeIsTwoRowsTimedFromTheWriteAndTheReply)
{
    // Ended at 10:00:00.250 local time after 12.5 ms: sent at .238 (whole milliseconds).
    const QDateTime end(QDate(2024, 5, 6), QTime(10, 0, 0, 250));
    // A frame row has an empty outcome column; only the reply row carries the outcome.
    const TraceEntry entry{end.toMSecsSinceEpoch(), 12500, Outcome::Ok, "$WC15C5\r", "$\x06\r"};
    EXPECT_EQ(Trace::rowLine(entry, 0), "10:00:00.238\t->\tWriteControlRegister\t$WC15C5\\r\t");
    EXPECT_EQ(Trace::rowLine(entry, 1), "10:00:00.250\t<-\tWriteControlRegister\t$\\x06\\r\tACK");

    // A busy exchange took no time, so both rows show the end time. Its frame row reads "not sent"
    // and its reply row has no bytes.
    const TraceEntry busy{end.toMSecsSinceEpoch(), 0, Outcome::Busy, "$RC1E\r", {}};
    EXPECT_EQ(Trace::rowLine(busy, 0), "10:00:00.250\t->\tReadControlRegister\t$RC1E\\r\tnot sent");
    EXPECT_EQ(Trace::rowLine(busy, 1), "10:00:00.250\t<-\tReadControlRegister\t\tbusy");
}
