#pragma once
// The fixed payload tables of the packet test: one period of PN9 and the sixteen sequence bytes.
#include <QStringList>

#include <array>
#include <optional>

namespace Tavrik::Packet {

inline constexpr int Pn9Bytes = 64;
inline constexpr int SeqEntries = 16;

// One full period of PN9 (x^9 + x^5 + 1, register seeded with all ones, bits packed most significant
// first), 511 bits, then one 0 bit: 64 bytes from FF 83 DF 17 to ED 9A 1D E0.
std::array<quint8, Pn9Bytes> pn9Sequence();
// The same bytes as two upper-case hex digits each.
QStringList pn9Table();
// "00", "11", ... "FF".
QStringList seqTable();

// A byte of hex text as the payload boxes and the TX data file read it: each character multiplies by
// 16 and adds its digit value (a character that is no hex digit adds nothing; empty text gives 0).
// Nothing when the value exceeds 255, however long the text is.
std::optional<quint8> hexByte(QStringView text);
std::optional<quint8> hexByte(QByteArrayView text);

} // namespace Tavrik::Packet
