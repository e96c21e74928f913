#pragma once
// The TX data file as data: one hex byte per line, read into the TX data buffer. A pure reading of
// the file's bytes; opening the file belongs to the FIFO transfer.
#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

namespace Tavrik::Packet {

// Bytes of the TX data buffer, and so the lines of a file that count.
inline constexpr int TxDataSize = 1025;

struct TxDataParse
{
    // One entry per counted line, in order: the byte of the line, or nothing when the line's value
    // exceeds 255 (the buffer keeps its byte there).
    std::vector<std::optional<quint8>> bytes;
    // Lines after the last counted one, which are read and ignored.
    int ignoredLines = 0;
    // Whether the text held every counted line whole (false: it ended inside the first TxDataSize
    // lines, so a longer text could give more bytes).
    bool complete = true;
};

// Lines end with CR LF, LF or CR; the end of the text ends the last line (an empty last line after a
// line end is no line). Each line is one byte as hex digits, upper or lower case: "0x" in front is
// harmless, an empty line gives 0, any character that is no hex digit counts as a zero digit.
// A text of more than TxDataSize lines gives TxDataSize entries. truncated: the text is the start of
// a longer file, so its last line may be cut (it is counted only when TxDataSize lines precede it).
TxDataParse parseTxData(QByteArrayView text, bool truncated = false);

// Writes the parsed bytes into the buffer from its start; lines without a byte leave theirs.
void applyTxData(const TxDataParse& parse, std::array<quint8, TxDataSize>& buffer);

} // namespace Tavrik::Packet
