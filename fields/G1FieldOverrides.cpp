// The field differences of the older board's program: other list entries, other description captions,
// one more check box, a list whose entries follow the half-rate box and a page number without limit.
#include "fields/FieldTables.h"

namespace Tavrik::Fields {

namespace {

constexpr const char* IfClocksFullRate = "32MHz|64MHz|96MHz|128MHz";
constexpr const char* IfClocksHalfRate = "16MHz|32MHz|48MHz|64MHz";

constexpr FieldOverride Overrides[] = {
    {"Check_ADC(0)", nullptr, "CDM - RSSI,Temperatrre/Carrier Detect"},
    {"Check_Calibration(1)", nullptr, "FBC - IF Band Calibration Enable"},
    {"Check_Calibration(3)", nullptr, "VBC - VCO Band Calibration Enable"},
    {"Check_Calibration(5)", nullptr, "RCC - RC Calibration Enable"},
    {"Check_ROMP0(0)", nullptr, "PD_BOD - BOD circuit power down."},
    {"Check_FCR(0)", nullptr, "EARTS- Auto Retsend select"},
    {"Check_FCR(1)", nullptr, "EACKS- Auto ACK select"},
    {"Check_GPIO1(0)", nullptr, "GIO1OE - GIO1 Enable"},
    {"Check_Mode(3)", nullptr, "WORE - Wakeup on enable"},
    {"Check_RcOsc3(0)", nullptr, "TWOR_E - Enable TWOR function(0-WSS mode/ 1-Timer mode)"},
    {"Check_RxGain3(7)", nullptr, "RDU - Reserved for internal use."},
    {"Check_VCODeviationCalibration1(3)", nullptr, "DAMR_M - DARM manual enable"},
    {"Combo_Delay1(3)", nullptr, "TDL[4:0] - TX Settling Delay"},
    {"Combo_DASP7(6)", "No compensation.|Compensation by RX gain.", nullptr},
    {"Combo_Delay2(0)", nullptr, "RS_DLY[2:0] - RS Delay"},
    {"Combo_FIFO2(6)", nullptr, "FPM[1:0] - FIFO Pointer Margin Threshold"},
    {"Combo_GPIO1(2)",
     "WTR|Tx EOAC/Rx Fsync|Tx TMEO/Rx CD|SDD1 detect|MCU WU/CWTR|MTCRCINT/VBT0/DMII|SPI 4Wire-SDO|TRXD|RXD|TXD|"
     "PDN_RX|External Fsync input in rx direct mode|MXINC|FPF|VPOAK|FMTDO",
     nullptr},
    {"Combo_GPIO1(6)", nullptr, "VPM - Valid pulse width"},
    {"Combo_GPIO1(7)", nullptr, "VKM - Valid packet mode"},
    {"Combo_GPIO2(2)",
     "WTR|Tx EOAC/Rx Fsync|Tx TMEO/Rx CD|SID1 detect|MCU WU/CWTR|MTCRCINT/VTB1/DMIQ|SPI 4Wire-SDO|TRXD|RXD|TXD|"
     "PDN_TX|External Fsync input in rx direct mode|BDF|FPF|VPOAK|ROMOK",
     nullptr},
    {"Combo_IFCalibration1(5)", IfClocksFullRate, nullptr},
    {"Combo_IFCalibration2(4)", nullptr, "RAMS[2:0] - TX ramp up/down sequency select"},
    {"Combo_RxDem2(6)", "by SID1 detect|by frame Sync detect|No hold|by MAGC", nullptr},
    {"Combo_RxGain3(2)", nullptr, "RSM[1:0] - RSSI margin"},
    {"Combo_RxGain4(2)", nullptr, "MHC[1:0] - Mixer Current"},
    {"Combo_RxGain4(7)", nullptr, "LMIC - IF limiter current"},
    {"Combo_TxTest(0)", nullptr, "TBF[2:0] - TX buffer setting"},
    {"Combo_VCOModDelay(0)", nullptr, "DEVD[2:0] - VCO modulation data delay XCPK clock"},
    {"Combo_VCOModDelay(6)", nullptr, "DMV[1:0] - Modulator D/A voltage range"},
    {"Combo_VCOTest1(0)", "0.5mA|1.0mA|1.5mA|2.0mA|2.5mA|3.0mA|3.5mA|4.0mA", nullptr},
    {"Text_FIFO2(0)", nullptr, "PSA[5:0] - Tx FIFO Start Address"},
    {"Text_RcOsc1(0)", nullptr, "WOR_SL[9:0] - WOR sleep timer "},
    {"Text_RcOsc2(0)", nullptr, "WOR_AC[5:0] - WOR active timer"},
    {"Text_VCOBankCalibration2(0)", nullptr, "MDAG[7:0] - DAG manual setting"},
    {"Text_VCODeviationCalibration2(0)", nullptr, "MDEV[6:0] - VCO deviation manual calibration"},
};

// Bit 7 of 0x2C has a box on this board, but the Battery Detect handler composes bits 0 to 6 only, so
// ticking it leaves the register as it is. Kept that way on purpose: the newer board's program has no
// field for the bit and clears it whenever it composes 0x2C, so a bit set here would not survive a
// configuration file opened there; left out, every image this program composes opens there unchanged.
constexpr FieldRow ExtraRows[] = {
    checkRow(0x2C, 7, "Check_BatteryDetect", 7, "ABG -").with(FieldFlag::NotComposed),
};

constexpr ListRefill Refills[] = {
    {"Check_IFCalibration1", "Check_IFCalibration1(7)", "Combo_IFCalibration1(5)", IfClocksHalfRate,
     IfClocksFullRate},
};

// FPS of ROMP page 5 has no limit here, and ticking a box of that page leaves an empty FPS as it is.
constexpr FlagOverride FlagOverrides[] = {
    {"Text_ROMP5", FieldFlag::NoMaximum | FieldFlag::NoLimitStep, 0},
    {"Check_ROMP5", 0, FieldFlag::EmptyToZero},
};

} // namespace

std::span<const FieldOverride> g1FieldOverrides()
{
    return Overrides;
}

std::span<const FieldRow> g1ExtraRows()
{
    return ExtraRows;
}

std::span<const ListRefill> g1ListRefills()
{
    return Refills;
}

std::span<const FlagOverride> g1FlagOverrides()
{
    return FlagOverrides;
}

} // namespace Tavrik::Fields
