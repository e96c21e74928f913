// The TX data file read as data: line ends, the byte of each line, the lines that count.
#include "packet/TxDataFile.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Tavrik::Packet;

namespace {

using Bytes = std::vector<std::optional<quint8>>;

QByteArray lines(int count, const char* line, const char* end = "\r\n")
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray(line) + end;
    return text;
}

} // namespace

TEST(TxDataFile, EachLineIsOneByte)
{
    const struct
    {
        const char* text;
        Bytes bytes;
    } cases[] = {
        {"12\r\n0xAB\r\nab\r\n\r\n", {0x12, 0xAB, 0xAB, 0x00}},
        {"12\n34\n", {0x12, 0x34}},
        {"12\r34\r", {0x12, 0x34}},
        {"12\r\n34", {0x12, 0x34}},
        {"\n\n", {0x00, 0x00}},
        {"\r\r\n", {0x00, 0x00}},
        // Three digits, a blank after two digits: the byte stays as it was.
        {"123\r\nAB \r\n7\r\n", {std::nullopt, std::nullopt, 0x07}},
        {"G1\r\n", {0x01}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const TxDataParse parsed = parseTxData(QByteArrayView(c.text));
        EXPECT_EQ(parsed.bytes, c.bytes) << QByteArray(c.text).toPercentEncoding().toStdString();
        EXPECT_EQ(parsed.ignoredLines, 0);
        EXPECT_TRUE(parsed.complete);
    }
}

TEST(TxDataFile, LinesAfterThe1025thAreIgnored)
{
    const TxDataParse parsed = parseTxData(lines(TxDataSize, "5A") + lines(3, "FF"));
    ASSERT_EQ(parsed.bytes.size(), size_t(TxDataSize));
    EXPECT_EQ(parsed.bytes.back(), quint8(0x5A));
    EXPECT_EQ(parsed.ignoredLines, 3);
}

TEST(TxDataFile, TheStartOfALongerFileCountsOnlyWholeLines)
{
    // The cut falls inside the third line: two lines are sure, so the start is not enough.
    const TxDataParse shortStart = parseTxData("12\r\n34\r\n5", true);
    EXPECT_EQ(shortStart.bytes, (Bytes{0x12, 0x34}));
    EXPECT_FALSE(shortStart.complete);
    // Every counted line is whole: the start stands for the file.
    const TxDataParse enough = parseTxData(lines(TxDataSize, "01") + "123456", true);
    EXPECT_EQ(enough.bytes.size(), size_t(TxDataSize));
    EXPECT_TRUE(enough.complete);
}

TEST(TxDataFile, ApplyingKeepsTheBytesOfRefusedLines)
{
    std::array<quint8, TxDataSize> buffer{};
    buffer.fill(0x77);
    applyTxData(parseTxData("01\r\n100\r\n03\r\n"), buffer);
    EXPECT_EQ(buffer[0], 0x01);
    EXPECT_EQ(buffer[1], 0x77);
    EXPECT_EQ(buffer[2], 0x03);
    EXPECT_EQ(buffer[3], 0x77);
}
