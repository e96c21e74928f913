// The frames the payload builder sends against a virtual board: the payload blocks and the ID code
// before a packet, and the writes that follow a choice once the radio is initialised.
#include "app/ScriptedShell.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/TextField.h"
#include "link/HexText.h"
#include "packet/PayloadBuilder.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"
#include "tool/Tool.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Link::hexDigits;

namespace {

// The newer board's tool on a private virtual board, found by a scan.
struct Bench
{
    // The virtual board's device is the only port, so the scan in the constructor finds it; mark()
    // then hides the scan's frames from every test.
    Bench() : tool(Programs::g2Variant(), shell, Link::PortDirectory({sim.devicePath()}))
    {
        tool.startUp(QStringLiteral("/opt"));
        tool.controls().get<Controls::Button>(QStringLiteral("Cmd_AutoScan(0)")).userClick();
        mark();
    }

    Packet::PayloadBuilder& builder() { return *tool.payloadBuilder(); }
    Controls::TextField& text(const char* name) { return tool.controls().get<Controls::TextField>(QString::fromLatin1(name)); }
    Controls::ComboBox& combo(const char* name) { return tool.controls().get<Controls::ComboBox>(QString::fromLatin1(name)); }
    // Frames since the last mark.
    QStringList frames() { return sim.framesReceived().mid(m_marked); }
    void mark() { m_marked = int(sim.framesReceived().size()); }

    // sim and shell are declared before tool so they are constructed first; the tool's initializer
    // uses both.
    Testing::SimProcess sim;
    App::ScriptedShell shell;
    Tavrik::Tool tool;

private:
    int m_marked = 0;
};

// Block write: "$WB", the address, the byte count, then the bytes with no separator: block(5,
// {"01", "22"}) gives "$WB05020122\r".
QString block(int address, const QStringList& bytes)
{
    return "$WB" + hexDigits(address, 2) + hexDigits(bytes.size(), 2) + bytes.join(QString()) + "\\r";
}

QString wc(int address, int value)
{
    return "$WC" + hexDigits(address, 2) + hexDigits(value, 4) + "\\r";
}

// Each payload update starts with this frame before its blocks.
const QString fifoWriteReset = QStringLiteral("$WS06\\r");

QStringList repeated(const QString& byte, int count)
{
    QStringList bytes;
    for (int i = 0; i < count; ++i)
        bytes << byte;
    return bytes;
}

} // namespace

// 64 PN9 bytes fill exactly four blocks, so no rest frame follows; length 20 sends one block of 16
// and a rest of the four bytes 16 to 19.
TEST(PayloadFrames, Pn9GoesOutInBlocksOf16AndARestOnlyWhenThereIsOne)
{
    Bench bench;
    ASSERT_TRUE(bench.tool.connection().F_OpenCommport);
    const QStringList pn9 = bench.tool.packetState().Pn9Table;
    bench.builder().Update_TxPayload();
    EXPECT_EQ(bench.frames(), (QStringList{fifoWriteReset, block(5, pn9.mid(0, 16)), block(5, pn9.mid(16, 16)),
                                           block(5, pn9.mid(32, 16)), block(5, pn9.mid(48, 16))}));

    bench.text("Text_PayloadLength").userSetText(QStringLiteral("20"));
    bench.mark();
    bench.builder().Update_TxPayload();
    EXPECT_EQ(pn9.mid(14, 2), (QStringList{"C4", "C4"}));
    EXPECT_EQ(bench.frames(),
              (QStringList{fifoWriteReset, block(5, pn9.mid(0, 16)), block(5, {"40", "21", "18", "4E"})}));
}

