// The decoded read-back log: header, byte line and the field lines of each register.
#include "registers/ReadBackDecoding.h"

#include "registers/RegisterTable.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Registers::readBackLines;

namespace {

// One table row: a board, a register address and its raw reply value, with the byte line, the
// decimal address text for the header and the field lines the log should show.
struct Case
{
    const char* title;
    App::Board board;
    int address;
    int value;
    QStringList fieldLines;  // the lines after the byte line; empty: not checked
    const char* byteLine;
    const char* headerAddress;
};

// For "14" this gives " > Read Address(14) ...", so each row states its address in decimal, for
// example 0x0E as "14".
QString header(const char* address)
{
    return QStringLiteral(" > Read Address(") + QLatin1String(address) + QStringLiteral(") ...");
}

} // namespace

// Each row checks the whole log: header, an empty line, the byte line in two groups of four bits,
// then the field lines. The last row shows that only the low byte counts: 0x1A5 prints as
// "1010,0101", the same as 0xA5.
TEST(ReadBackDecoding, LogsOfTheTable)
{
    const Case cases[] = {
        {"status bits of 0x00", App::Board::G2, 0x00, 0xA5,
         {"TRER=1 [1]", "TRSR=0 [0]", "PLLER=1 [1]", "XER=0 [0]", "CER=0 [0]", "CRCF=1 [1]", "FECF=0 [0]", "HECF=1 [1]"},
         "1010,0101", "0"},
        {"whole byte field", App::Board::G2, 0x0E, 0x41, {"CHN=65 [01000001]"}, "0100,0001", "14"},
        {"zero field keeps its width", App::Board::G2, 0x11, 0x80, {"AC[14:8]=0 [0000000]", "FSYN-FP[15]=1 [1]"},
         "1000,0000", "17"},
        {"fields inside the byte", App::Board::G2, 0x0D, 0x1F, {"GRC[3:0]=7 [0111]", "IFS[1:0]=0 [00]"}, "0001,1111", "13"},
        {"middle field", App::Board::G2, 0x0F, 0x40, {"BIP=0 [0]", "CHR[3:0]=0 [0000]", "RRC[1:0]=2 [10]"}, "0100,0000",
         "15"},
        {"unnamed bit 3 of 0x01", App::Board::G2, 0x01, 0x08,
         {"ADCM=0 [0]", "FMS=0 [0]", "FMT=0 [0]", "CD=0 [0]", "AIF=0 [0]", "ARSSI=0 [0]", "DDPC=0 [0]"}, "0000,1000", "1"},
        {"decimal header", App::Board::G2, 0x3C, 0xFF, {"TXSN[2:0]=7 [111]", "EARTS[2:0]=7 [111]"}, "1111,1111", "60"},
        {"decimal header of 0x23", App::Board::G2, 0x23, 0x60, {"FB[3:0]=0 [0000]", "FBCF=0 [0]"}, "0110,0000", "35"},
        {"G2 labels of 0x3A", App::Board::G2, 0x3A, 0x03,
         {"EAR=1 [1]", "EAK=1 [1]", "RCR[3:0]=0 [0000]", "VPOAK=0 [0]", "ARTEF=0 [0]"}, "0000,0011", "58"},
        {"G1 labels of 0x3A", App::Board::G1, 0x3A, 0x82,
         {"EARTS=0 [0]", "EACKS=1 [1]", "RCR[3:0]=0 [0000]", "VPOAK=0 [0]", "ARTEF=1 [1]"}, "1000,0010", "58"},
        {"second list register", App::Board::G2, 0x2C, 0x5B,
         {"BD_E=1 [1]", "BVT[2:0]=5 [101]", "BDF=1 [1]", "RGV[1:0]=2 [10]"}, "0101,1011", "44"},
        {"reply above one byte shows its low byte", App::Board::G2, 0x00, 0x1A5,
         {"TRER=1 [1]", "TRSR=0 [0]", "PLLER=1 [1]", "XER=0 [0]", "CER=0 [0]", "CRCF=1 [1]", "FECF=0 [0]", "HECF=1 [1]"},
         "1010,0101", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The empty QString is the blank line that must follow the header.
        QStringList expected{header(c.headerAddress), QString(), QLatin1String(c.byteLine)};
        expected += c.fieldLines;
        EXPECT_EQ(readBackLines(c.address, c.value, c.board), expected);
    }
}

// For both boards and every address, checks that fields exist exactly when the table marks the
// register Decoded, that each field fits in bits 0 to 7, that no two fields share a bit, and that
// each label ends in '='.
TEST(ReadBackDecoding, EveryDecodedRegisterHasDisjointFieldsInsideOneByte)
{
    for (const App::Board board : {App::Board::G2, App::Board::G1}) {
        const auto& table = Registers::registerTable(board);
        for (int address = 0; address < Registers::RegisterCount; ++address) {
            const auto fields = Registers::readBackFields(address, board);
            const bool decoded = table[size_t(address)].readBack == Registers::ReadBackKind::Decoded;
            // 0x20..0x22 keep their decoding in the G1 program; only the click ignores them.
            if (!(board == App::Board::G1 && address >= 0x20 && address <= 0x22)) {
                EXPECT_EQ(!fields.empty(), decoded) << address;
            }
            int used = 0;
            for (const auto& field : fields) {
                EXPECT_EQ(field.address, address);
                EXPECT_TRUE(field.low >= 0 && field.low <= field.high && field.high <= 7) << field.label;
                // For example, a field with width 2 at low bit 4 gives ((1 << 2) - 1) << 4 = 0x30.
                const int mask = ((1 << field.width()) - 1) << field.low;
                // A bit already in used means two fields overlap.
                EXPECT_EQ(used & mask, 0) << field.label;
                used |= mask;
                EXPECT_TRUE(QLatin1String(field.label).endsWith(QLatin1Char('='))) << field.label;
            }
        }
    }
}
