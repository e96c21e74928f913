#include "packet/PayloadTables.h"

#include "link/HexText.h"

namespace Tavrik::Packet {

namespace {

char16_t code(QChar c)
{
    return c.unicode();
}

char16_t code(char c)
{
    return char16_t(quint8(c));
}

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 0;
}

template<class Chars>
std::optional<quint8> parseByte(const Chars& text)
{
    // Once above 255 the value only grows: the text is no byte.
    int value = 0;
    for (const auto c : text) {
        value = value * 16 + digitValue(code(c));
        if (value > 0xFF)
            return std::nullopt;
    }
    return quint8(value);
}

} // namespace

std::array<quint8, Pn9Bytes> pn9Sequence()
{
    std::array<quint8, Pn9Bytes> bytes{};
    // Stage 1 is bit 8, stage 9 bit 0: the output is stage 9, and stages 9 and 5 feed stage 1.
    unsigned state = 0x1FF;
    constexpr int PeriodBits = 511;
    for (int bit = 0; bit < PeriodBits; ++bit) {
        const unsigned out = state & 1u;
        const unsigned feedback = (state ^ (state >> 4)) & 1u;
        state = (state >> 1) | (feedback << 8);
        if (out)
            bytes[size_t(bit / 8)] |= quint8(0x80u >> (bit % 8));
    }
    // The 512th bit, the pad, stays 0.
    return bytes;
}

QStringList pn9Table()
{
    QStringList table;
    for (const quint8 byte : pn9Sequence())
        table << Link::hexDigits(byte, 2);
    return table;
}

QStringList seqTable()
{
    QStringList table;
    for (int i = 0; i < SeqEntries; ++i)
        table << Link::hexDigits(i * 0x11, 2);
    return table;
}

std::optional<quint8> hexByte(QStringView text)
{
    return parseByte(text);
}

std::optional<quint8> hexByte(QByteArrayView text)
{
    return parseByte(text);
}

} // namespace Tavrik::Packet
