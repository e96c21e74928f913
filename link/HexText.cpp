/*
 * Converts between numbers and hex or base-2 text for display and entry. Parsing folds each
 * character into a running value, and formatting uses Qt's number-to-text conversion with left
 * padding. The helpers share no state and may be called in any order.
 */
#include "link/HexText.h"

namespace Tavrik::Link {

namespace {

// Maps one character to its digit value. Lower-case a..f is first shifted by 32 to upper case, and
// any other character counts as 0, so "1G" parses as 1*16+0 = 0x10.
int digitValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        c -= 32;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

template<class Chars>
qint64 parseHex(const Chars& text)
{
    // Unsigned arithmetic: an over-long text wraps instead of overflowing.
    quint64 value = 0;
    for (const auto c : text)
        value = value * 16u + quint64(digitValue(int(c)));
    return qint64(value);
}

} // namespace

char ascii(int nibble)
{
    // Only the low four bits count, so 0x1A gives 'A'.
    nibble &= 0x0F;
    return nibble <= 9 ? char('0' + nibble) : char('A' + nibble - 10);
}

qint64 AHex(QStringView text)
{
    quint64 value = 0;
    for (const QChar c : text)
        value = value * 16u + quint64(c.unicode() < 128 ? digitValue(c.unicode()) : 0);
    return qint64(value);
}

qint64 AHex(QByteArrayView text)
{
    return parseHex(text);
}

QString dec2bin(qint64 value)
{
    QString digits;
    for (quint64 v = quint64(value); v != 0; v >>= 1)
        digits.prepend(QLatin1Char((v & 1u) ? '1' : '0'));
    return digits;
}

QString binaryText(qint64 value, int width)
{
    return dec2bin(value).rightJustified(width, QLatin1Char('0'));
}

QString hexDigits(qint64 value, int digits)
{
    return QString::number(quint64(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString byteList(std::span<const quint8> bytes)
{
    QString line;
    for (const quint8 byte : bytes)
        line += QStringLiteral("0x") + hexDigits(byte, 2) + QStringLiteral(", ");
    return line;
}

int hexKeyFilter(int key, bool allowSpace)
{
    if (key == 8 || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F'))
        return key;
    if (key >= 'a' && key <= 'f')
        return key - 32;
    if (allowSpace && key == ' ')
        return key;
    return 0;
}

} // namespace Tavrik::Link
