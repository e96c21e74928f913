// libFuzzer target for the TX data file reader: any bytes give at most 1025 bytes, written out one
// per line they read back the same, and the start of the text never disagrees with the whole.
#include "packet/TxDataFile.h"

#include <cstdint>
#include <cstdlib>

using namespace Tavrik::Packet;

namespace {

// The bytes as a file: two digits for a byte, three for a line that keeps its byte.
QByteArray written(const TxDataParse& parse)
{
    QByteArray text;
    for (const auto& byte : parse.bytes)
        text += byte ? QByteArray::number(*byte, 16).rightJustified(2, '0') + "\r\n" : QByteArray("100\n");
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const TxDataParse parsed = parseTxData(text);
    if (parsed.bytes.size() > size_t(TxDataSize) || !parsed.complete)
        std::abort();
    if (parsed.ignoredLines > 0 && parsed.bytes.size() != size_t(TxDataSize))
        std::abort();
    const TxDataParse again = parseTxData(written(parsed));
    if (again.bytes != parsed.bytes)
        std::abort();

    // A start of the text, read as the start of a longer file: its lines are the first lines of the whole.
    const TxDataParse start = parseTxData(text.first(qsizetype(size / 2)), true);
    if (start.bytes.size() > parsed.bytes.size()
        || !std::equal(start.bytes.begin(), start.bytes.end(), parsed.bytes.begin()))
        std::abort();
    if (start.complete && start.bytes != parsed.bytes)
        std::abort();
    return 0;
}
