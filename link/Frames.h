#pragma once
// The board's command frames and the judging and parsing of its replies, as pure functions.
#include <QByteArray>

#include <span>

namespace Tavrik::Link::Frames {

inline constexpr char Start = '$';
inline constexpr char Cr = '\r';
inline constexpr char Ack = 0x06;
inline constexpr char Nak = 0x15;
// Room of the multi-byte transfer buffer: no transfer carries more bytes.
inline constexpr int MaxByteCount = 65;

QByteArray writeControlRegister(int address, int value);
QByteArray readControlRegister(int address);
QByteArray readBytesRegister(int address, int count);
QByteArray writeBytesRegister(int address, std::span<const quint8> data);
// The burst form: the data bytes are the low 8 bits of each value.
QByteArray writeBytesRegister(int address, std::span<const int> values);
QByteArray writeStrobeCommand(int code);
QByteArray resetRadio();
QByteArray testDevice();
QByteArray sendDeviceID(int id);
QByteArray programOTP(int value);

// Reply lengths awaited by the read frames.
inline constexpr int ReadControlReplyLength = 6;
constexpr int readBytesReplyLength(int count) { return 2 * count + 2; }

// "$" then the expected echo byte.
bool isAcknowledged(const QByteArray& reply, char echo = Ack);
// The board's no to an acknowledged command: "$" then another byte than the expected echo.
bool isRefusal(const QByteArray& reply, char echo = Ack);
// The board's no to a read: "$" then NAK (a read reply carries digits, never an echo).
bool isReadRefusal(const QByteArray& reply);
// "$", the four value digits and CR; any other reply (short, an acknowledgement, a character that
// is no hex digit) fails and leaves value untouched. Bytes after the CR are not examined.
bool parseReadControl(const QByteArray& reply, qint32& value);
// "$", 2 x count digits (count = bytes.size(), at most MaxByteCount) and CR; any other reply fails
// and leaves bytes untouched.
bool parseReadBytes(const QByteArray& reply, std::span<quint8> bytes);

} // namespace Tavrik::Link::Frames
