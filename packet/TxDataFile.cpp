/*
 * Splits the text into lines and turns each of the first TxDataSize lines into an optional byte,
 * only counting any lines after them; applyTxData then copies only the bytes that parsed.
 */
#include "packet/TxDataFile.h"

#include "packet/PayloadTables.h"

namespace Tavrik::Packet {

TxDataParse parseTxData(QByteArrayView text, bool truncated)
{
    TxDataParse result;
    qsizetype start = 0;
    int lines = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        // Scans to the next CR or LF, or to the end of the text.
        while (end < size && text[end] != '\r' && text[end] != '\n')
            ++end;
        const bool ended = end < size;
        // A truncated text's last line with no line end is neither counted nor parsed.
        if (!ended && truncated)
            break; // the line may go on beyond the text we have
        ++lines;
        if (lines <= TxDataSize)
            result.bytes.push_back(hexByte(text.sliced(start, end - start)));
        else
            ++result.ignoredLines;
        // A CR, a CR LF pair and a lone LF each end one line; "1\r\n2" gives two lines, while
        // "1\n" gives one because the loop stops at the end of the text.
        start = end;
        if (start < size && text[start] == '\r')
            ++start;
        else if (start < size) {
            ++start; // LF
            continue;
        }
        if (start < size && text[start] == '\n')
            ++start; // CR LF
    }
    // A truncated text is still complete once TxDataSize lines have been counted.
    result.complete = !truncated || lines >= TxDataSize;
    return result;
}

void applyTxData(const TxDataParse& parse, std::array<quint8, TxDataSize>& buffer)
{
    for (size_t i = 0; i < parse.bytes.size() && i < buffer.size(); ++i)
        if (parse.bytes[i])
            buffer[i] = *parse.bytes[i];
}

} // namespace Tavrik::Packet
