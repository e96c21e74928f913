// Frame bytes and reply parsing of every board command.
#include "link/Frames.h"

#include <gtest/gtest.h>

#include <array>

using namespace Tavrik::Link;

namespace {

// One table row: a description for the failure message, the frame built by Frames, and the exact
// bytes expected.
struct FrameCase
{
    const char* what;
    QByteArray frame;
    QByteArray expected;
};

} // namespace

TEST(Frames, EveryCommandHasItsExactBytes)
{
    const std::array<quint8, 2> fep{0x2C, 0x01};
    std::array<quint8, 16> sixteen{};
    // Only the low byte of each value goes out: 0x1A5 gives A5, -1 gives FF and 0x7F stays 7F.
    const std::array<int, 3> burst{0x1A5, -1, 0x7F};
    const FrameCase cases[] = {
        {"write register", Frames::writeControlRegister(0x0B, 0x5A), "$WC0B005A\r"},
        {"address 0x0A keeps both digits", Frames::writeControlRegister(0x0A, 0x00F5), "$WC0A00F5\r"},
        {"12-bit FIFO end pointer", Frames::writeControlRegister(0x03, 0x0FFF), "$WC030FFF\r"},
        {"read register", Frames::readControlRegister(0x1E), "$RC1E\r"},
        {"read bytes", Frames::readBytesRegister(0x05, 8), "$RB0508\r"},
        {"write bytes", Frames::writeBytesRegister(0x03, fep), "$WB03022C01\r"},
        {"write zero bytes", Frames::writeBytesRegister(0x05, std::span<const quint8>()), "$WB0500\r"},
        {"burst form takes low bytes", Frames::writeBytesRegister(0x20, burst), "$WB2003A5FF7F\r"},
        {"strobe", Frames::writeStrobeCommand(0x52), "$WS52\r"},
        {"reset", Frames::resetRadio(), "$S0\r"},
        {"probe", Frames::testDevice(), "$T\r"},
        {"device id", Frames::sendDeviceID(5), "$D5\r"},
        {"device id above 9", Frames::sendDeviceID(12), "$DC\r"},
        {"OTP", Frames::programOTP(0x3C), "$WP3C\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.frame, c.expected) << c.what;
    // 16 bytes give "$WB" (3) + address (2) + count (2) + 32 digits + CR (1) = 40.
    EXPECT_EQ(Frames::writeBytesRegister(0x05, sixteen).size(), 40);
}

// '$' must come first and the echo second; bytes after the CR are ignored, and one byte or an
// empty reply is not enough.
TEST(Frames, AcknowledgementNeedsDollarAndEcho)
{
    EXPECT_TRUE(Frames::isAcknowledged(QByteArray("$\x06\r")));
    EXPECT_TRUE(Frames::isAcknowledged(QByteArray("$\x06\r\x01\x02")));
    EXPECT_FALSE(Frames::isAcknowledged(QByteArray("$\x15\r")));
    EXPECT_FALSE(Frames::isAcknowledged(QByteArray("$")));
    EXPECT_FALSE(Frames::isAcknowledged(QByteArray("#\x06\r")));
    EXPECT_FALSE(Frames::isAcknowledged(QByteArray()));
}

// isRefusal needs '$' and a second byte that differs from the echo it is given. isReadRefusal
// takes only \x15 there, so "$\x07\r" and "$0" refuse an acknowledged command but not a read.
TEST(Frames, ARefusalIsDollarAndAnotherByteThanTheEcho)
{
    const struct
    {
        QByteArray reply;
        char echo;
        bool refusal;     // to an acknowledged command
        bool readRefusal; // to a read
    } cases[] = {
        {"$\x15\r", Frames::Ack, true, true},
        {"$\x15", Frames::Ack, true, true},
        {"$\x07\r", Frames::Ack, true, false},
        {"$0", Frames::Ack, true, false},
        {"$\x06\r", Frames::Ack, false, false},
        {"$\x07\r", 0x07, false, false}, // the echo the link expects now
        {"$\x06\r", 0x07, true, false},
        {"$", Frames::Ack, false, false},
        {"#\x15\r", Frames::Ack, false, false},
        {"", Frames::Ack, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Frames::isRefusal(c.reply, c.echo), c.refusal) << c.reply.toHex().constData();
        EXPECT_EQ(Frames::isReadRefusal(c.reply), c.readRefusal) << c.reply.toHex().constData();
    }
}

// Only '$', exactly four hex digits and CR are taken, in either letter case; anything after the CR
// is ignored.
TEST(Frames, ReadRegisterTakesOnlyTheExactShapeOfAReadReply)
{
    struct Case
    {
        QByteArray reply;
        bool ok;
        qint32 value;
    };
    const Case cases[] = {
        {"$009C\r", true, 156},
        {"$0fff\r", true, 4095},         // lower-case digits read as upper case
        {"$0FFF\r\x06\x01", true, 4095}, // what follows the CR is not examined
        {"$009", false, 0},               // half a reply is no value
        {"$009C", false, 0},              // the full reply ends with CR
        {"#009C\r", false, 0},
        {"$009C\n", false, 0},
        {"$\x06\r$\x06\r", false, 0},     // two acknowledgements are six bytes, yet no value
        {"$\x06" "09C\r", false, 0},
        {"$00G1\r", false, 0},             // AHex would read G as 0: the reply is refused instead
        {"$ 9C0\r", false, 0},
        {"$0009C\r", false, 0},            // five digits
        {"$09C\r\r", false, 0},            // three digits
        {QByteArray("$00\0" "0\r", 6), false, 0},
    };
    for (const Case& c : cases) {
        // 7 is a sentinel; parseReadControl writes the value only on success.
        qint32 value = 7;
        EXPECT_EQ(Frames::parseReadControl(c.reply, value), c.ok) << c.reply.toHex().constData();
        EXPECT_EQ(value, c.ok ? c.value : 7) << "a failed read keeps the previous value";
    }
}

// A four-byte read must be '$', eight hex digits and CR. A short or long reply, a missing CR or a
// non-hex digit fails and leaves the array as it was.
TEST(Frames, ReadBytesTakesExactlyTwoDigitsPerByteThenCr)
{
    std::array<quint8, 4> bytes{9, 9, 9, 9};
    EXPECT_TRUE(Frames::parseReadBytes("$01A0FF7e\r", bytes));
    EXPECT_EQ(bytes, (std::array<quint8, 4>{0x01, 0xA0, 0xFF, 0x7E}));

    for (const QByteArray& reply : {QByteArray("$01A0FF\r"), QByteArray("$01A0FF7E"), QByteArray("$01A0FF7E0\r"),
                                    QByteArray("$01A0FG7E\r"), QByteArray("$\x06\r$\x06\r$\x06\r")}) {
        std::array<quint8, 4> kept{9, 9, 9, 9};
        EXPECT_FALSE(Frames::parseReadBytes(reply, kept)) << reply.toHex().constData();
        EXPECT_EQ(kept, (std::array<quint8, 4>{9, 9, 9, 9}));
    }
    // 8 bytes give 1 ('$') + 16 digits + 1 (CR) = 18.
    EXPECT_EQ(Frames::readBytesReplyLength(8), 18);

    // No byte: "$" and CR; the largest transfer fills all 65 bytes.
    EXPECT_TRUE(Frames::parseReadBytes("$\r", std::span<quint8>()));
    EXPECT_FALSE(Frames::parseReadBytes("$\x06", std::span<quint8>()));
    std::array<quint8, Frames::MaxByteCount + 1> all{};
    const QByteArray full = "$" + QByteArray(2 * Frames::MaxByteCount, 'C') + "\r";
    // The full transfer is parsed into the first MaxByteCount entries; each "CC" pair gives 0xCC.
    EXPECT_TRUE(Frames::parseReadBytes(full, std::span(all).first(Frames::MaxByteCount)));
    EXPECT_EQ(all[Frames::MaxByteCount - 1], 0xCC);
    EXPECT_FALSE(Frames::parseReadBytes("$" + QByteArray(2 * (Frames::MaxByteCount + 1), 'C') + "\r", all))
        << "more bytes than a transfer holds";
}
