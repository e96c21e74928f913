#pragma once
// Hex and base-2 text conversions shared by the link, the register views and the hex entry boxes.
#include <QByteArray>
#include <QString>

#include <span>

namespace Tavrik::Link {

// A nibble 0..15 as its upper-case hex digit.
char ascii(int nibble);
// Hex text to number: upper-cased, each character multiplies by 16 and adds its digit value;
// a character that is no hex digit adds nothing. Empty text gives 0.
qint64 AHex(QStringView text);
qint64 AHex(QByteArrayView text);
// Base-2 digits, most significant first, no leading zeros; 0 gives "".
QString dec2bin(qint64 value);
// dec2bin padded on the left with "0" to width digits.
QString binaryText(qint64 value, int width);
// Upper-case hex digits of value, zero-padded to digits characters.
QString hexDigits(qint64 value, int digits);
// Bytes as the logs list them: "0xA0, 0x0F, " (every byte followed by ", ").
QString byteList(std::span<const quint8> bytes);
// The key filter of the hex entry boxes: returns the key to apply or 0 to drop it.
int hexKeyFilter(int key, bool allowSpace = false);

} // namespace Tavrik::Link