// Each piece is one hex byte; a doubled blank gives an empty piece, which becomes 0x00.
TEST(PayloadFrames, TypedBytesAreTakenPieceByPieceAndTheRestFrameAlwaysGoesOut)
{
    Bench bench;
    bench.combo("Combo_PayloadData").userSelect(Packet::PayloadBuilder::CustomizedHex);
    auto& box = bench.text("Text_PacketTx");
    EXPECT_TRUE(box.text().isEmpty());

    bench.text("Text_PayloadLength").userSetText(QStringLiteral("5"));
    box.userSetText(QStringLiteral("1 22 3"));
    bench.mark();
    bench.builder().Update_TxPayload();
    EXPECT_EQ(bench.frames(), (QStringList{fifoWriteReset, block(5, {"01", "22", "03", "00", "00"})}));
    EXPECT_EQ(box.text(), QStringLiteral("01 22 03 00 00 "));

    // A piece above 255 keeps the byte the last payload left; pieces beyond L are not read.
    box.userSetText(QStringLiteral("7 123 9  FF 44"));
    EXPECT_EQ(box.textColor(), Packet::PayloadBuilder::MarkedText);
    bench.mark();
    bench.builder().Update_TxPayload();
    EXPECT_EQ(bench.frames().last(), block(5, {"07", "22", "09", "00", "FF"}));
    EXPECT_EQ(box.textColor(), Packet::PayloadBuilder::NormalText);

    bench.text("Text_PayloadLength").userSetText(QStringLiteral("16"));
    box.userSetText(QStringLiteral("AA"));
    bench.mark();
    bench.builder().Update_TxPayload();
    // In this mode a payload of exactly 16 still ends with an empty rest frame.
    EXPECT_EQ(bench.frames(), (QStringList{fifoWriteReset, block(5, QStringList{"AA"} + repeated("00", 15)),
                                           QStringLiteral("$WB0500\\r")}));
}

// Typing the fill value shows 64 copies in the box, but only the payload length of 10 goes to the
// FIFO.
TEST(PayloadFrames, FillByteShowsSixtyFourCopiesButSendsL)
{
    Bench bench;
    bench.combo("Combo_PayloadData").userSelect(Packet::PayloadBuilder::FixHex);
    EXPECT_TRUE(bench.text("Text_FillValue").isEnabled());
    bench.text("Text_PayloadLength").userSetText(QStringLiteral("10"));
    bench.text("Text_FillValue").userSetText(QStringLiteral("5"));
    EXPECT_EQ(bench.text("Text_PacketTx").text(), repeated("05", 64).join(QLatin1Char(' ')) + QLatin1Char(' '));
    bench.mark();
    bench.builder().Update_TxPayload();
    EXPECT_EQ(bench.frames(), (QStringList{fifoWriteReset, block(5, repeated("05", 10))}));
}

// Choice 0 enables only four ID fields, yet all eight bytes go to address 6, from Text_ID(7) down
// to Text_ID(0).
TEST(PayloadFrames, IdCodeGoesOutWholeWhateverItsLength)
{
    Bench bench;
    bench.combo("Combo_PacketID").userSelect(0);
    bench.text("Text_ID(0)").userSetText(QStringLiteral("01"));
    bench.mark();
    bench.builder().Update_IDCode();
    EXPECT_EQ(bench.frames(), QStringList{block(6, {"34", "75", "C5", "8C", "C7", "33", "45", "01"})});
    EXPECT_EQ(bench.text("Text_IDcode(0)").text(), QStringLiteral("01"));
    EXPECT_EQ(bench.text("Text_IDcode(7)").text(), QStringLiteral("34"));
}

// Choices are only sent once the init check passes; register 0x35 keeps its low nibble and gets
// page 0 before each Code page write.
TEST(PayloadFrames, ChoicesReachAnInitialisedRadioThroughThePageSelection)
{
    Bench bench;
    auto& registers = bench.tool.registers();
    bench.combo("Combo_PacketID").userSelect(0);
    bench.combo("Combo_CRCFiltering").userSelect(1);
    EXPECT_TRUE(bench.frames().isEmpty()) << "nothing goes out before Init RF";

    bench.builder().setInitCompletedCheck([] { return true; });
    // Register 0x35 on another page first, as a page read would leave it.
    const int select = registers.Value[0x35] & 0x0F;
    bench.combo("Combo_PacketID").userSelect(1);
    const int codeI = registers.CodePageBank[0];
    EXPECT_EQ((codeI >> 2) & 3, 2) << "ID length 6 bytes";
    EXPECT_EQ(bench.frames(), (QStringList{wc(0x35, select), wc(0x20, codeI)}));

    bench.mark();
    bench.combo("Combo_CRCFiltering").userSelect(0);
    EXPECT_EQ(registers.CodePageBank[0] & 0x10, 0);
    EXPECT_EQ(registers.CodePageBank[13] & 0x80, 0);
    EXPECT_EQ(bench.frames(), (QStringList{wc(0x35, select), wc(0x20, registers.CodePageBank[0]), wc(0x35, select),
                                           wc(0x21, registers.CodePageBank[13])}));

    bench.mark();
    // Length 12 writes 11 straight to register 0x03, with no page select before it.
    bench.text("Text_PayloadLength").userSetText(QStringLiteral("12"));
    EXPECT_EQ(registers.Value[0x03], 11);
    EXPECT_EQ(bench.frames(), QStringList{wc(0x03, 11)});
}
