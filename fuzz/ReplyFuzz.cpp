// libFuzzer target for the judging of board replies: the first input byte is the echo byte and
// (modulo 66) the byte count of a multi-byte read, the rest is the reply. Whatever the bytes, a
// read succeeds exactly for "$", the right number of hex digits and CR, gives the value of those
// digits, and leaves its target untouched when it fails; an acknowledgement is "$" and the echo,
// and no acknowledgement ever passes for a read value or a refusal.
#include "link/Frames.h"

#include <array>
#include <cstdint>
#include <cstdlib>

using namespace Tavrik::Link;

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The reference shape of a read reply with `digits` hex digits.
bool readShape(const QByteArray& reply, int digits)
{
    if (reply.size() < digits + 2 || reply[0] != '$' || reply[digits + 1] != '\r')
        return false;
    for (int i = 1; i <= digits; ++i)
        if (hexValue(reply[i]) < 0)
            return false;
    return true;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkReadControl(const QByteArray& reply)
{
    constexpr qint32 untouched = -12345;
    qint32 value = untouched;
    const bool ok = Frames::parseReadControl(reply, value);
    require(ok == readShape(reply, 4));
    if (!ok) {
        require(value == untouched);
        return;
    }
    qint32 expected = 0;
    for (int i = 1; i <= 4; ++i)
        expected = expected * 16 + hexValue(reply[i]);
    require(value == expected);
}

void checkReadBytes(const QByteArray& reply, int count)
{
    std::array<quint8, Frames::MaxByteCount> bytes;
    bytes.fill(0xA5);
    const auto target = std::span(bytes).first(size_t(count));
    const bool ok = Frames::parseReadBytes(reply, target);
    require(ok == readShape(reply, 2 * count));
    for (int i = 0; i < count; ++i) {
        const int expected = ok ? 16 * hexValue(reply[2 * i + 1]) + hexValue(reply[2 * i + 2]) : 0xA5;
        require(bytes[size_t(i)] == expected);
    }
    for (size_t i = size_t(count); i < bytes.size(); ++i)
        require(bytes[i] == 0xA5);  // nothing past the count is written
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char echo = char(data[0]);
    const int count = data[0] % (Frames::MaxByteCount + 1);
    const QByteArray reply(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const bool acknowledged = Frames::isAcknowledged(reply);
    require(acknowledged == (reply.size() >= 2 && reply[0] == '$' && reply[1] == Frames::Ack));
    require(Frames::isAcknowledged(reply, echo) == (reply.size() >= 2 && reply[0] == '$' && reply[1] == echo));
    // A refusal is exactly the other answers that start with "$": never an acknowledgement.
    require(Frames::isRefusal(reply, echo) == (reply.size() >= 2 && reply[0] == '$' && reply[1] != echo));
    require(!(Frames::isRefusal(reply, echo) && Frames::isAcknowledged(reply, echo)));

    checkReadControl(reply);
    checkReadBytes(reply, count);
    if (acknowledged) {
        qint32 value = 0;
        std::array<quint8, Frames::MaxByteCount> bytes{};
        require(!Frames::parseReadControl(reply, value));
        require(!Frames::parseReadBytes(reply, std::span(bytes).first(size_t(count))));
    }
    return 0;
}
