// The PN9 period and the sequence table, and how a byte of hex text is read.
#include "packet/PayloadTables.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>

using namespace Tavrik::Packet;

TEST(PayloadTables, Pn9IsOnePeriodThenAZeroPadBit)
{
    const QStringList table = pn9Table();
    ASSERT_EQ(table.size(), 64);
    EXPECT_EQ(table.mid(0, 8), (QStringList{"FF", "83", "DF", "17", "32", "09", "4E", "D1"}));
    EXPECT_EQ(table.mid(14, 6), (QStringList{"C4", "C4", "40", "21", "18", "4E"}));
    EXPECT_EQ(table.mid(60), (QStringList{"ED", "9A", "1D", "E0"}));
    // A period holds 256 ones and 255 zeros; the pad bit adds one more zero.
    int ones = 0;
    for (const quint8 byte : pn9Sequence())
        ones += std::popcount(byte);
    EXPECT_EQ(ones, 256);
}

TEST(PayloadTables, SequenceTableRepeatsEachDigit)
{
    const QStringList table = seqTable();
    ASSERT_EQ(table.size(), 16);
    EXPECT_EQ(table.first(), QStringLiteral("00"));
    EXPECT_EQ(table.at(10), QStringLiteral("AA"));
    EXPECT_EQ(table.last(), QStringLiteral("FF"));
}

TEST(PayloadTables, HexByteReadsDigitsAndRefusesValuesAbove255)
{
    const struct
    {
        const char* text;
        std::optional<quint8> byte;
    } cases[] = {
        {"", 0},          {"5", 5},          {"ab", 0xAB},          {"0xAB", 0xAB},     {"zz", 0},
        {"FF", 0xFF},     {"100", {}},       {"AB ", {}},           {"1 ", 0x10},       {"0000000000000000005", 5},
        // Digits that would wrap a 64-bit number back into a byte stay refused.
        {"100000000000000000AB", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hexByte(QByteArrayView(c.text)), c.byte) << c.text;
        EXPECT_EQ(hexByte(QString::fromLatin1(c.text)), c.byte) << c.text;
    }
    EXPECT_EQ(hexByte(QStringLiteral("\u00e9A")), quint8(0x0A)) << "a character beyond ASCII counts as 0";
}
