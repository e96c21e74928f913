// The frames of the register pages: caption, frequency-plan side effect and the bits no field covers.
#include "fields/FieldTables.h"

namespace Tavrik::Fields {

namespace {

// Frames run in ascending address order, one per register page that has one; the addresses 0x00,
// 0x05, 0x06, 0x20 to 0x22, 0x2A, 0x36, 0x38 and 0x3D have none. After address and caption, six
// frames set the frequency-plan flag (0x09, 0x0E, 0x0F, 0x15, 0x16, 0x35). The last number marks
// the bits no field covers: 0x84 for 0x1A means bits 7 and 2, and zero means every bit is covered.
// Only 0x07 and 0x08 give a fifth value, a text prefix.
constexpr RegisterFrame Frames[] = {
    {0x01, "Mode Control", false, 0},
    {0x02, "Calibration Control", false, 0},
    {0x03, "FIFO I", false, 0},
    {0x04, "FIFO II", false, 0},
    {0x07, "RC OSC I", false, 0, "Sleep Time = "},
    {0x08, "RC OSC II", false, 0, "Rx Time = "},
    {0x09, "RC OSC III", true, 0x80},
    {0x0A, "CKO Pin Control", false, 0},
    {0x0B, "GPIO1 Pin Control", false, 0},
    {0x0C, "GPIO2 Pin Control", false, 0},
    {0x0D, "Clock Control", false, 0},
    {0x0E, "PLL1 Control ", true, 0},
    {0x0F, "PLL2 Control", true, 0x80},
    {0x10, "PLL3 Control", false, 0},
    {0x11, "PLL4 Control", false, 0},
    {0x12, "PLL5 Control", false, 0},
    {0x13, "Channel Group I", false, 0},
    {0x14, "Channel Group II", false, 0},
    {0x15, "Tx I", true, 0},
    {0x16, "Tx II", true, 0},
    {0x17, "Delay I", false, 0},
    {0x18, "Delay II", false, 0},
    {0x19, "RX Control", false, 0},
    {0x1A, "RX Gain I", false, 0x84},
    {0x1B, "RX Gain II", false, 0},
    {0x1C, "RX Gain III", false, 0},
    {0x1D, "RX Gain IV", false, 0},
    {0x1E, "RSSI", false, 0},
    {0x1F, "ADC Control", false, 0},
    {0x23, "IF Calibration I", false, 0},
    {0x24, "IF Calibration II", false, 0},
    {0x25, "VCO Current Calibration", false, 0},
    {0x26, "VCO Band Calibration I", false, 0},
    {0x27, "VCO Band Calibration II", false, 0},
    {0x28, "VCO Deviation Calibration I", false, 0},
    {0x29, "VCO Deviation Calibration II", false, 0},
    {0x2B, "VCO Mod. Delay", false, 0},
    {0x2C, "Battery Detect", false, 0x80},
    {0x2D, "TX Test", false, 0x18},
    {0x2E, "Rx Dem Test I", false, 0},
    {0x2F, "Rx Dem Test II", false, 0x02},
    {0x30, "CPC I", false, 0},
    {0x31, "CPC II", false, 0},
    {0x32, "Crystal Test", false, 0x80},
    {0x33, "PLL Test", false, 0},
    {0x34, "VCO Test ", false, 0},
    {0x35, "RF Analog Test", true, 0},
    {0x37, "Channel Select", false, 0},
    {0x39, "Data Rate Clock Control", false, 0},
    {0x3A, "FCR", false, 0},
    {0x3B, "ARD", false, 0},
    {0x3C, "AFEP", false, 0},
    {0x3E, "KEYC", false, 0x04},
    {0x3F, "USID", false, 0},
};

} // namespace

// Returns a view of the whole table; the array has static storage, so the span stays valid for the
// program's lifetime and nothing is copied.
std::span<const RegisterFrame> registerFrames()
{
    return Frames;
}

} // namespace Tavrik::Fields
