// Field rows of the code pages: Code I and DSSS1 to DSSS12 (0x20), Code II, DSSS13 to DSSS17, EXT1 to
// EXT6 (0x21), Code III and EXT7 to EXT11 (0x22), and the 32 numbers of the DSSS9 block.
#include "fields/FieldTables.h"
#include "registers/RegisterAddresses.h"

#include <array>

namespace Tavrik::Fields {

namespace {

// Short names for the three paged code registers. Each row below is built on one of them, and
// code() then places it on a global entry of the CodePage bank.
constexpr int CodeI = Registers::CodeIRegister;
// Entries 13 to 25 use this register; entry 20 has no row.
constexpr int CodeII = Registers::CodeIIRegister;
// Entries 26 to 31 use this register. The last of them holds the upper bits of TGNUM1 beside three
// separate fields.
constexpr int CodeIII = Registers::CodeIIIRegister;
using namespace FieldFlag;

// The row on the global code entry g.
constexpr FieldRow code(int entry, const FieldRow& row)
{
    // Copies the row and sets its bank to CodePage and its page to the global entry. The numbering
    // therefore runs across all three registers instead of restarting for each: entries 0 to 12
    // sit on Code I, 13 to 25 on Code II and 26 to 31 on Code III. For instance, IGM is built on
    // Code II bits 7..4 (mask 0xF0) and ends up on entry 23.
    return row.onPage(FieldBank::CodePage, entry);
}

// Eight captions for the 3-bit PGV_PA field at bits 2..0 of entry 22. The index is the field
// value, so index 0 shows "1.2V" and index 7 shows "2.5V".
constexpr const char* Volts = "1.2V|1.4V|1.6V|1.8V|2.0V|2.2V|2.4V|2.5V";
// Four captions shared by the 2-bit kick-off fields KICS (entry 24, bits 7..6) and EKIC_SEL (entry
// 29, bits 5..4). Indices 2 and 3 show the same text but compose different values: for KICS they
// give 2 << 6 = 0x80 and 3 << 6 = 0xC0.
constexpr const char* KickOff = "0us|10us|20us|20us";

// Entry order, and within an entry the order of the fields' lowest bits. Entries 9 (the DSSS9 block) and
// 20 (the reserved page 7 of 0x21) have no rows.
constexpr FieldRow Rows[] = {
    code(0, listRow(CodeI, 1, 0, "Combo_Code1", 0, "0 Byte|1 Byte|2 Byte|4 Byte", "EPML[1:0] - Preamble Length")),
    code(0, listRow(CodeI, 3, 2, "Combo_Code1", 2, "2 Bytes|4 Bytes|6 Bytes|8 Bytes", "IDL[1:0] - ID Length")),
    code(0, checkRow(CodeI, 4, "Check_Code1", 4, "CRCS - CRC Enable")),
    code(0, checkRow(CodeI, 5, "Check_Code1", 5, "FECS - FEC Enable")),
    code(0, checkRow(CodeI, 6, "Check_Code1", 6, "WHTS - Whitening Enable")),
    code(0, checkRow(CodeI, 7, "Check_Code1", 7, "MCS - Manchester Code Enable").with(Hidden)),
    code(1, numberRow(CodeI, 7, 0, "Text_DSSS1", 0, 255, "poly_i [7:0]:PN I polynomial setting.")),
    code(2, numberRow(CodeI, 7, 0, "Text_DSSS2", 0, 255, "poly_q [7:0]: PN Q polynomial setting.")),
    code(3, numberRow(CodeI, 3, 0, "Text_DSSS3", 0, 15, "pn_order [3:0]: PN code order setting.")),
    code(3, checkRow(CodeI, 4, "Check_DSSS3", 4, "ACQU_EN - PM re-ACQ enable.").with(CaptionOnBox)),
    code(3, checkRow(CodeI, 5, "Check_DSSS3", 5, "PMCE - PM confirm enable").with(CaptionOnBox)),
    code(3, listRow(CodeI, 7, 6, "Combo_DSSS3", 6, "1 byte|2 bytes|3 bytes|4 bytes",
                    "PMDL [1:0] - DSSS preambles detect length.")),
    code(4, listRow(CodeI, 0, 0, "Combo_DSSS4", 0, "FSK mode.|DSSS mode.", "DSSS: DSSS mode.")),
    code(4, numberRow(CodeI, 3, 1, "Text_DSSS4", 1, 7, "PMDTO [2:0] : PM detect timeout. Timeout = (PMDTO +1) bytes.")),
    code(4, checkRow(CodeI, 4, "Check_DSSS4", 4, "IDCE: ID confirm enable")),
    code(4,
         numberRow(CodeI, 7, 5, "Text_DSSS4", 5, 7, "IDTO [2:0]: ID detect timeout.\r\nTimeout = (IDTO+1) bytes.\r\n")),
    code(5, numberRow(CodeI, 7, 0, "Text_DSSS5", 0, 255, "gate[7:0]")),
    code(6, numberRow(CodeI, 7, 0, "Text_DSSS6", 0, 255, "gate[15:8]")),
    code(7, numberRow(CodeI, 7, 0, "Text_DSSS7", 0, 255, "gate[23:16]")),
    code(8, numberRow(CodeI, 7, 0, "Text_DSSS8", 0, 255, "gate[31:24]")),
    code(10, numberRow(CodeI, 7, 0, "Text_DSSS10", 0, 255, "ACQUTH[15:8]")),
    code(11, numberRow(CodeI, 7, 0, "Text_DSSS11", 0, 255, "c1[7:0]")),
    code(12, numberRow(CodeI, 7, 0, "Text_DSSS12", 0, 255, "c1[15:8]")),

    code(13, listRow(CodeII, 1, 0, "Combo_Code2", 0, "0 bit|1 bit|2 bit|3 bit",
                     "PTH[1:0] - Received SID1 code error tolerance")),
    code(13, listRow(CodeII, 4, 2, "Combo_Code2", 2, Numbered, "ETH[2:0] - SyncWord Error Bit ")),
    code(13, checkRow(CodeII, 5, "Check_Code2", 5, "HECS - Head CRC select")),
    code(13, checkRow(CodeII, 6, "Check_Code2", 6, "EDRL - Dynamic length enable")),
    code(13, checkRow(CodeII, 7, "Check_Code2", 7, "MSCRC - Mask CRC(CRC data filtering)")),
    code(14, numberRow(CodeII, 7, 0, "Text_DSSS13", 0, 255, "carrier[7:0] - ")),
    code(15, numberRow(CodeII, 7, 0, "Text_DSSS14", 0, 255, "carrier[15:8] - ")),
    code(16, numberRow(CodeII, 7, 0, "Text_DSSS15", 0, 255, "carrier[23:16] - ")),
    code(17, numberRow(CodeII, 7, 0, "Text_DSSS16", 0, 255, "carrier[31:24] - ")),
    code(18, numberRow(CodeII, 3, 0, "Text_DSSS17", 0, 15, "LOCKTH[3:0]")),
    code(18, checkRow(CodeII, 4, "Check_DSSS17", 4,
                      "EPML2: Extend Preamble Length Select for DSSS mode.\r\n"
                      "Extend Preamble Length = EPML[2:0]+1 bytes.\r\n")
                 .with(CaptionOnBox)),
    code(19, listRow(CodeII, 1, 0, "Combo_EXT1", 0, Numbered, "TXLB [1:0]: RF TX LO Buffer Current Select.")),
    code(19, checkRow(CodeII, 2, "Check_EXT1", 2, "VBPAS: Reserved for internal usage only.")),
    code(19, checkRow(CodeII, 3, "Check_EXT1", 3, "VBPAS_BF: Reserved for internal usage only.")),
    code(19, listRow(CodeII, 6, 4, "Combo_EXT1", 4, "500 ohm|666 ohm|1k ohm|2k ohm|4|5|6|7",
                     "VRPL [1:0]: internal PLL loop filter resistor value select. Recommend VRPL = [00].")),
    code(19, checkRow(CodeII, 7, "Check_EXT1", 7, "PDNPAS - ")),
    code(21, listRow(CodeII, 2, 0, "Combo_EXT2", 0, Numbered, "RFINE[2:0]: RC-OSC fine tuned value.")),
    code(21, checkRow(CodeII, 3, "Check_EXT2", 3, "Selection of 32kHz oscillator. (Reserved for internal usage)")),
    code(21, listRow(CodeII, 6, 4, "Combo_EXT2", 4, Numbered, "TPA [2:0]: PA Current Setting.")),
    code(
        22,
        listRow(CodeII, 2, 0, "Combo_EXT3", 0, Volts, "PGV_PA[2:0]: Power gain voltage for PA").with(StartsUnselected)),
    code(22, listRow(CodeII, 4, 3, "Combo_EXT3", 3, "IF SW ON|PLL SW ON|RX SW ON|TX SW ON",
                     "PM1SW[1:0]: PM1 switch select.")
                 .with(StartsUnselected)),
    code(22, checkRow(CodeII, 5, "Check_EXT3", 5, "PM1 switch enable.")),
    code(22,
         listRow(CodeII, 6, 6, "Combo_EXT3", 6, "All switch on.|Switch control by PM1SWE.", "PMPAR: PM1 switch gating.")
             .with(StartsUnselected)),
    code(22, checkRow(CodeII, 7, "Check_EXT3", 7, "PORIPS: Reserved for internal usage.")),
    code(23, checkRow(CodeII, 0, "Check_EXT4", 0, "ENRC: Enable Internal XRC oscillator.")),
    code(23, checkRow(CodeII, 1, "Check_EXT4", 1, "IBPAS: Reserved for internal usage only.")),
    code(23, listRow(CodeII, 3, 2, "Combo_EXT4", 2, Numbered, "ICONTROL[1:0]: Reserved for internal usage only.")),
    code(23, numberRow(CodeII, 7, 4, "Text_EXT4", 4, 15,
                       "IGM[3:0]: Adjusts current of the comparator in IRC. (Reserved for internal usage)")),
    code(24, listRow(CodeII, 1, 0, "Combo_EXT5", 0, Numbered, "CBBF[1:0]: Reserved for internal usage only.")
                 .with(StartsUnselected)),
    code(24, listRow(CodeII, 3, 2, "Combo_EXT5", 2, Numbered, "CI[1:0]: Reserved for internal usage only.")
                 .with(StartsUnselected)),
    code(24, listRow(CodeII, 5, 4, "Combo_EXT5", 4, Numbered,
                     "CPM[1:0]: Reduces frequency of IRC for 8 second application. ")
                 .with(StartsUnselected)),
    code(24, listRow(CodeII, 7, 6, "Combo_EXT5", 6, KickOff, "KICS[1:0]: Enable kick-off circuit select.")
                 .with(StartsUnselected)),
    code(25, numberRow(CodeII, 7, 0, "Text_EXT6", 0, 255,
                       "CSXTL[7:0]: On-chip capacitor added on XI, XO pin, respectively.")),

    // One description for the seven boxes of the whitening seed, on the first of them.
    code(26, checkRow(CodeIII, 0, "Check_Code3", 0, "WS[6:0] - Whitening initial value")),
    code(26, checkRow(CodeIII, 1, "Check_Code3", 1, "")),
    code(26, checkRow(CodeIII, 2, "Check_Code3", 2, "")),
    code(26, checkRow(CodeIII, 3, "Check_Code3", 3, "")),
    code(26, checkRow(CodeIII, 4, "Check_Code3", 4, "")),
    code(26, checkRow(CodeIII, 5, "Check_Code3", 5, "")),
    code(26, checkRow(CodeIII, 6, "Check_Code3", 6, "")),
    code(26, checkRow(CodeIII, 7, "Check_Code3", 7, "CRCINV - CRC invert select")),
    code(27, checkRow(CodeIII, 0, "Check_EXT7", 0, "XRCS: Reserved for internal usage.")),
    code(27,
         listRow(CodeIII, 3, 1, "Combo_EXT7", 1, Numbered, "PSDPAS[2:0]: power saving signal delay select for PSNPA.")),
    code(27, checkRow(CodeIII, 4, "Check_EXT7", 4, "TXLPN: TX low power select.")),
    code(27, checkRow(CodeIII, 5, "Check_EXT7", 5,
                      "BIAS: Changes a bias of the comparator in IRC to save a current consumption.")),
    code(27, checkRow(CodeIII, 6, "Check_EXT7", 6, "BGCS: BG OP current select. Reserved for internal usage.")),
    code(27, checkRow(CodeIII, 7, "Check_EXT7", 7, "TXHP : TX high power select")),
    code(28, numberRow(CodeIII, 7, 0, "Text_EXT8", 0, 255, "MTRIM[7:0]: ")),
    code(29, checkRow(CodeIII, 0, "Check_EXT9", 0, "MTRIM8")),
    code(29, listRow(CodeIII, 5, 4, "Combo_EXT9", 4, KickOff, "EKIC_SEL[1:0] :  Kick-off time")),
    code(29, listRow(CodeIII, 7, 6, "Combo_EXT9", 6, "1.2V|1.25V|1.3V|1.35V", "PGV_P[1:0] : VDD_P voltage select")),
    code(30, numberRow(CodeIII, 7, 0, "Text_EXT10", 0, 2047, "TGNUM1[10:0]: ").length(4)),
    code(31, numberRow(CodeIII, 2, 0, "Text_EXT10", 0, 2047, "").upperPart(8)),
    code(31, checkRow(CodeIII, 3, "Check_EXT11", 3, "MTRIM8").with(NoLimitStep)),
    code(31, listRow(CodeIII, 5, 4, "Combo_EXT11", 4, "1|2|4|8", "MVS1[1:0]: ").with(NoLimitStep)),
    code(31, checkRow(CodeIII, 6, "Check_EXT11", 6, "REGCL_PA").with(NoLimitStep)),
};

// Number i of the DSSS9 block stands for bits 16 i + 15 to 16 i of the 512-bit block; the page write
// sends its low byte.
constexpr std::array<FieldRow, 32> dsss9Rows()
{
    // Each element starts as a default FieldRow and is then overwritten, so the array is fully
    // initialised throughout the constant evaluation.
    std::array<FieldRow, 32> rows{};
    // The int cast keeps the comparison signed. Every row spans bits 15..0 of Code I (mask 0xFFFF,
    // maximum 65535) and takes index i in Text_DSSS9 and page i of the Dsss9 bank. Five characters
    // are enough for "65535", and WholeValue makes the refresh take the stored value unmasked.
    // Example: i = 3 covers bits 63..48 of the block.
    for (int i = 0; i < int(rows.size()); ++i)
        rows[size_t(i)] =
            numberRow(CodeI, 15, 0, "Text_DSSS9", i, 65535, "").length(5).with(WholeValue).onPage(FieldBank::Dsss9, i);
    // Returned by value. Because the function is constexpr and initialises a constexpr object, the
    // whole array is fixed at compile time.
    return rows;
}

// A constexpr object at namespace scope, so the rows are built during compilation and live in
// static storage. The span handed out by dsss9BlockRows points into this storage.
constexpr std::array<FieldRow, 32> Dsss9Rows = dsss9Rows();

} // namespace

// Returns the rows of entries 0 to 31 except the DSSS9 block; its 32 numbers come from
// dsss9BlockRows. TGNUM1 spans entries 30 and 31: entry 30 holds bits 7..0, and entry 31 holds
// bits 10..8 as a SharedPart with numberShift 8. So the value 1500 (0x5DC) puts 0xDC on entry 30
// and 5 in bits 2..0 of entry 31.
std::span<const FieldRow> codePageRows()
{
    // Converts the array to a span of all its rows, with the length taken from the array type.
    return Rows;
}

// Kept apart from codePageRows because the block stores one 16-bit number per Dsss9 entry rather
// than bit fields on a CodePage entry.
std::span<const FieldRow> dsss9BlockRows()
{
    // Always 32 rows, and index i matches page i of the Dsss9 bank.
    return Dsss9Rows;
}

} // namespace Tavrik::Fields
