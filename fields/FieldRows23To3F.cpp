// Field rows of the registers 0x23 to 0x3F (the paged registers keep their fields elsewhere).
#include "fields/FieldTables.h"

namespace Tavrik::Fields {

namespace {

// Sixteen captions shared by the 4-bit charge-pump fields of registers 0x30 and 0x31 (CPT, CPM,
// CPRX, CPTX). The selected index is the field value, so value 0 shows "1/16mA" and value 15 shows
// "16/16mA". listRow gives each of these rows a maximum of (1 << 4) - 1 = 15, which matches the
// sixteen entries. One string keeps the four lists identical.
constexpr const char* ChargePumpSteps = "1/16mA|2/16mA|3/16mA|4/16mA|5/16mA|6/16mA|7/16mA|8/16mA|9/16mA|10/16mA|"
                                        "11/16mA|12/16mA|13/16mA|14/16mA|15/16mA|16/16mA";

// Register order, and within a register the order of the fields' lowest bits.
constexpr FieldRow Rows[] = {
    listRow(0x23, 3, 0, "Combo_IFCalibration1", 0, Numbered, "MFB[3:0] - Manual IF Bank"),
    checkRow(0x23, 4, "Check_IFCalibration1", 4, "MFBS - IF Bank Manual Select"),
    listRow(0x23, 6, 5, "Combo_IFCalibration1", 5, "1MHz|2MHz|3MHz|4MHz",
            "CKGS[1:0] - Clock generator frequency (FMSYCK) select. It should set FMSYCK= 16*FIF."),
    checkRow(0x23, 7, "Check_IFCalibration1", 7, "HFR - Half rate setting"),
    listRow(0x24, 3, 0, "Combo_IFCalibration2", 0,
            "No delay|Delay 1 master clock|Delay 2 master clock|Delay 3 master clock|Delay 4 master clock|"
            "Delay 5 master clock|Delay 6 master clock|Delay 7 master clock|Delay 8 master clock|"
            "Delay 9 master clock|Delay 10 master clock|Delay 11 master clock|Delay 12 master clock|"
            "Delay 13 master clock|Delay 14 master clock|Delay 15 master clock",
            "DTDS[3:0] - Direct mode TX data delay select"),
    listRow(0x24, 6, 4, "Combo_IFCalibration2", 4, Numbered, "RAMPS [2:0] - TX Ramp up/down sequence Select"),
    checkRow(0x24, 7, "Check_IFCalibration2", 7, "PDNTXS - TX ramp up/down select"),
    listRow(0x25, 3, 0, "Combo_VCOCurrent", 0, Numbered, "VCOC[3:0] - VCO Current"),
    checkRow(0x25, 4, "Check_VCOCurrent", 4, "MVCS - Manual VCO Current Select"),
    checkRow(0x25, 5, "Check_VCOCurrent", 5, "VCRLS - VCO current resistor select(0-low band/1-high band)"),
    checkRow(0x25, 6, "Check_VCOCurrent", 6, "CSW - Clock disable for VCO modulation"),
    checkRow(0x25, 7, "Check_VCOCurrent", 7, "DEVCM - Dev calibration mode"),
    listRow(0x26, 3, 0, "Combo_VCOBankCalibration1", 0, Numbered, "MVB[3:0] - Manual VCO Band"),
    checkRow(0x26, 4, "Check_VCOBankCalibration1", 4, "MVBS - Manual VCO Band Select"),
    listRow(0x26, 5, 5, "Combo_VCOBankCalibration1", 5, "Auto calibration value|Manual calibration value",
            "DAGS - DAG calibration value select"),
    listRow(0x26, 7, 6, "Combo_VCOBankCalibration1", 6, Numbered, "DCD[1:0]  -VCO deviation calibration delay"),
    numberRow(0x27, 7, 0, "Text_VCOBankCalibration2", 0, 255, "DAGM[7:0] - DAG manual setting"),
    checkRow(0x28, 0, "Check_VCODeviationCalibration1", 0, "MSEL - VMS,VMTE, DAMR control"),
    checkRow(0x28, 1, "Check_VCODeviationCalibration1", 1, "VMS_M - VM manual enable"),
    checkRow(0x28, 2, "Check_VCODeviationCalibration1", 2, "VMTE_M - VMT manual enable"),
    checkRow(0x28, 3, "Check_VCODeviationCalibration1", 3, "DAMR_M - DAMR manual enable"),
    numberRow(0x28, 7, 4, "Text_VCODeviationCalibration1", 4, 15, "DEVS[3:0] - Deviation output scaling"),
    numberRow(0x29, 6, 0, "Text_VCODeviationCalibration2", 0, 127, "DEVM[6:0] - VCO deviation manual calibration"),
    checkRow(0x29, 7, "Check_VCODeviationCalibration2", 7, "MVDS - VCO deviation calibration select"),
    listRow(0x2B, 2, 0, "Combo_VCOModDelay", 0, Numbered, "DEVD[2:0] - VCO modulation data delay XCPCK clock"),
    listRow(0x2B, 5, 3, "Combo_VCOModDelay", 3, Numbered,
            "DEVFD[2:0] - VCO modulation data delay by 8x over-sampling clock"),
    listRow(0x2B, 7, 6, "Combo_VCOModDelay", 6, "1/32*1.2|1/16*1.2|1/8*1.2|1/4*1.2",
            "DMV[2:0] - Demodulator D/A voltage range"),
    checkRow(0x2C, 0, "Check_BatteryDetect", 0, "BD_E - Battery Detect Enable"),
    listRow(0x2C, 3, 1, "Combo_BatteryDetect", 1, "2.0V|2.1V|2.2V|2.3V|2.4V|2.5V|2.6V|2.7V",
            "BVT[2:0] - Battery Voltage Threshold"),
    checkRow(0x2C, 4, "Check_BatteryDetect", 4, "QDS - VDD_A quick discharge"),
    checkRow(0x2C, 5, "Check_BatteryDetect", 5, "BGS - Bandgap select"),
    checkRow(0x2C, 6, "Check_BatteryDetect", 6, "PM1S - PM1 select"),
    listRow(0x2D, 2, 0, "Combo_TxTest", 0, Numbered, "TBF[1:0] - TX buffer current select"),
    listRow(0x2D, 5, 5, "Combo_TxTest", 5, Numbered, "TXCS - TX current setting"),
    listRow(0x2D, 7, 6, "Combo_TxTest", 6, Numbered, "ASMV[1:0]  - Pamp up/down clock select"),
    listRow(0x2E, 2, 0, "Combo_RxDem1", 0, Numbered, "SLF[2:0] - Symbol recovery Loop Filter "),
    listRow(0x2E, 3, 3, "Combo_RxDem1", 3, Numbered, "MXT - Control the GIO1 and CKO function"),
    listRow(0x2E, 4, 4, "Combo_RxDem1", 4, "Disable|Enable", "CDPM - SReset time-out counter"),
    listRow(0x2E, 6, 5, "Combo_RxDem1", 5, "by DC|by Preamble|by ID|by Data", "DCM[1:0] - DC Average Mode"),
    checkRow(0x2E, 7, "Check_RxDem1", 7, "DMT - Demodulation Test Bit"),
    listRow(0x2F, 0, 0, "Combo_RxDem2", 0, "The output of the last filter|The input of the last filter",
            "MOVS - Select the moving average data source").with(FieldFlag::StartsUnselected),
    listRow(0x2F, 2, 2, "Combo_RxDem2", 2, "Latch data|RAW data",
            "RAW - Raw data output").with(FieldFlag::StartsUnselected),
    listRow(0x2F, 4, 3, "Combo_RxDem2", 3, "8bits|16bits|32bitsa|64bits",
            "DCL[1:0] -DC estimation average length before ID detected").with(FieldFlag::StartsUnselected),
    listRow(0x2F, 5, 5, "Combo_RxDem2", 5, "128bits|256bits",
            "DCL[2] -DC estimation average length after ID detected").with(FieldFlag::StartsUnselected),
    listRow(0x2F, 7, 6, "Combo_RxDem2", 6, "by preamble detect|by frame Sync detect|No hold|No hold",
            "AGCH[1:0] - AGC hold mode").with(FieldFlag::StartsUnselected),
    listRow(0x30, 3, 0, "Combo_CPC1", 0, ChargePumpSteps,
            "CPT[3:0] - Charge pump current setting for VT loop"),
    listRow(0x30, 7, 4, "Combo_CPC1", 4, ChargePumpSteps,
            "CPM[3:0] - Charge pump current setting for VM loop"),
    listRow(0x31, 3, 0, "Combo_CPC2", 0, ChargePumpSteps,
            "CPRX[3:0] - Charge pump current setting for RX mode"),
    listRow(0x31, 7, 4, "Combo_CPC2", 4, ChargePumpSteps,
            "CPTX[3:0] - Charge pump current setting for TX mode"),
    listRow(0x32, 1, 0, "Combo_CrystalTest", 0, "1.5mA|0.5mA|0.35mA|0.3mA", "XCP[1:0] - Xtal Regulating Couple"),
    checkRow(0x32, 2, "Check_CrystalTest", 2, "XCC - Xtal Current Control(0-0.7mA/1-1.5mA)"),
    listRow(0x32, 3, 3, "Combo_CrystalTest", 3, "Use CPM for TX, CPT for RX|Use CPTX for TX, CPRX for RX",
            "CPCS - Charge pump current select"),
    listRow(0x32, 5, 4, "Combo_CrystalTest", 4, Numbered, "CPCH[1:0] - Charge pump high current"),
    checkRow(0x32, 6, "Check_CrystalTest", 6, "CPS - PLL charge pump enable"),
    listRow(0x33, 0, 0, "Combo_PLLTest", 0, "Order 2|Order 3", "NSDO - Sigma Delta Order"),
    listRow(0x33, 1, 1, "Combo_PLLTest", 1, "13ns|26ns", "SDPW - Clock Delay for Sigma-Delta Modulator "),
    listRow(0x33, 3, 2, "Combo_PLLTest", 2, "1.0mA|1.2mA|1.4mA|1.6mA", "PRRC[1:0] - Prescaler RF Part Current Setting"),
    listRow(0x33, 5, 4, "Combo_PLLTest", 4, "0.95mA|1.05mA|1.15mA|1.25mA",
            "PRIC[1:0] - Prescaler IF Part Current Setting"),
    checkRow(0x33, 6, "Check_PLLTest", 6, "OLM - Open loop modulation enable"),
    checkRow(0x33, 7, "Check_PLLTest", 7, "MDEN - For manual VCO calibration"),
    listRow(0x34, 2, 0, "Combo_VCOTest1", 0, "1mA|1.5mA|TBD|TBD|TBD|TBD|TBD|TBD",
            "VBS[2:0] - VCO buffer current select"),
    listRow(0x34, 4, 3, "Combo_VCOTest1", 3, "1.2mA|1.5mA|1.8mA|2.1mA", "RLB[1:0] - LO Rx Buffer Current "),
    listRow(0x34, 7, 5, "Combo_VCOTest1", 5, Numbered, "DEVGD[2:0] - Sigma delta modulator data delay "),
    listRow(0x35, 3, 0, "Combo_RFAT", 0, Numbered, "RFT[3:0] - RF Analog Pin Configuration"),
    listRow(0x35, 7, 4, "Combo_RFAT", 4,
            "Page 0|Page 1|Page 2|Page 3|Page 4|Page 5|Page 6|Page 7|Page 8|Page 9|Page 10|Page 11|Page 12|"
            "Page 13|Page 14|Page 15",
            "AGT[3:0] - Page select"),
    numberRow(0x37, 3, 0, "Text_ChannelSelect", 0, 15, "CHD[3:0] - Channel frequency offset for deviation calibration"),
    numberRow(0x37, 7, 4, "Text_ChannelSelect", 4, 15, "CHI[3:0] - Auto IF offset channel number"),
    numberRow(0x39, 7, 0, "Text_DataRate", 0, 255, "SDR[7:0] - Data Rate Setting").with(FieldFlag::WholeValue),
    checkRow(0x3A, 0, "Check_FCR", 0, "EARS- Auto Retsend select"),
    checkRow(0x3A, 1, "Check_FCR", 1, "EAKS - Auto ACK select"),
    listRow(0x3A, 5, 2, "Combo_FCR", 2, "Resend disable|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15",
            "ARC[3:0] - Auto send cycle "),
    listRow(0x3A, 7, 6, "Combo_FCR", 6, "No frame|1 byte frame|2 bytes frame|4 bytes frame",
            "FCL[1:0] - Frame control length"),
    numberRow(0x3B, 7, 0, "Text_ARD", 0, 255, "ARD[7:0] - Auto-resend delay").with(FieldFlag::WholeValue),
    numberRow(0x3C, 5, 0, "Text_AFEP", 0, 63, "ACKFEP[5:0] - FIFO endpoint for auto ACK"),
    checkRow(0x3C, 6, "Check_AFEP", 6, "SPSS - mode back in auto retransmission  and auto ack"),
    checkRow(0x3C, 7, "Check_AFEP", 7, "EACKF - Enable ACK FIFO "),
    checkRow(0x3E, 0, "Check_KEYC", 0, "EDCRS - Data encrypt or decrypt"),
    checkRow(0x3E, 1, "Check_KEYC", 1, "AKFS - Dara packet with decrypted key appendix"),
    checkRow(0x3E, 3, "Check_KEYC", 3, "AESS -Encryption format select"),
    checkRow(0x3E, 4, "Check_KEYC", 4, "MIDS - FIFO control byte address mapping for FIFO ID select"),
    checkRow(0x3E, 5, "Check_KEYC", 5, "ARTMS - Auto retransmission interval mode"),
    checkRow(0x3E, 6, "Check_KEYC", 6, "AFIDS -FIFO ID appendix select"),
    checkRow(0x3E, 7, "Check_KEYC", 7,
             "KEYOS - Key data read select,[1] - encrypted/decrypted key [0] - RX received key/SPI write key"),
    hexRow(0x3F, 7, 0, "Text_RND", 0, "RND[7:0] - Random seed"),
};

} // namespace

// Hands out the direct-register rows as a read-only span over the static table, so callers can
// keep the span for the whole run. Registers with no row in the table, such as 0x2A, 0x36, 0x38
// and 0x3D, contribute nothing here. A row's bits follow from lowBit and width. For example, ARC
// on 0x3A sits at bits 5..2, so mask() gives 0x0F << 2 = 0x3C, and list index 3 composes 3 << 2 =
// 0x0C. The five 0x2F lists carry StartsUnselected, while SDR (0x39) and ARD (0x3B) carry
// WholeValue and cover all eight bits of their registers.
std::span<const FieldRow> fieldRows23To3F()
{
    // The array converts to the span with its element count taken from the array type, so adding
    // or removing a row in the table needs no change in this function.
    return Rows;
}

} // namespace Tavrik::Fields
