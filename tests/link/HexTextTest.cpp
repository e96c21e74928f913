// Hex and base-2 conversions and the hex key filter.
#include "link/HexText.h"

#include <gtest/gtest.h>

using namespace Tavrik::Link;

// Characters that are no hex digit count as a zero digit instead of stopping the parse: "G1" gives
// 1, "1G" gives 16, " 1" gives 1, and "" gives 0. The QString and byte-view forms agree.
TEST(HexText, AHexFollowsTheDigitRule)
{
    const struct
    {
        const char* text;
        qint64 value;
    } cases[] = {{"1f", 31}, {"", 0}, {"G1", 1}, {"1G", 16}, {"FF", 255}, {"0fff", 4095}, {" 1", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(AHex(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(AHex(QByteArrayView(c.text)), c.value) << c.text;
    }
}

TEST(HexText, AsciiGivesUpperCaseDigits)
{
    EXPECT_EQ(ascii(0), '0');
    EXPECT_EQ(ascii(9), '9');
    EXPECT_EQ(ascii(10), 'A');
    EXPECT_EQ(ascii(15), 'F');
}

// Zero gives an empty string; binaryText pads to the given width.
TEST(HexText, Dec2binHasNoLeadingZeros)
{
    EXPECT_EQ(dec2bin(0), QString());
    EXPECT_EQ(dec2bin(2), QStringLiteral("10"));
    EXPECT_EQ(dec2bin(5), QStringLiteral("101"));
    EXPECT_EQ(binaryText(0, 3), QStringLiteral("000"));
    EXPECT_EQ(binaryText(0x41, 8), QStringLiteral("01000001"));
}

// Hex letters are upper-cased, digits and the control code 8 pass, and everything else becomes 0.
// A space passes only when the second argument is true.
TEST(HexText, KeyFilterPassesHexUpperCasesAndDropsTheRest)
{
    EXPECT_EQ(hexKeyFilter('c'), 'C');
    EXPECT_EQ(hexKeyFilter('g'), 0);
    EXPECT_EQ(hexKeyFilter('7'), '7');
    EXPECT_EQ(hexKeyFilter('F'), 'F');
    EXPECT_EQ(hexKeyFilter(8), 8);
    EXPECT_EQ(hexKeyFilter(' '), 0);
    EXPECT_EQ(hexKeyFilter(' ', true), ' ');
    EXPECT_EQ(hexKeyFilter('-'), 0);
}
