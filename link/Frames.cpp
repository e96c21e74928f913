/*
 * Builds each command frame as "$", a command code, its arguments as fixed-width hex digits and
 * CR. Acknowledgements are judged by the first two reply bytes, and read replies by the shape that
 * hasReadShape checks. Parsing writes its output only after the whole shape has passed, so a
 * failed parse leaves the caller's value or bytes as they were.
 */
#include "link/Frames.h"

#include "link/HexText.h"

namespace Tavrik::Link::Frames {

namespace {

// Writes the low `digits` nibbles of value, most significant first, and drops higher bits.
// Example: value 0x1A3 with 2 digits uses shifts 4 and 0, giving the nibbles 0xA and 0x3.
void appendHex(QByteArray& frame, int value, int digits)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        frame.append(ascii((value >> shift) & 0x0F));
}

QByteArray frame(const char* command)
{
    QByteArray f;
    f.reserve(16);
    f.append(Start);
    f.append(command);
    return f;
}

int digit(const QByteArray& reply, int position)
{
    // Converts one character through AHex; the shape check has already made sure it is a hex
    // digit.
    return int(AHex(QByteArrayView(reply).sliced(position, 1)));
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The shape of a read reply: "$", exactly `digits` hex digits, CR. What follows the CR is not
// examined; an acknowledgement ("$", 0x06) or a reply cut short is no read reply.
bool hasReadShape(const QByteArray& reply, int digits)
{
    // A negative digit count fails at once. Example: for ReadControlReplyLength 6 the count is 4,
    // so positions 1 to 4 must be hex digits and position 5 must be CR.
    if (digits < 0 || reply.size() < digits + 2 || reply.at(0) != Start || reply.at(digits + 1) != Cr)
        return false;
    for (int i = 1; i <= digits; ++i)
        if (!isHexDigit(reply.at(i)))
            return false;
    return true;
}

} // namespace

QByteArray writeControlRegister(int address, int value)
{
    QByteArray f = frame("WC");
    appendHex(f, address, 2);
    appendHex(f, value, 4);
    f.append(Cr);
    return f;
}

QByteArray readControlRegister(int address)
{
    QByteArray f = frame("RC");
    appendHex(f, address, 2);
    f.append(Cr);
    return f;
}

QByteArray readBytesRegister(int address, int count)
{
    QByteArray f = frame("RB");
    appendHex(f, address, 2);
    appendHex(f, count, 2);
    f.append(Cr);
    return f;
}

QByteArray writeBytesRegister(int address, std::span<const quint8> data)
{
    QByteArray f = frame("WB");
    appendHex(f, address, 2);
    appendHex(f, int(data.size()), 2);
    for (const quint8 byte : data)
        appendHex(f, byte, 2);
    f.append(Cr);
    return f;
}

QByteArray writeBytesRegister(int address, std::span<const int> values)
{
    QByteArray f = frame("WB");
    appendHex(f, address, 2);
    appendHex(f, int(values.size()), 2);
    for (const int value : values)
        appendHex(f, value & 0xFF, 2);
    f.append(Cr);
    return f;
}

QByteArray writeStrobeCommand(int code)
{
    QByteArray f = frame("WS");
    appendHex(f, code, 2);
    f.append(Cr);
    return f;
}

QByteArray resetRadio()
{
    return frame("S0").append(Cr);
}

QByteArray testDevice()
{
    return frame("T").append(Cr);
}

QByteArray sendDeviceID(int id)
{
    QByteArray f = frame("D");
    // The id is sent as the single character that ascii gives for it, not as fixed-width hex like
    // the other arguments.
    f.append(ascii(id));
    f.append(Cr);
    return f;
}

QByteArray programOTP(int value)
{
    QByteArray f = frame("WP");
    appendHex(f, value, 2);
    f.append(Cr);
    return f;
}

bool isAcknowledged(const QByteArray& reply, char echo)
{
    return reply.size() >= 2 && reply.at(0) == Start && reply.at(1) == echo;
}

bool isRefusal(const QByteArray& reply, char echo)
{
    // Any byte after "$" other than the echo counts as a refusal, so isAcknowledged and isRefusal
    // never both hold for one reply and echo.
    return reply.size() >= 2 && reply.at(0) == Start && reply.at(1) != echo;
}

bool isReadRefusal(const QByteArray& reply)
{
    return reply.size() >= 2 && reply.at(0) == Start && reply.at(1) == Nak;
}

bool parseReadControl(const QByteArray& reply, qint32& value)
{
    if (!hasReadShape(reply, ReadControlReplyLength - 2))
        return false;
    // Example: "$01A3\r" gives 0*4096 + 1*256 + 10*16 + 3 = 419.
    value = digit(reply, 1) * 4096 + digit(reply, 2) * 256 + digit(reply, 3) * 16 + digit(reply, 4);
    return true;
}

bool parseReadBytes(const QByteArray& reply, std::span<quint8> bytes)
{
    const int count = int(bytes.size());
    // Byte i is built from the digits at positions 2i+1 and 2i+2. Example: "$0AFF\r" with count 2
    // gives 0x0A and 0xFF.
    if (count > MaxByteCount || !hasReadShape(reply, 2 * count))
        return false;
    for (int i = 0; i < count; ++i)
        bytes[size_t(i)] = quint8(16 * digit(reply, 2 * i + 1) + digit(reply, 2 * i + 2));
    return true;
}

} // namespace Tavrik::Link::Frames
