/*
 * Holds the attributes of the 64 registers as two constant tables that are built at compile time.
 * The G2 table is written out row by row. The G1 table is a constexpr copy of it that renames five
 * rows and clears Load, Read and read-back for 0x20..0x22. registerTable hands out one of the two
 * tables by board, and RegisterHexText formats a register value with a width that depends on its
 * address.
 */
#include "registers/RegisterTable.h"

#include "link/HexText.h"

namespace Tavrik::Registers {

namespace {

using K = ReadBackKind;
// Y and N keep each row on one line; the columns are name, load, read, readBack and shadow, in the
// order of RegisterAttributes.
constexpr bool Y = true;
constexpr bool N = false;

// Indexed by address: row i must describe register i, because callers index
// registerTable(board)[address] directly, and the bracketed hex in each name matches its position.
// Rows 0x05 and 0x2A are the only ones with no Load, no Read and no shadow.
constexpr std::array<RegisterAttributes, RegisterCount> G2Table{{
    {"[00] Mode", Y, Y, K::Decoded, Y},
    {"[01] Mode Control", Y, Y, K::Decoded, Y},
    {"[02] Calibration", Y, Y, K::Decoded, Y},
    {"[03] FIFO I", Y, Y, K::ReadFEP, Y},
    {"[04] FIFO II", Y, Y, K::Decoded, Y},
    {"[05] FIFO Data", N, N, K::None, N},
    {"[06] ID Data", Y, Y, K::ReadIDData, N},
    {"[07] RC OSC I", Y, Y, K::Decoded, Y},
    {"[08] RC OSC II", Y, N, K::None, Y},
    {"[09] RC OSC III", Y, Y, K::Decoded, Y},
    {"[0A] CKO Pin", Y, N, K::None, Y},
    {"[0B] GIO1 Pin", Y, N, K::None, Y},
    {"[0C] GIO2 Pin", Y, N, K::None, Y},
    {"[0D] Data Rate Clock", Y, Y, K::Decoded, Y},
    {"[0E] PLL I", Y, Y, K::Decoded, Y},
    {"[0F] PLL II", Y, Y, K::Decoded, Y},
    {"[10] PLL III", Y, Y, K::Decoded, Y},
    {"[11] PLL IV", Y, Y, K::Decoded, Y},
    {"[12] PLL V", Y, Y, K::Decoded, Y},
    {"[13] Channel Group I", Y, Y, K::Decoded, Y},
    {"[14] Channel Group II", Y, Y, K::Decoded, Y},
    {"[15] TX I", Y, N, K::None, Y},
    {"[16] TX II", Y, N, K::None, Y},
    {"[17] Delay I", Y, N, K::None, Y},
    {"[18] Delay II", Y, N, K::None, Y},
    {"[19] RX", Y, N, K::None, Y},
    {"[1A] RX Gain I", Y, Y, K::Decoded, Y},
    {"[1B] RX Gain II", Y, Y, K::Decoded, Y},
    {"[1C] RX Gain III", Y, Y, K::Decoded, Y},
    {"[1D] RX Gain IV", Y, N, K::None, Y},
    {"[1E] RSSI Threshold", Y, Y, K::Decoded, Y},
    {"[1F] ADC", Y, Y, K::Decoded, Y},
    {"[20] Code I", Y, Y, K::Decoded, N},
    {"[21] Code II", Y, Y, K::Decoded, N},
    {"[22] Code III", Y, Y, K::Decoded, N},
    {"[23] IF Calibration I", Y, Y, K::Decoded, Y},
    {"[24] IF Calibration II", Y, Y, K::Decoded, Y},
    {"[25] VCO Current Cal", Y, Y, K::Decoded, Y},
    {"[26] VCO Band Cal I", Y, Y, K::Decoded, Y},
    {"[27] VCO Band Cal II", Y, Y, K::Decoded, Y},
    {"[28] VCO Dev. Cal. I", Y, Y, K::Decoded, Y},
    {"[29] VCO Dev. Cal. II", Y, Y, K::Decoded, Y},
    {"[2A] DASP0 - 12", N, N, K::None, N},
    {"[2B] VCO Mod. Delay", Y, N, K::None, Y},
    {"[2C] Battery Detect", Y, Y, K::Decoded, Y},
    {"[2D] Tx Test", Y, N, K::None, Y},
    {"[2E] Rx Dem Test I", Y, Y, K::Decoded, Y},
    {"[2F] Rx Dem Test II", Y, N, K::None, Y},
    {"[30] CPC I", Y, N, K::None, Y},
    {"[31] CPC II", Y, N, K::None, Y},
    {"[32] Crystal Test", Y, N, K::None, Y},
    {"[33] PLL Test", Y, N, K::None, Y},
    {"[34] VCO Test", Y, N, K::None, Y},
    {"[35] RF Analog Test", Y, N, K::None, Y},
    {"[36] Key Data", Y, Y, K::ReadKeyData, N},
    {"[37] Channel Select", Y, N, K::None, Y},
    // Shows "Read", but its pages are read through the page buttons: the click does nothing.
    {"[38] ROMP0 - 11", N, Y, K::None, N},
    {"[39] Data Rate Clock", Y, N, K::None, Y},
    {"[3A] FCR", Y, Y, K::Decoded, Y},
    {"[3B] ARD", Y, N, K::None, Y},
    {"[3C] AFEP", Y, Y, K::Decoded, Y},
    {"[3D] FCB", Y, Y, K::ReadFCB, N},
    {"[3E] KEYC", Y, N, K::None, Y},
    {"[3F] USID", Y, Y, K::ReadProductID, Y},
}};

// The copy and the edits run at compile time; rows are found through the address constants, so
// every G1 row not touched here stays identical to its G2 row.
constexpr std::array<RegisterAttributes, RegisterCount> makeG1Table()
{
    auto table = G2Table;
    // Only the names of these five rows change; their columns stay as G2 has them unless the loop
    // below clears them.
    table[CodeIRegister].name = "[20] CodeI & DSSS1-12";
    table[CodeIIRegister].name = "[21] CodeII & DSSS13-17 & EXT1";
    table[CodeIIIRegister].name = "[22] CodeIII";
    table[DaspRegister].name = "[2A] DASP0 - 10";
    table[RompRegister].name = "[38] ROMP0 - 4";
    // The code registers are written and read through their page forms only.
    for (int address = CodeIRegister; address <= CodeIIIRegister; ++address) {
        table[size_t(address)].load = false;
        table[size_t(address)].read = false;
        table[size_t(address)].readBack = ReadBackKind::None;
    }
    return table;
}

// Constant-initialised, so both tables exist before any code runs and registerTable can return
// references to them.
constexpr std::array<RegisterAttributes, RegisterCount> G1Table = makeG1Table();

} // namespace

// Returns a reference to static storage that is valid for the whole program; every board other
// than G1 gets the G2 table.
const std::array<RegisterAttributes, RegisterCount>& registerTable(App::Board board)
{
    return board == App::Board::G1 ? G1Table : G2Table;
}

QString RegisterHexText(int address, qint64 value)
{
    // The FIFO end pointer is sent as two bytes, so it takes four digits: e.g. 500 at 0x03 gives
    // "01F4", while 10 at any other address gives "0A".
    return Link::hexDigits(value, address == FifoEndPointerRegister ? 4 : 2);
}

} // namespace Tavrik::Registers
