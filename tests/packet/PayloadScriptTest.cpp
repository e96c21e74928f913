// The "Packet Control" page driven by scripts: its start-up choices, the length rules, the ID length
// and CRC choices with their Code I and Code II fields, and the patterns.
#include "ScriptHarness.h"
#include "packet/PayloadTables.h"

#include <gtest/gtest.h>

using Tavrik::Testing::ScriptHarness;

namespace {

// Same reduction to values as in the FIFO tests; box lines stay whole.
QStringList values(const QStringList& output)
{
    QStringList result;
    for (const QString& line : output)
        result << (line.startsWith(QLatin1String("box:")) ? line : line.section(QLatin1Char('='), 1));
    return result;
}

// Matches the box's own format, each byte followed by a blank: {"FF", "83"} gives "FF 83 ".
QString boxOf(const QStringList& bytes)
{
    return bytes.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

QString repeatedBox(const char* byte, int count)
{
    QStringList bytes;
    for (int i = 0; i < count; ++i)
        bytes << QString::fromLatin1(byte);
    return boxOf(bytes);
}

} // namespace

// No scan: these are the start-up values. The end pointer 63 is the length 64 less one, and
// Combo_Code1(2) of 3 goes with the eight-byte ID.
TEST(PayloadScript, StartsWithTheDefaultsAndAFullPn9Payload)
{
    ScriptHarness harness;
    const auto result = harness.run(R"(
print Combo_PacketID:text
print Text_ID(7)
print Text_ID(0)
print Text_ID(0):enabled
print Text_PayloadLength
print Combo_PayloadData:text
print Combo_CRCFiltering:text
print Text_FillValue
print Text_FillValue:enabled
print Text_ACKPayload(0)
print Text_ACKPayload(3)
print Text_FIFO1(0)
print Combo_Code1(2)
print Text_PacketTx
print F_ConfigChanged
)");
    EXPECT_EQ(values(result.output),
              (QStringList{"8 bytes", "34", "E7", "1", "64", "PN9", "Disable", "00", "0", "12", "78", "63", "3",
                           boxOf(Tavrik::Packet::pn9Table()), "0"}));
}

// 0 is raised to 1 with end pointer 0, text is refused and keeps 1, 100 is cut to 64; length 3
// sets register 3 to 2, and an empty value changes nothing.
TEST(PayloadScript, LengthIsClampedAndMovesTheEndPointer)
{
    ScriptHarness harness;
    const auto result = harness.run(R"(
set Text_PayloadLength 0
print Text_PayloadLength
print Text_FIFO1(0)
print Text_PacketTx
set Text_PayloadLength abc
print Text_PayloadLength
set Text_PayloadLength 100
print Text_PayloadLength
set Text_PayloadLength 3
print Text_PacketTx
print Value(3)
set Text_PayloadLength
print Text_FIFO1(0)
print Text_PacketTx
)");
    EXPECT_EQ(values(result.output), (QStringList{"1", "0", "FF ", "1", "64", "FF 83 DF ", "2", "2", "FF 83 DF "}));
}

// ID choices 0, 1 and 2 enable four, six and eight ID fields from Text_ID(7) down, with
// Combo_Code1(2) one above the choice.
TEST(PayloadScript, IdLengthAndCrcChoicesSetTheCodePageFields)
{
    ScriptHarness harness;
    const auto result = harness.run(R"(
set Combo_PacketID 0
print Text_ID(7):enabled
print Text_ID(4):enabled
print Text_ID(3):enabled
print Text_ID(0):enabled
print Combo_Code1(2)
set Combo_PacketID 1
print Text_ID(2):enabled
print Text_ID(1):enabled
set Combo_PacketID 2
print Text_ID(0):enabled
print Combo_Code1(2)
set Combo_CRCFiltering 1
print Check_Code1(4)
print Check_Code2(7)
set Combo_CRCFiltering 0
print Check_Code1(4)
print Check_Code2(7)
)");
    EXPECT_EQ(values(result.output),
              (QStringList{"1", "1", "0", "0", "1", "1", "0", "1", "3", "1", "1", "0", "0"}));
    EXPECT_EQ(harness.frames(), QStringList{}) << "no board, no Init RF: nothing is sent";
}

// Choosing the customized pattern (2) empties the box and leaves typed text as it is when the
// length changes; choosing the fill pattern again writes one copy of the fill text, as typed, per
// payload byte.
TEST(PayloadScript, PatternsRefillTheBox)
{
    ScriptHarness harness;
    const auto result = harness.run(R"(
set Text_PayloadLength 4
set Combo_PayloadData 3
print Text_PacketTx
set Combo_PayloadData 1
print Text_FillValue:enabled
print Text_PacketTx
set Text_FillValue A
print Text_PacketTx:enabled
set Combo_PayloadData 1
set Combo_PayloadData 2
print Text_PacketTx
print Text_FillValue:enabled
set Text_PacketTx 1 2
set Text_PayloadLength 2
print Text_PacketTx
set Combo_PayloadData 1
print Text_PacketTx
)");
    EXPECT_EQ(values(result.output), (QStringList{repeatedBox("00", 4), "1", repeatedBox("00", 4), "1", "", "0",
                                                  "1 2", repeatedBox("A", 2)}));
}

// Non-hex characters are dropped, letters are raised to upper case, and a byte holds at most two
// characters.
TEST(PayloadScript, HexBoxesTakeHexDigitsOfTwoCharacters)
{
    ScriptHarness harness;
    const auto result = harness.run(R"(
set Text_ID(0)
type Text_ID(0) x9fz3
print Text_ID(0)
set Text_ACKPayload(1)
type Text_ACKPayload(1) b
print Text_ACKPayload(1)
set Combo_PayloadData 2
set Text_PayloadLength 3
type Text_PacketTx 0a g1 ff 7
print Text_PacketTx
)");
    EXPECT_EQ(values(result.output), (QStringList{"9F", "B", "0A 1 FF "})) << "eight characters hold three bytes";
}
