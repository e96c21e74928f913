// Field rows of the DASP pages (register 0x2A) and the ROMP pages (register 0x38).
#include "fields/FieldTables.h"
#include "registers/RegisterAddresses.h"

namespace Tavrik::Fields {

namespace {

// Short names for the DASP and ROMP paged registers. Every row below carries one of them as its
// register and reaches its page through dasp() or romp().
constexpr int Dasp = Registers::DaspRegister;
constexpr int Romp = Registers::RompRegister;
using namespace FieldFlag;

// Places a row on a DASP page; this table uses pages 0 to 12.
constexpr FieldRow dasp(int page, const FieldRow& row)
{
    // onPage returns a modified copy, so the row built by listRow, checkRow or numberRow is left
    // unchanged.
    return row.onPage(FieldBank::DaspPage, page);
}

// Places a row on a ROMP page; this table uses pages 0 to 11.
constexpr FieldRow romp(int page, const FieldRow& row)
{
    // ROMP pages 7 and 8 together hold DVO. Page 7 carries bits 15..8 through upperBits(8) and is
    // the row that shows the number. Page 8 carries bits 7..0 as a SharedPart with shift 0. So DVO
    // = 0x1234 stores 0x12 on page 7 and 0x34 on page 8.
    return row.onPage(FieldBank::RompPage, page);
}

// Page order, and within a page the order of the fields' lowest bits. A number across pages has its own
// row on the page that shows it and a further part on the other page.
constexpr FieldRow Rows[] = {
    dasp(0, listRow(Dasp, 0, 0, "Combo_DASP0", 0, "No reset|Reset clock state after FBC finish",
                    "FBOP: FBC finish clock reset select.")
                .with(StartsUnselected)),
    dasp(0, checkRow(Dasp, 6, "Check_DASP0", 6, "PRS - Reserved")),
    dasp(0, checkRow(Dasp, 7, "Check_DASP0", 7, "QLIM - Quick charge select for IF limiter Amp.")),
    dasp(1, checkRow(Dasp, 0, "Check_DASP1", 0, "INTPRC - Internal PLL loop filter resistor and capacitor select")),
    dasp(1, listRow(Dasp, 2, 1, "Combo_DASP1", 1, "10Kohm|5Kohm|3.3Kohm|2.5Kohm",
                    "VRPL[1:0] - Internal PLL loop filter resister")),
    dasp(1, checkRow(Dasp, 3, "Check_DASP1", 3, "LNAVR - Reserved")),
    dasp(1, checkRow(Dasp, 4, "Check_DASP1", 4, "TRDC - Reserved")),
    dasp(1, checkRow(Dasp, 5, "Check_DASP1", 5, "IFTS - Reserved")),
    dasp(1, checkRow(Dasp, 7, "Check_DASP1", 7, "RFBS - RF bank select")),
    dasp(2, listRow(Dasp, 3, 0, "Combo_DASP2", 0, Numbered, "VMRB[3:0] - Register bank for VM RC filtering")),
    dasp(2, listRow(Dasp, 7, 4, "Combo_DASP2", 4, Numbered, "VTRB[3:0] - Register bank for VT RC filtering")),
    dasp(3, numberRow(Dasp, 7, 0, "Text_DASP3", 0, 255, "DCV[7:0] - Demodulator fix mode DC value")),
    dasp(4, numberRow(Dasp, 7, 0, "Text_DASP4", 0, 255, "VMG[7:0] - VM center value for deviation calibration")),
    dasp(5, checkRow(Dasp, 0, "Check_DASP5", 0, "IFPK - AGC amplifier current select")),
    dasp(5, listRow(Dasp, 2, 1, "Combo_DASP5", 1, Numbered, "PKIS[1:0] - AGC peak detect current select")),
    dasp(5, checkRow(Dasp, 3, "Check_DASP5", 3, "PKS - VCO current calibration mode detect")),
    dasp(5, listRow(Dasp, 5, 4, "Combo_DASP5", 4, Numbered, "PKT[1:0] - VCO peak detect current select")),
    dasp(5, checkRow(Dasp, 6, "Check_DASP5", 6, "PKTH -")),
    dasp(6, checkRow(Dasp, 0, "Check_DASP6", 0, "PA_HCS")),
    dasp(6, checkRow(Dasp, 1, "Check_DASP6", 1, "PAB_HCS")),
    dasp(6, checkRow(Dasp, 2, "Check_DASP6", 2, "TXLO_HC")),
    dasp(6, checkRow(Dasp, 3, "Check_DASP6", 3, "LOVRS")),
    dasp(6, checkRow(Dasp, 6, "Check_DASP6", 6, "HPLS -  Reserved")),
    dasp(7, numberRow(Dasp, 4, 0, "Text_DASP7", 0, 31, "MSCL[4:0] - AGC Manual scale setting")),
    dasp(7, listRow(Dasp, 5, 5, "Combo_DASP7", 5, "RH-RL|MSCL[4:0]", "MS - Manual scale select")),
    dasp(7, listRow(Dasp, 6, 6, "Combo_DASP7", 6, "RSSI AGC|Normal ADC", "VRSEL - AGC function select")),
    dasp(7, checkRow(Dasp, 7, "Check_DASP7", 7, "XDS - VCO modulation data sampling clock selection")),
    dasp(8, numberRow(Dasp, 7, 0, "Text_DASP8", 0, 1023, "MRCT[9:0] - RO bank manual calibration value")
                .length(4)
                .captioned("b[7:0]")),
    dasp(9, numberRow(Dasp, 1, 0, "Text_DASP8", 0, 1023, "").upperPart(8)),
    dasp(9, listRow(Dasp, 3, 2, "Combo_DASP9", 2, Numbered, "MVS[1:0] - RO calibration moving average mode")
                .with(NoLimitStep)),
    dasp(9, numberRow(Dasp, 7, 4, "Text_DASP10", 0, 4095, "").upperPart(8)),
    dasp(10, numberRow(Dasp, 7, 0, "Text_DASP10", 0, 4095, "TGNUM[11:0] - RO N counter calibration result")
                 .length(4)
                 .captioned("b[7:0]")),
    dasp(11, listRow(Dasp, 7, 5, "Combo_DASP11", 5, Numbered, "RCOT[2:0] - Reserved for internal usage only")),
    dasp(12, checkRow(Dasp, 0, "Check_DASP12", 0, "ASKS - ASK mode select")),
    dasp(12, listRow(Dasp, 5, 4, "Combo_DASP12", 4, "32 bytes|64 bytes|128 bytes|256 bytes",
                     "SPL[1:0] - Sub-package length")
                 .captioned("b[4:5]")),
    dasp(12, listRow(Dasp, 6, 6, "Combo_DASP12", 6,
                     "Packet will be stored when CRC OK|Packet will be stored when package finish",
                     "DRS - Data received select for MTCRC")),
    dasp(12, listRow(Dasp, 7, 7, "Combo_DASP12", 7, "Disable|Enable", "MTCRCS - Multi-CRC select")),

    romp(0, checkRow(Romp, 0, "Check_ROMP0", 0, "PD_BOD - Battery detect circuit power down").with(NoLimitStep)),
    romp(0, checkRow(Romp, 1, "Check_ROMP0", 1, "REGCL- Reserved for internal usage").with(NoLimitStep)),
    romp(0, numberRow(Romp, 7, 2, "Text_ROMP0", 2, 63, "BDC[5:0] - Battery detector current option select")),
    romp(1, numberRow(Romp, 4, 0, "Text_ROMP1", 0, 31, "FBG[4:0] - Bandgap voltage SPI fine trim setting")),
    romp(1, checkRow(Romp, 6, "Check_ROMP1", 6, "REGVS - ")),
    romp(2, numberRow(Romp, 5, 0, "Text_ROMP2", 0, 63, "CTR[5:0] - ADC voltage SPI fine trim setting")),
    romp(3, listRow(Romp, 2, 0, "Combo_ROMP3", 0, Numbered, "CRS[2:0] - RSSI voltage offset fine trim setting")),
    romp(3, listRow(Romp, 5, 3, "Combo_ROMP3", 3, Numbered, "SRS[2:0] - RSSI voltage curve slope fine trim setting")),
    romp(3, listRow(Romp, 7, 6, "Combo_ROMP3", 6, Numbered, "FGC[1:0] - BPF fine gain control")),
    romp(4, numberRow(Romp, 5, 0, "Text_ROMP4", 0, 63, "STM[5:0] - Temp voltage fine trim setting")),
    romp(4, checkRow(Romp, 6, "Check_ROMP4", 6,
                     "STMP - Temp voltage ADC reading select,[1]-1 scale/degree c. [0]-2 scale/degree c")),
    romp(5, numberRow(Romp, 2, 0, "Text_ROMP5", 0, 7, "FPS[2:0] - GF parameter select")),
    romp(5, checkRow(Romp, 3, "Check_ROMP5", 3, "DEVSUB - TX deviation scale").with(NoLimitStep | EmptyToZero)),
    romp(5, checkRow(Romp, 5, "Check_ROMP5", 5, "PMPN - Preamble replace by PN").with(NoLimitStep | EmptyToZero)),
    romp(5, checkRow(Romp, 6, "Check_ROMP5", 6, "CDPN - TX carrier replace  by PN").with(NoLimitStep | EmptyToZero)),
    romp(5,
         checkRow(Romp, 7, "Check_ROMP5", 7, "CDPS - TX carrier replace by preamble").with(NoLimitStep | EmptyToZero)),
    romp(6, numberRow(Romp, 7, 0, "Text_ROMP6", 0, 255, "TGM[7:0] - VCO bank VT  margin")),
    romp(7, numberRow(Romp, 7, 0, "Text_ROMP7", 0, 65535, "DVO[15:0] - PLL channel step setting")
                .upperBits(8)
                .length(5)
                .captioned("b[7:0]")
                .with(FeedsFrequencyPlan)),
    romp(8, numberRow(Romp, 7, 0, "Text_ROMP7", 0, 65535, "").upperPart(0)),
    romp(9, numberRow(Romp, 2, 0, "Text_ROMP9", 0, 7, "EFB[2:0] - ")),
    romp(9, checkRow(Romp, 5, "Check_ROMP9", 5, "EFRE -")),
    romp(9, checkRow(Romp, 6, "Check_ROMP9", 6, "EFWE -")),
    romp(9, checkRow(Romp, 7, "Check_ROMP9", 7, "EFSW -")),
    romp(10, checkRow(Romp, 0, "Check_ROMP10", 0, "PDNFL -")),
    romp(10, checkRow(Romp, 1, "Check_ROMP10", 1, "QDSFL -")),
    romp(10, checkRow(Romp, 2, "Check_ROMP10", 2, "PDNFH -")),
    romp(10, checkRow(Romp, 3, "Check_ROMP10", 3, "QDSFH -")),
    romp(10, listRow(Romp, 6, 4, "Combo_ROMP10", 4, Numbered, "PSDS[2:0] ")),
    romp(11, checkRow(Romp, 0, "Check_ROMP11", 0, "BIST")),
    romp(11, checkRow(Romp, 1, "Check_ROMP11", 1, "CBIST")),
};

} // namespace

// Returns the DASP rows followed by the ROMP rows. Two DASP numbers span pages. MRCT shows on page
// 8 (bits 7..0), with its bits 9..8 in bits 1..0 of page 9. TGNUM shows on page 10, with its bits
// 11..8 in bits 7..4 of page 9, which comes first in page order. So TGNUM = 3000 (0xBB8) puts 0xB8
// on page 10 and 0xB in the high nibble of page 9. The ROMP 5 check boxes carry EmptyToZero, so
// their handler first sets an empty Text_ROMP5 to "0".
std::span<const FieldRow> daspRompRows()
{
    // Converts the whole table to a span. The storage is static, so the span stays valid after the
    // call.
    return Rows;
}

} // namespace Tavrik::Fields
